/*
 * Checks rules of progress as plain functions over tables, without starting a game: what follows a
 * finished level, how far a series or level is reached, which picture a chapter gets and where the
 * chapter list opens. The first three compare exact results, while the last checks a property over
 * several list lengths.
 */
#include <gtest/gtest.h>

#include "screens/Reach.h"
#include "screens/chapters/ChapterSelectView.h"
#include "screens/chapters/ChapterSelectViewCell.h"
#include "screens/complete/LevelOutcome.h"

namespace lexmoor {
namespace {

using enum WordSetState;

// Running out of time outweighs the rest: the Scroll row is new and last of its series, yet it
// expects Retry. Likewise a Daily level expects its own offer even when it is new and last.
TEST(LevelOutcome, DecidesTheTitleTheWaitForLinesAndTheWayOn) {
    const struct {
        LevelOutcome outcome;
        int title;
        bool waitsForLines;
        Offer offer;
    } cases[] = {
        {{.mode = Mode::Normal, .isNew = true}, 0, true, Offer::Next},
        {{.mode = Mode::Hide, .isNew = true, .isLastOfSeries = true}, 0, true, Offer::Collect},
        {{.mode = Mode::Bible, .isLastOfSeries = true}, 1, false, Offer::Next},
        {{.mode = Mode::Daily}, 0, true, Offer::Daily},
        {{.mode = Mode::Daily, .isNew = true, .isLastOfSeries = true}, 0, true, Offer::Daily},
        {{.mode = Mode::Connect, .isNew = true}, 3, false, Offer::Next},
        {{.mode = Mode::Link, .isNew = true}, 6, false, Offer::Next},
        {{.mode = Mode::Scroll, .isNew = true, .isLastOfSeries = true, .timedOut = true}, 5, false, Offer::Retry},
    };
    for (const auto& [outcome, title, waitsForLines, offer] : cases) {
        SCOPED_TRACE(ModeName(outcome.mode));
        EXPECT_EQ(outcome.TitleIndex(), title);
        EXPECT_EQ(outcome.HasLinesInFlight(), waitsForLines);
        EXPECT_EQ(outcome.WayOn(), offer);
    }
}

TEST(Reach, GivesASeriesAndALevelTheirState) {
    // The series spans levels 21 to 40, so the rows put the unlocked level just before it, at its
    // two ends and just past it.
    WordSeries series;
    series.firstLevelAtSet = 21;
    series.lastLevelAtSet = 40;
    const struct {
        // With the flag set, a series is Complete whatever the level: {20, true} completes the
        // series though level 40 stays locked. At {40, true} level 40 is Complete too, where {40,
        // false} leaves it Playing.
        Reach reach;
        WordSetState ofSeries;
        WordSetState ofLevel40;
    } cases[] = {
        {{20, false}, Lock, Lock},         {{21, false}, Playing, Lock},     {{40, false}, Playing, Playing},
        {{41, false}, Complete, Complete}, {{40, true}, Complete, Complete}, {{20, true}, Complete, Lock},
    };
    for (const auto& [reach, ofSeries, ofLevel40] : cases) {
        SCOPED_TRACE(reach.unlockLevel);
        EXPECT_EQ(reach.StateOf(series), ofSeries);
        EXPECT_EQ(reach.StateOfLevel(40), ofLevel40);
    }
}

TEST(ChapterList, RepeatsAllPicturesButTheFirst) {
    // Each row is chapter, number of pictures, expected index. Of six pictures, chapters 0 to 5
    // take their own; from 6 on the cycle is 1 to 5, so 10 gives 5 and 11 gives 1. A single
    // picture leaves nothing to cycle through and stays at 0.
    const int cases[][3] = {{0, 6, 0}, {5, 6, 5}, {6, 6, 1}, {9, 6, 4}, {10, 6, 5}, {11, 6, 1}, {7, 2, 1}, {7, 1, 0}};
    for (const auto& [chapter, pictures, expected] : cases) {
        EXPECT_EQ(ChapterSelectViewCell::PictureIndex(chapter, pictures), expected) << chapter << " of " << pictures;
    }
}

TEST(ChapterList, OpensWithTheWholeRowInView) {
    constexpr float kView = 1920;
    constexpr float kRow = ChapterSelectView::rowHeight;
    for (const int rows : {1, 2, 5, 43}) {
        for (int row = 0; row < rows; ++row) {
            // The fraction is of the length that can scroll, which is the height of the rows less
            // the view. The maximum with zero covers lists shorter than the view, where that
            // length would be negative.
            const float top =
                ChapterSelectView::ScrollFractionFor(row, rows, kView) * std::max(rows * kRow - kView, 0.f);
            // Together the two checks demand that the row's top and bottom edges both lie inside
            // the view.
            EXPECT_LE(top, row * kRow) << row << " of " << rows;
            EXPECT_GE(top + kView, (row + 1) * kRow) << row << " of " << rows;
        }
    }
}

}  // namespace
}  // namespace lexmoor
