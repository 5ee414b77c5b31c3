#pragma once

#include <array>
#include <optional>

#include "pack/core/Dice.h"
#include "pack/core/Words.h"

namespace lexmoor::pack {

/// A crossword that grows word by word and never exceeds ten rows or columns. Crossings agree, and words touch only
/// where they cross, so every run of letters is a word.
class Crossword {
public:
    struct Entry {
        Word word;
        int row, column;
        bool vertical;
    };

    explicit Crossword(const Word& first);

    /// Lays the word across those already there, as compactly as it can. False when it fits nowhere.
    bool Cross(const Word& word, Dice& dice);
    /// Lays the word where it touches no other, not even at a corner. False when there is no such place.
    bool SetApart(const Word& word, Dice& dice);

    /// In the order they were laid, with the top left corner at row 0 and column 0.
    std::vector<Entry> Entries() const;
    std::size_t Size() const { return entries_.size(); }
    int Rows() const { return bounds_.Rows(); }
    int Columns() const { return bounds_.Columns(); }
    /// Lower for a grid whose cells can be drawn larger.
    int Sprawl() const { return bounds_.Sprawl(); }

private:
    static constexpr int kLargestSide = 10;
    /// The first word lies in the middle of the canvas, so the grid can grow in any direction.
    static constexpr int kCanvasSide = 3 * kLargestSide + 2;
    static constexpr int kOrigin = kLargestSide + 1;

    struct Bounds {
        int top, left, bottom, right;

        int Rows() const { return bottom - top + 1; }
        int Columns() const { return right - left + 1; }
        int Sprawl() const;
        Bounds With(const Entry& entry) const;
    };

    /// The cell `along` letters from the entry's start and `aside` cells to its side.
    char16_t At(const Entry& entry, int along, int aside = 0) const;
    /// How many words the entry would cross; nothing when it would clash with or brush against one.
    std::optional<int> Crossings(const Entry& entry) const;
    bool StandsAlone(const Entry& entry) const;
    /// Lays the word in the most compact place that `merit` gives a value for.
    template <class Merit>
    bool Place(const Word& word, Dice& dice, const Merit& merit);
    void Lay(const Entry& entry);

    std::array<std::array<char16_t, kCanvasSide>, kCanvasSide> canvas_{};
    std::vector<Entry> entries_;
    Bounds bounds_{kOrigin, kOrigin, kOrigin, kOrigin};
};

}  // namespace lexmoor::pack
