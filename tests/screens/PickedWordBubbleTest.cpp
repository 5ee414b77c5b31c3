#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "matching/PickupLetterTextController.h"
#include "platform/Format.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

// While a player swipes, the bubble of picked letters must leave every text and button in sight: the word panel's
// title and words, the board's letters and the HUD.

namespace lexmoor {
namespace {

struct Case {
    Mode mode;
    int level;
    Vec2 size;
};

/// In screen pixels: the bubble that is on show. Fails when there is not one.
Rect BubbleOnShow() {
    for (const PickupLetterTextController* bubble :
         engine().SceneRoot().GetAllInChildren<PickupLetterTextController>()) {
        if (bubble->PickupLetterTray->IsActiveInTree()) {
            return engine().screen().WorldToPixels().Bounds(bubble->PickupLetterTray->WorldBounds());
        }
    }
    ADD_FAILURE() << "no bubble on show";
    return {};
}

bool Overlap(const Rect& one, const Rect& other) {
    const Rect both = one.Intersection(other);
    return both.max.x > both.min.x && both.max.y > both.min.y;
}

class PickedWordBubble : public Journey, public testing::WithParamInterface<Case> {};

TEST_P(PickedWordBubble, CoversNoTextNoButtonAndNoLetter) {
    options.size = GetParam().size;
    OpenLevel(game(), GetParam().mode, GetParam().level);
    const Look before = game().TakeLook();
    // Three letters of the top row, so that the bubble is as wide as a short word.
    std::vector<const Look::Cell*> row;
    for (const Look::Cell& cell : before.cells) {
        if (cell.row == 0 && cell.col < 3 && cell.visible) row.push_back(&cell);
    }
    ASSERT_EQ(row.size(), 3u);
    std::ranges::sort(row, {}, [](const Look::Cell* cell) { return cell->col; });
    Text picked;
    game().Down(row[0]->centre);
    for (const Look::Cell* cell : row) {
        game().Move(cell->centre);
        picked += cell->letter;
    }
    game().Wait(0.3);

    const Rect bubble = BubbleOnShow();
    const Look look = game().TakeLook();
    for (const Look::Label& label : look.texts) {
        if (label.text == picked) continue;
        EXPECT_FALSE(Overlap(bubble, label.bounds)) << ToUtf8(label.text);
    }
    for (const Look::Button& button : look.buttons) {
        EXPECT_FALSE(Overlap(bubble, button.bounds)) << button.action;
    }
    for (const Look::Cell& cell : look.cells) {
        if (!cell.visible) continue;
        const Rect letter = Rect::Around(cell.centre, {cell.size, cell.size});
        EXPECT_FALSE(Overlap(bubble, letter)) << ToUtf8(cell.letter);
    }
    game().Up(row.back()->centre);
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    const std::pair<Mode, int> levels[] = {{Mode::Normal, 1},  {Mode::Normal, 120}, {Mode::Hide, 1500},
                                           {Mode::Bible, 30},  {Mode::Twist, 1},    {Mode::Scroll, 30},
                                           {Mode::Puzzle, 30}, {Mode::Puzzle, 1}};
    for (const auto& [mode, level] : levels) {
        for (const Vec2 size : {Vec2{540, 960}, Vec2{540, 1170}, Vec2{768, 1024}}) cases.push_back({mode, level, size});
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return Format("{0}{1}_{2}x{3}", ModeName(c.mode), c.level, int(c.size.x), int(c.size.y));
}

INSTANTIATE_TEST_SUITE_P(, PickedWordBubble, testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace lexmoor
