/*
 * Runs small packing jobs in a temporary folder and checks which of them are done again. RunJobs
 * returns how many jobs it packed, and throws a ContentError once the others have had their turn
 * if one has failed. The tests change one thing at a time, so each count belongs to that change.
 */
#include <gmock/gmock.h>

#include "Fixtures.h"
#include "pack/Job.h"
#include "pack/Products.h"
#include "pack/core/Archive.h"
#include "support/TempFolder.h"

namespace lexmoor::pack {
namespace {

/// Archives `name`.txt as `name`.zip, and refuses the text "bad".
Job CopyJob(const TempFolder& folder, const std::string& name) {
    // The folder is held by reference and must outlive the job, while the name is copied. The text
    // is read when the job runs, so one job sees later edits.
    const auto make = [&folder, name]() -> std::vector<std::string> {
        if (folder.Read(name + ".txt") == "bad") throw ContentError(name + " is bad");
        return {folder.Read(name + ".txt")};
    };
    return {name, {folder / (name + ".txt")}, {{name + ".zip"}}, make};
}

TEST(Jobs, OnlyWhatChangedIsPackedAgain) {
    const TempFolder folder;
    folder.Write("a.txt", "ЁЖ");
    folder.Write("b.txt", "two");
    const std::vector jobs = {CopyJob(folder, "a"), CopyJob(folder, "b")};
    const Destination first{folder / "first", "0123456789ab", "1"};
    EXPECT_EQ(RunJobs(jobs, first), 2);
    EXPECT_EQ(ReadArchive(folder / "first/a.zip", first.password), "ЁЖ");
    EXPECT_THROW(ReadArchive(folder / "first/a.zip", ""), std::runtime_error);
    EXPECT_THAT([&] { ReadArchive(folder / "first/c.zip", first.password); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("c.zip: cannot open: No such file")));

    Destination copy{folder / "copy", first.password, first.edition};
    std::filesystem::copy(first.resources, copy.resources, std::filesystem::copy_options::recursive);
    // The same text is written again, so a newer file time alone must not cause packing.
    folder.Write("a.txt", "ЁЖ");
    EXPECT_EQ(RunJobs(jobs, copy), 0);
    folder.Write("b.txt", "three");
    EXPECT_EQ(RunJobs(jobs, copy), 1);
    // A missing product is made again though its source is unchanged.
    std::filesystem::remove(folder / "copy/a.zip");
    EXPECT_EQ(RunJobs(jobs, copy), 1);
    // The password and the edition each concern every archive, so both jobs run again.
    copy.password = "9876543210ba";
    EXPECT_EQ(RunJobs(jobs, copy), 2);
    copy.edition = "2";
    EXPECT_EQ(RunJobs(jobs, copy), 2);
}

TEST(Jobs, AFaultKeepsTheOldFileAndDoesNotStopTheOthers) {
    const TempFolder folder;
    folder.Write("a.txt", "good");
    const Destination destination{folder / "out", "0123456789ab"};
    RunJobs({CopyJob(folder, "a")}, destination);

    folder.Write("a.txt", "bad");
    folder.Write("b.txt", "fine");
    const auto run = [&] { RunJobs({CopyJob(folder, "a"), CopyJob(folder, "b")}, destination); };
    EXPECT_THAT(FaultOf(run), testing::HasSubstr("a is bad"));
    // The second run must fail as well: a failed job may not be remembered as done.
    EXPECT_THAT(FaultOf(run), testing::HasSubstr("a is bad"));
    EXPECT_EQ(ReadArchive(folder / "out/a.zip", destination.password), "good");
    EXPECT_EQ(ReadArchive(folder / "out/b.zip", destination.password), "fine");
}

TEST(Jobs, AListThatTheGameFindsShortIsNeverTakenAsPacked) {
    const TempFolder folder;
    // The job has no source files, so nothing changes between its two runs. One line is far short
    // of the 2080 levels expected, and the second run must say so again.
    const Job job{"grid", {}, {LevelsProduct(Mode::Normal, LanguageOf(LanguageType::EN))}, [] {
                      return std::vector<std::string>{"CAT;DOG#Pets\n"};
                  }};
    const auto run = [&] { RunJobs({job}, {folder.Path()}); };
    EXPECT_THAT(FaultOf(run), testing::HasSubstr("2080 levels"));
    EXPECT_THAT(FaultOf(run), testing::HasSubstr("2080 levels"));
}

}  // namespace
}  // namespace lexmoor::pack
