/*
 * Grows a crossword on a fixed canvas, one word at a time. Cross and SetApart both go through
 * Place, which tries each position and direction within the size limit, asks its merit function
 * whether the spot is allowed, and has Lay write the cheapest one. Positions stay in canvas
 * coordinates until Entries shifts them to the grid's top left corner.
 */
#include "pack/levels/Crossword.h"

#include <algorithm>
#include <limits>

namespace lexmoor::pack {

int Crossword::Bounds::Sprawl() const {
    // The panel is a little wider than tall.
    return std::max(9 * Rows(), 8 * Columns()) + Rows() * Columns() / 2;
}

Crossword::Bounds Crossword::Bounds::With(const Entry& entry) const {
    const int last = static_cast<int>(entry.word.size()) - 1;
    return {std::min(top, entry.row), std::min(left, entry.column),
            std::max(bottom, entry.row + (entry.vertical ? last : 0)),
            std::max(right, entry.column + (entry.vertical ? 0 : last))};
}

Crossword::Crossword(const Word& first) { Lay({first, kOrigin, kOrigin, false}); }

template <class Merit>
bool Crossword::Place(const Word& word, Dice& dice, const Merit& merit) {
    constexpr int kNoise = 8;
    std::optional<Entry> best;
    int lowest = std::numeric_limits<int>::max();
    Entry entry{word};
    // A start outside these ranges would stretch the grid past ten rows or columns at once.
    for (entry.row = bounds_.bottom - kLargestSide + 1; entry.row < bounds_.top + kLargestSide; ++entry.row) {
        for (entry.column = bounds_.right - kLargestSide + 1; entry.column < bounds_.left + kLargestSide;
             ++entry.column) {
            for (const bool vertical : {false, true}) {
                entry.vertical = vertical;
                const Bounds grown = bounds_.With(entry);
                // Must come before merit, which reads the canvas without checking bounds. The size
                // limit keeps the entry and the cells around it on the canvas.
                if (std::max(grown.Rows(), grown.Columns()) > kLargestSide) continue;
                const std::optional<int> value = merit(entry);
                if (!value) continue;
                // The noise varies the choice among places of similar cost. In Cross, one more
                // crossing outweighs 20 points of sprawl.
                const int cost = grown.Sprawl() - *value + dice.Below(kNoise);
                if (cost < lowest) best = entry;
                lowest = std::min(lowest, cost);
            }
        }
    }
    if (best) Lay(*best);
    return best.has_value();
}

bool Crossword::Cross(const Word& word, Dice& dice) {
    constexpr int kCrossingMerit = 20;
    return Place(word, dice, [this](const Entry& entry) {
        // A clash and a place that crosses nothing are both refused, so the word never lies loose.
        const int crossings = Crossings(entry).value_or(0);
        return crossings > 0 ? std::optional(kCrossingMerit * crossings) : std::nullopt;
    });
}

bool Crossword::SetApart(const Word& word, Dice& dice) {
    return Place(word, dice, [this](const Entry& e) { return StandsAlone(e) ? std::optional(0) : std::nullopt; });
}

std::vector<Crossword::Entry> Crossword::Entries() const {
    std::vector<Entry> entries = entries_;
    for (Entry& entry : entries) {
        entry.row -= bounds_.top;
        entry.column -= bounds_.left;
    }
    return entries;
}

char16_t Crossword::At(const Entry& entry, int along, int aside) const {
    return entry.vertical ? canvas_[entry.row + along][entry.column + aside]
                          : canvas_[entry.row + aside][entry.column + along];
}

std::optional<int> Crossword::Crossings(const Entry& entry) const {
    const int length = static_cast<int>(entry.word.size());
    // A letter just before or after the word would make it read longer.
    if (At(entry, -1) || At(entry, length)) return std::nullopt;
    int crossings = 0;
    for (int along = 0; along < length; ++along) {
        // A filled cell must already hold the same letter. An empty one needs both side neighbours
        // empty, or the new letter would form an unplanned run with them.
        const char16_t there = At(entry, along);
        // Two letters in a row belong to a word that runs the same way.
        const bool clash =
            there ? there != entry.word[along] || At(entry, along + 1) : At(entry, along, -1) || At(entry, along, 1);
        if (clash) return std::nullopt;
        crossings += there != 0;
    }
    return crossings;
}

bool Crossword::StandsAlone(const Entry& entry) const {
    // Running from one cell before the word to one after, on three lines, takes in the corners: 15
    // cells for three letters.
    for (int along = -1; along <= std::ssize(entry.word); ++along) {
        if (At(entry, along, -1) || At(entry, along) || At(entry, along, 1)) return false;
    }
    return true;
}

void Crossword::Lay(const Entry& entry) {
    for (int along = 0; along < std::ssize(entry.word); ++along) {
        // At a crossing this rewrites the same letter, as Crossings has required.
        canvas_[entry.row + (entry.vertical ? along : 0)][entry.column + (entry.vertical ? 0 : along)] =
            entry.word[along];
    }
    bounds_ = bounds_.With(entry);
    entries_.push_back(entry);
}

}  // namespace lexmoor::pack
