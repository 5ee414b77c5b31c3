#pragma once

#include <optional>
#include <vector>

#include "board/Point.h"
#include "platform/Format.h"

namespace lexmoor {

/// One letter of one word, as the Twist generator places it.
struct Letter {
    char16_t c = 0;
    Text owner;      ///< Empty for a filler,
    int index = -1;  ///< which has no place in a word.

    /// The very same letter of the same word.
    auto operator<=>(const Letter&) const = default;
    /// Two words may share a cell, but a word may not pass through one twice.
    bool CanShareCellWith(const Letter& other) const {
        return c == other.c && (owner != other.owner || index == other.index);
    }

    std::string ToString() const { return Format("{0}:{1}:{2}", c, owner, index); }
};

/// One cell of the Twist generator's board.
class Grid {
public:
    Grid(Point point, GridSize size) : point(point) {
        for (const Point step : Point::Dirs) Empty += size.Contains(point + step);
    }

    Point point;
    /// How much room is left in the 3 by 3 block round it.
    int Empty = 0;
    /// The letters that were placed in that block, in order.
    std::vector<Letter> Around;

    const std::optional<Letter>& letter() const { return letter_; }
    /// One more word uses the cell.
    void Take(Letter letter) {
        letter_ = std::move(letter);
        ++letterNum_;
    }
    /// One word fewer does. The letter stays while any other needs it.
    void Release() {
        if (--letterNum_ <= 0) letter_.reset();
    }

private:
    std::optional<Letter> letter_;
    int letterNum_ = 0;
};

}  // namespace lexmoor
