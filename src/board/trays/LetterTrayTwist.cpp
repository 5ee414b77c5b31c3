/*
 * Lays letters on an explicit path of cells; those without a word become fillers.
 */
#include "board/trays/LetterTrayTwist.h"

#include "data/Mode.h"

namespace lexmoor {

LetterTrayTwist::LetterTrayTwist() : GridTray(Mode::Twist) {}

void LetterTrayTwist::AddCells(const PutWay& way) {
    // The shorter list sets the count, so neither index runs past its end.
    const size_t letters = std::min(way.path.size(), way.chars.size());
    for (size_t i = 0; i < letters; ++i) {
        if (way.word.empty()) {
            AddFillerCell(way.path[i], way.chars[i]);
        } else {
            AddWordCell(way.word, way.path[i], way.chars[i]);
        }
    }
}

}  // namespace lexmoor
