#pragma once

#include <map>
#include <vector>

#include "board/Point.h"
#include "board/layout/LayoutRecord.h"
#include "platform/Text.h"

namespace lexmoor {

/// A board as a player sees it: nothing but its letters.
using LetterGrid = std::map<Point, char16_t>;

/// What a board of paths shows: the first entry to reach a cell decides it.
LetterGrid GridOfPaths(const LayoutRecord& record);

/// Every straight run of cells that spells the word, in any casing.
std::vector<std::vector<Point>> FindStraight(const LetterGrid& grid, TextView word);
/// Every snake of cells that spells the word, in any casing: each cell one of the eight neighbours of the one before,
/// and none twice.
std::vector<std::vector<Point>> FindSnake(const LetterGrid& grid, TextView word);

}  // namespace lexmoor
