#pragma once

#include <vector>

#include "board/layout/BlockedWords.h"
#include "board/layout/LayoutRecord.h"
#include "platform/Random.h"

namespace lexmoor {

/// Lays words on straight lines, each as far as it can be from the others and from the edge, crossing at most once.
/// Where a place or a filler letter would make the board spell a blocked word, it draws again.
class StraightPlacer {
public:
    StraightPlacer(GridSize size, Random& random, const BlockedWords& blocked = BlockedWords::None());

    /// No word will cross this cell.
    void Block(Point cell);
    /// A word that the board shows, laid by someone else: no filler next to it may spell a blocked word with it. Its
    /// cells still get fillers, which are never shown.
    void Show(const PutWay& way);
    /// In the order given. A word that fits nowhere is logged and left out.
    void Place(const std::vector<Text>& words);
    /// False when the word fits nowhere.
    bool TryPlace(const Text& word);
    /// The finished board: the words, then the blocked cells and a random letter for every free one, row by row.
    LayoutRecord FillEmpty(TextView alphabet);

private:
    struct LayoutItem {
        char16_t key = 0;
        float weight = 0;  ///< How crowded the cell is.
    };
    struct Candidate {
        Point start;
        int direction;
        float weight;
    };

    /// The words that found no room.
    std::vector<Text> PlaceAll(const std::vector<Text>& words);
    /// Every placement, in cell and direction order.
    std::vector<Candidate> Candidates(TextView word) const;
    /// Those that share the lowest weight.
    static std::vector<Candidate> Lightest(const std::vector<Candidate>& candidates);
    /// The letter that the board shows at a cell so far, or 0.
    char16_t Shown(Point cell) const;
    bool SpellsBlocked(const PutWay& way) const;
    std::optional<float> Weigh(TextView word, Point start, int direction) const;
    float CrowdingAt(Point cell) const;
    void Confirm(const PutWay& way);
    LayoutItem& At(Point cell) { return cells_[size_.IndexOf(cell)]; }
    const LayoutItem& At(Point cell) const { return cells_[size_.IndexOf(cell)]; }

    GridSize size_;
    Random& random_;
    std::vector<LayoutItem> cells_;
    const BlockedWords& blocked_;
    /// Each word is kept off the places where it would spell a blocked word.
    bool guarded_ = true;
    /// The letters of the words that `Show` was given, by cell.
    std::vector<char16_t> shown_;
    LayoutRecord placed_;
};

}  // namespace lexmoor
