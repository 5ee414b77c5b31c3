#pragma once

#include <map>
#include <vector>

#include "board/layout/LayoutRecord.h"
#include "board/layout/TwistCells.h"
#include "platform/Random.h"

namespace lexmoor {

/// Lays words as snake paths through neighbouring cells, letter by letter. Words share a cell where they need the
/// same letter, and each letter seeks the cells next to the letters of its word that are still to come.
class TwistPlacer {
public:
    TwistPlacer(GridSize size, Random& random);

    /// In the order given. A word whose letter finds no cell is logged and left out; what it changed of the room
    /// round its cells stays.
    void Place(const std::vector<Text>& words);
    /// The finished board: the words, then one entry under "Empty" with a random letter for every free cell, row by
    /// row.
    LayoutRecord FillEmpty(TextView alphabet);

private:
    /// The neighbours of each letter's cell that its word still needs.
    void AnalysisWord(const std::vector<Text>& words);
    bool TryPlace(const Text& word);
    /// A cell for the letter: one that it can share at once, or else the best of those it may take.
    std::optional<Point> StartCell(const Letter& letter);
    std::optional<Point> FollowCell(const Letter& letter, Point after);
    /// Nothing when there are no candidates.
    std::optional<Point> ComparePriority(const Letter& letter, const std::vector<Point>& candidates);
    void UpdateLayout(PutWay& way, const Letter& letter, Point cell, bool isShared);

    bool CanShare(const Letter& letter, const Grid& cell) const;
    bool MayTake(const Letter& letter, const Grid& cell) const;
    std::vector<Letter>& Pending(const Letter& letter) { return LetterCount[letter]; }
    Grid& At(Point cell) { return Layout[size_.IndexOf(cell)]; }

    GridSize size_;
    Random& random_;
    std::vector<Grid> Layout;
    std::map<Letter, std::vector<Letter>> LetterCount;
    LayoutRecord placed_;
};

}  // namespace lexmoor
