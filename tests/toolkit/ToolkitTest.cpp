/*
 * Checks the build toolkit against real files: stamps, drawing conversion, removal of old products
 * and parallel jobs. The tests share a fixture that gives each of them a temporary folder and
 * deletes it afterwards.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "toolkit/Parallel.h"
#include "toolkit/Process.h"
#include "toolkit/Stamp.h"
#include "toolkit/Svg.h"

namespace lexmoor::toolkit {
namespace {

namespace fs = std::filesystem;

class Toolkit : public testing::Test {
protected:
    ~Toolkit() override { fs::remove_all(folder); }

    static Stamp StampIn(const Path& checkout) { return Stamp(checkout / "out", "a/b").AddFolder(checkout / "in"); }

    const Path folder = TemporaryBeside(Path(testing::TempDir()) / "lexmoor-toolkit");
};

// The stamp is saved in one folder and checked in another, so it can hold only if it does not
// depend on where the checkout lies. The edit keeps the length at four letters, so a comparison of
// sizes would miss it, and the added file is empty, so its name alone has to count.
TEST_F(Toolkit, AStampSurvivesAMoveButNoChangeToInputsOrProducts) {
    const Path moved = folder / "moved";
    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"rewritten alike", [&] { WriteFile(moved / "in/source", "text"); }, true},
        {"edited", [&] { WriteFile(moved / "in/source", "test"); }, false},
        {"renamed", [&] { fs::rename(moved / "in/source", moved / "in/other"); }, false},
        {"added to", [&] { WriteFile(moved / "in/deep/empty", ""); }, false},
        {"product lost", [&] { fs::remove(moved / "out/product"); }, false},
    };
    for (const auto& [name, change, isCurrent] : cases) {
        // Starts each case afresh, and clears the moved folder of the case before so that the
        // rename below can succeed.
        fs::remove_all(folder);
        WriteFile(folder / "first/in/source", "text");
        WriteFile(folder / "first/out/product", "made");
        StampIn(folder / "first").Save();
        fs::rename(folder / "first", moved);
        change();
        EXPECT_EQ(StampIn(moved).IsCurrent({moved / "out/product"}), isCurrent) << name;
    }
}

TEST_F(Toolkit, AFaultyDrawingLeavesTheLastPictureAndNoLitter) {
    // The space, dollar sign and semicolon would break a command line that passed the name through
    // a shell unquoted.
    const Path svg = folder / "a $name; with.svg";
    const Path png = folder / "out/picture.png";
    WriteFile(svg, R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    SvgToPng(svg, png);
    const std::string picture = ReadFile(png);
    EXPECT_THAT(picture, testing::StartsWith("\x89PNG"));

    WriteFile(svg, "<svg");
    EXPECT_THROW(SvgToPng(svg, png), std::runtime_error);
    EXPECT_EQ(ReadFile(png), picture);
    // A half-written or temporary file left by the failed conversion would appear in this list.
    EXPECT_THAT(ListFiles(folder / "out"), testing::ElementsAre(png));
    EXPECT_THROW(Spawn({folder / "no-such-program"}), std::runtime_error);
}

TEST_F(Toolkit, OnlyUnwantedProductsAreRemoved) {
    for (const char* name : {"kept", "stale", "deep/kept", "deep/stale"}) WriteFile(folder / name, "");
    // The first path is spelt with a dot, so it matches the listed file only if paths are compared
    // in normal form.
    RemoveOtherFiles(folder, {folder / "./kept", folder / "deep/kept"});
    EXPECT_THAT(ListFiles(folder), testing::ElementsAre(folder / "deep/kept", folder / "kept"));
}

TEST_F(Toolkit, EveryJobRunsOnceAndTheFirstFailureIsReported) {
    std::vector<std::atomic<int>> runs(100);
    const auto job = [&](std::size_t index) {
        ++runs[index];
        // Ten jobs fail, 7, 17 and so on to 97. The report must name 7, whichever thread fails
        // first, and the other jobs must still run.
        if (index % 10 == 7) throw std::runtime_error(std::to_string(index));
    };
    EXPECT_THAT([&] { ParallelFor(runs.size(), job); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("7")));
    for (const auto& count : runs) EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace lexmoor::toolkit
