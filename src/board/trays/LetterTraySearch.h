#pragma once

#include "board/trays/GridTray.h"

namespace lexmoor {

/// The board of the modes whose words lie on straight lines.
class LetterTraySearch : public GridTray {
public:
    explicit LetterTraySearch(Mode mode) : GridTray(mode) {}

private:
    void AddCells(const PutWay& way) override;
};

using LetterTrayBible = LetterTraySearch;
using LetterTrayHide = LetterTraySearch;
using LetterTrayPuzzle = LetterTraySearch;

}  // namespace lexmoor
