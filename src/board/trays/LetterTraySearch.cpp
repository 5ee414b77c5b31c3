/*
 * Lays a word along a straight line, one cell per letter; without a direction, one filler cell.
 */
#include "board/trays/LetterTraySearch.h"

namespace lexmoor {

void LetterTraySearch::AddCells(const PutWay& way) {
    if (way.dir == kNoDirection) return AddFillerCell(way.CellOf(0), way.word.front());
    for (int i = 0; i < std::ssize(way.word); ++i) AddWordCell(way.word, way.CellOf(i), way.word[i]);
}

}  // namespace lexmoor
