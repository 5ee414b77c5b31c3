/*
 * Checks how line colours are handed out, and how saved colours and paths are read back from text.
 */
#include <gmock/gmock.h>

#include <set>

#include "matching/lines/LineColor.h"
#include "matching/lines/SavedLines.h"
#include "support/EngineTest.h"

namespace lexmoor {
namespace {

using Palette = EngineTest;

TEST_F(Palette, NoTwoWordsShareAColourUntilAllAreTaken) {
    std::set<int> taken;
    for (int word = 0; word < LineColor::kColorCount; ++word) {
        // Swipes that find nothing draw colours too.
        for (int swipe = 0; swipe <= word % 4; ++swipe) LineColor::RegainColor();
        EXPECT_TRUE(taken.insert(LineColor::ColorIndex).second);
        LineColor::AddUsing(LineColor::ColorIndex);
    }

    std::set<int> drawnAfterwards;
    for (int swipe = 0; swipe < 300; ++swipe) {
        LineColor::RegainColor();
        drawnAfterwards.insert(LineColor::ColorIndex);
    }
    // With no colour left free, all of them come up again.
    EXPECT_EQ(drawnAfterwards, taken);
}

TEST(SavedLines, DamagedEntriesAreDroppedAndTheRestKept) {
    // Drops bad numbers, missing parts and the second CAT, whose first colour stays.
    EXPECT_EQ(WriteWordColors(ReadWordColors(u"CAT,3;EMU,20;ELK,-1;;HEN;COW,x;CAT,4;DOG,17")), u"CAT,3;DOG,17");

    // One bad point costs ELK its whole path.
    const auto paths = ReadWordPaths(u"CAT:0,0;1,0;1,1#ELK:0,0;x,1;2,2#HEN#DOG:3,2;3,3;4,4#");
    EXPECT_THAT(paths.Keys(), testing::ElementsAre(u"CAT", u"DOG"));
    EXPECT_EQ(WriteWordPath(u"DOG", paths.at(u"DOG")), u"DOG:3,2;3,3;4,4#");
}

}  // namespace
}  // namespace lexmoor
