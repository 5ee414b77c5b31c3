#pragma once

#include <vector>

#include "board/layout/LayoutRecord.h"
#include "platform/Random.h"

namespace lexmoor {

/// Lays words on straight lines, each as far as it can be from the others and from the edge, crossing at most once.
class StraightPlacer {
public:
    StraightPlacer(GridSize size, Random& random);

    /// No word will cross this cell.
    void Block(Point cell);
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

    /// The placements that share the lowest weight.
    std::vector<Candidate> BestCandidates(TextView word) const;
    std::optional<float> Weigh(TextView word, Point start, int direction) const;
    float CrowdingAt(Point cell) const;
    void Confirm(const PutWay& way);
    LayoutItem& At(Point cell) { return cells_[size_.IndexOf(cell)]; }
    const LayoutItem& At(Point cell) const { return cells_[size_.IndexOf(cell)]; }

    GridSize size_;
    Random& random_;
    std::vector<LayoutItem> cells_;
    LayoutRecord placed_;
};

}  // namespace lexmoor
