/*
 * Checks the order of cards in a two-column linking level: its text form, its random draw, and the
 * merge that keeps found cards in place after a new draw. The text holds both columns in turn, so
 * a level of n cards needs exactly 2n numbers.
 */
#include <gmock/gmock.h>

#include "panels/link/LetterGridLayoutLink.h"
#include "panels/link/LinkOrder.h"
#include "platform/Random.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(LinkOrder, ReadsTheLeftSlotsThenTheRightOnes) {
    const std::optional<LinkOrder> order = LinkOrder::Read("2;0;1;1;2;0", 3);
    ASSERT_TRUE(order);
    EXPECT_THAT(order->left, ElementsAre(2, 0, 1));
    EXPECT_THAT(order->right, ElementsAre(1, 2, 0));
    EXPECT_EQ(order->Write(), "2;0;1;1;2;0");
}

TEST(LinkOrder, RefusesWhatIsNotTwoPermutationsOfTheLevelsCards) {
    for (const char* text : {"", "0;1;0", "0;1;2;1;2", "0;1;2;1;2;0;3", "0;0;1;1;2;0", "0;1;3;1;2;0", "0;1;-1;1;2;0",
                             "0;1;x;1;2;0", "0;1;2;;1;2;0", "0;1;2;1;2;0;"}) {
        EXPECT_FALSE(LinkOrder::Read(text, 3)) << text;
    }
}

TEST(LinkOrder, DrawsPermutationsThatItCanReadBack) {
    Random random(7);
    std::set<std::vector<int>> seen;
    for (int draw = 0; draw < 50; ++draw) {
        const LinkOrder order = LinkOrder::Draw(5, random);
        // Read refuses anything but permutations, so the round trip also proves that each draw is
        // one.
        EXPECT_EQ(LinkOrder::Read(order.Write(), 5), order);
        seen.insert(order.left);
    }
    EXPECT_GT(seen.size(), 20u) << "the draws vary";
}

TEST(LinkOrder, FoundCardsKeepTheirSlotsThroughAReshuffle) {
    const LinkOrder old{{0, 1, 2, 3}, {3, 2, 1, 0}};
    LinkOrder drawn{{1, 0, 3, 2}, {0, 1, 2, 3}};
    drawn.KeepSlots(old, {true, false, false, false}, {false, false, true, false});
    // Left card 0 keeps slot 0; left card 1, which drew it, takes the slot 1 that card 0 drew.
    EXPECT_THAT(drawn.left, ElementsAre(0, 1, 3, 2));
    // Right card 2 had slot 1 but drew slot 2, so it trades with card 1, which drew slot 1.
    EXPECT_THAT(drawn.right, ElementsAre(0, 2, 1, 3));
    EXPECT_TRUE(LinkOrder::Read(drawn.Write(), 4));
}

TEST(LinkOrder, RowsAreCentredWithSlotZeroLowest) {
    // Slot 0 of 4 lies 1.5 rows below the middle: -1.5 * 250 = -375.
    EXPECT_EQ(LetterGridLayoutLink::RowY(250, 0, 4), -375);
    EXPECT_EQ(LetterGridLayoutLink::RowY(250, 3, 4), 375);
    EXPECT_EQ(LetterGridLayoutLink::RowY(170, 1, 3), 0);
}

}  // namespace
}  // namespace lexmoor
