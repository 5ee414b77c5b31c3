#pragma once

#include "board/trays/GridTray.h"

namespace lexmoor {

/// The Twist board: each word runs along a path of neighbouring cells, and a letter that two words share is one cell.
class LetterTrayTwist : public GridTray {
public:
    LetterTrayTwist();

private:
    void AddCells(const PutWay& way) override;
};

}  // namespace lexmoor
