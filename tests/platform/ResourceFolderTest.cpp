/*
 * Checks how ResourceFolder turns files on disk into archive contents and pictures. Most tests
 * write their files into a temporary folder, by hand, with the zip command or drawn by
 * OffscreenRenderer, and load them by a path without extension. Failures have to come back as an
 * error text, a null picture or a blank pixel. The last test needs no files and checks the
 * averaging of Shrink alone.
 */
#include <gmock/gmock.h>

#include "platform/Pixels.h"
#include "platform/desktop/resources/ResourceFolder.h"
#include "platform/desktop/video/OffscreenRenderer.h"
#include "support/CapturedLog.h"
#include "support/Shell.h"
#include "support/TempFolder.h"
#include "support/TestResources.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;

struct ResourceFiles : testing::Test {
    // Runs inside the folder, so that the entries get bare names. The shell splits the unquoted
    // arguments into words.
    void Zip(const std::string& arguments) {
        ASSERT_EQ(RunShell(Format("cd '{0}' && zip -q {1}", folder.Path(), arguments)).status, 0);
    }

    TempFolder folder;
    // Built from the folder's path, so it is declared after the folder.
    ResourceFolder resources{folder.Path()};
    CapturedLog log;
};

TEST_F(ResourceFiles, AnArchiveGivesItsFirstEntryWholeOrAnError) {
    const std::string text = "слово คำ शब्द كلمة ことば " + std::string(5000, 'w');
    folder.Write("first", text);
    folder.Write("second", "other");
    Zip("-P secret locked.zip first second");
    Zip("-0 plain.zip first");
    EXPECT_EQ(resources.ReadArchive("locked", "secret").bytes, text);
    EXPECT_EQ(resources.ReadArchive("plain", "").bytes, text);

    std::string plain = folder.Read("plain.zip");
    folder.Write("cut.zip", plain.substr(0, plain.size() / 2));
    // The entry is stored uncompressed, so this byte is one of the w's. The archive's structure
    // stays whole, and only the checksum gives the change away.
    plain[plain.size() / 2] = 'x';
    folder.Write("altered.zip", plain);
    const std::pair<const char*, const char*> bad[] = {
        {"locked", "wrong"}, {"locked", ""}, {"missing", ""}, {"cut", ""}, {"altered", ""}};
    for (const auto& [path, password] : bad) {
        const ArchiveContent content = resources.ReadArchive(path, password);
        EXPECT_EQ(content.bytes, std::nullopt) << path;
        EXPECT_THAT(content.error, testing::HasSubstr(path));
    }
}

TEST_F(ResourceFiles, ACaptureBlendsAndClipsAndReadsBackAsASprite) {
    DrawList frame;
    const auto cover = [&](uint8_t red, uint8_t blue, uint8_t alpha, Rect clip) {
        // The batch names its first vertex by the count so far, so it is added before its four
        // vertices.
        frame.batches.push_back({PlainPicture({1, 1}), 1, clip, static_cast<int>(frame.vertices.size()), 4});
        for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}})
            frame.vertices.push_back({corner * 2, corner, red, 0, blue, alpha});
    };
    cover(255, 0, 255, {{0, 0}, {2, 1}});
    cover(0, 128, 128, {{1, 0}, {2, 2}});
    ASSERT_TRUE(OffscreenRenderer({2, 2}).Capture(frame, folder / "shot.png"));

    folder.Write("shot.sprite", "20 10 1 2 3 4\n");
    const PictureRef sprite = resources.LoadPicture("shot");
    EXPECT_EQ(sprite, resources.LoadPicture("shot"));
    EXPECT_EQ(sprite->Size(), Vec2(20, 10));
    EXPECT_EQ(sprite->Border(), (Insets{1, 2, 3, 4}));
    // Rows run from the top, over opaque black. Colours are already multiplied by alpha: at the
    // top right red keeps 255 * (1 - 128/255) = 127 (7f), and blue adds its 128 (80) whole.
    // Density 5 asks for 100 by 50 pixels, yet the picture is not enlarged.
    EXPECT_THAT(sprite->Rasterize(5).pixels, ElementsAre(0xffff0000, 0xff7f0080, 0xff000000, 0xff000080));
}

TEST_F(ResourceFiles, ASpriteIsReadFromTheSmallestCopyDenseEnoughForTheWindow) {
    constexpr uint32_t kSharp = 0xffff0000, kHalf = 0xff00ff00, kOne = 0xff0000ff;
    const auto paint = [&](const char* file, int side, uint32_t color) {
        DrawList frame;
        frame.batches.push_back({PlainPicture({1, 1}), 1, {{0, 0}, {side, side}}, 0, 4});
        for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            frame.vertices.push_back({corner * side, corner, static_cast<uint8_t>(color >> 16),
                                      static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color), 255});
        }
        EXPECT_TRUE(OffscreenRenderer({side, side}).Capture(frame, folder / file));
    };
    paint("chip.png", 12, kSharp);
    paint("chip@0.5.png", 4, kHalf);
    paint("chip@1.png", 8, kOne);
    folder.Write("chip.sprite", "8 8 2 2 2 2 1 0.5\n");
    // As the sharp picture alone was described before it had copies.
    folder.Write("plain.sprite", "8 8 2 2 2 2\n");
    paint("plain.png", 12, kSharp);

    // At 0.52 the half copy is just too coarse, so the 8 pixel copy is shrunk to 8 * 0.52 = 4.16,
    // which rounds to 4. At 3 the sprite would need 24 pixels, but the sharp picture has 12 and
    // gives those.
    const std::tuple<float, uint32_t, int> cases[] = {
        {0.25f, kHalf, 2}, {0.5f, kHalf, 4},   {0.52f, kOne, 4}, {0.75f, kOne, 6},
        {1, kOne, 8},      {1.2f, kSharp, 10}, {3, kSharp, 12},
    };
    for (const auto& [density, color, side] : cases) {
        const Bitmap chip = resources.LoadPicture("chip")->Rasterize(density);
        EXPECT_EQ(chip.width, side) << density;
        EXPECT_EQ(chip.pixels.at(0), color) << density;
        EXPECT_EQ(resources.LoadPicture("plain")->Rasterize(density).pixels.at(0), kSharp) << density;
    }
    EXPECT_EQ(resources.LoadPicture("chip")->Border(), resources.LoadPicture("plain")->Border());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ResourceFiles, BrokenPicturesAreLoggedAndShowNothing) {
    folder.Write("photo.jpg", "no picture");
    folder.Write("short.sprite", "20 10");
    folder.Write("lost.sprite", "20 10 0 0 0 0");
    folder.Write("worded.sprite", "20 10 0 0 0 0 half");
    folder.Write("flat.sprite", "20 10 0 0 0 0 0.5 0");
    folder.Write("lost_copy.sprite", "20 10 0 0 0 0 0.5");
    for (const char* path : {"photo", "short", "missing", "worded", "flat"})
        EXPECT_EQ(resources.LoadPicture(path), nullptr) << path;
    // A readable description gives a picture even when its pixels are gone; it then draws as one
    // transparent pixel.
    EXPECT_THAT(resources.LoadPicture("lost")->Rasterize(1).pixels, ElementsAre(0));
    EXPECT_THAT(resources.LoadPicture("lost_copy")->Rasterize(0.5).pixels, ElementsAre(0));
    EXPECT_EQ(log.Errors().size(), 6);
}

TEST(Pixels, ShrinkingAveragesTheAreaCovered) {
    const Bitmap stripes{3, 2, {0xff0000f0, 0xff00003c, 0, 0xff0000f0, 0xff00003c, 0}};
    // Each new pixel covers one and a half old columns. Blue on the left is (240 + 60/2) / 1.5 =
    // 180 (b4), on the right (60/2 + 0) / 1.5 = 20 (14), where alpha is 255/2 / 1.5 = 85 (55).
    EXPECT_THAT(Shrink(stripes, 2, 1).pixels, ElementsAre(0xff0000b4, 0x55000014));
}

}  // namespace
}  // namespace lexmoor
