#pragma once

#include "drive/Driver.h"
#include "support/GridSolver.h"

// Playing a grid by what a look shows of it.

namespace lexmoor {

LetterGrid GridOf(const Look& look);
/// The centres of those cells. Throws for one that is not there.
std::vector<Vec2> PixelsOf(const Look& look, const std::vector<Point>& cells);
/// The centres of cells that spell the word on a straight line. Throws when there are none.
std::vector<Vec2> StraightSwipeFor(const Look& look, TextView word);
/// The centres of cells that spell the word along a path of neighbours, as on the Twist board. Throws when there are
/// none.
std::vector<Vec2> SnakeSwipeFor(const Look& look, TextView word);
/// The targets that are still to be found.
std::vector<Text> OpenWords(const Look& look);

/// Finds the word on a straight-line board and swipes it.
void SwipeWord(Driver& game, TextView word);
/// Finds the word on the Twist board and swipes along it.
void SwipeSnake(Driver& game, TextView word);

}  // namespace lexmoor
