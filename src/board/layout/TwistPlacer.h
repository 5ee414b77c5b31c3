#pragma once

#include <map>
#include <vector>

#include "board/layout/BlockedWords.h"
#include "board/layout/LayoutRecord.h"
#include "board/layout/TwistCells.h"
#include "platform/Random.h"

namespace lexmoor {

/// Lays words as snake paths through neighbouring cells, letter by letter. Words share a cell where they need the
/// same letter, and each letter seeks the cells next to the letters of its word that are still to come. Where a new
/// letter or a filler would make the board spell a blocked word on a straight line, it draws again.
class TwistPlacer {
public:
    TwistPlacer(GridSize size, Random& random, const BlockedWords& blocked = BlockedWords::None());

    /// In the order given. A word whose letter finds no cell is logged and left out; what it changed of the room
    /// round its cells stays.
    void Place(const std::vector<Text>& words);
    /// The finished board: the words, then one entry under "Empty" with a random letter for every free cell, row by
    /// row.
    LayoutRecord FillEmpty(TextView alphabet);
    /// A word that the board shows, laid by someone else: no filler next to it may spell a blocked word with it. Its
    /// cells still get fillers, which are never shown.
    void Show(const PutWay& way);

private:
    /// The words that found no room.
    std::vector<Text> PlaceAll(const std::vector<Text>& words);
    /// The neighbours of each letter's cell that its word still needs.
    void AnalysisWord(const std::vector<Text>& words);
    bool TryPlace(const Text& word);
    /// A cell for the letter: one that it can share at once, or else the best of those it may take.
    std::optional<Point> StartCell(const Letter& letter, const PutWay& way);
    std::optional<Point> FollowCell(const Letter& letter, const PutWay& way);
    /// Nothing when there are no candidates.
    std::optional<Point> ComparePriority(const Letter& letter, const std::vector<Point>& candidates);
    /// The best of the candidates at which the letter spells no blocked word. Nothing when there is none.
    std::optional<Point> Choose(const Letter& letter, std::vector<Point> candidates, const PutWay& way);
    /// The letter that the board shows at a cell so far, or 0.
    char16_t Shown(Point cell) const;
    void UpdateLayout(PutWay& way, const Letter& letter, Point cell, bool isShared);

    bool CanShare(const Letter& letter, const Grid& cell) const;
    bool MayTake(const Letter& letter, const Grid& cell) const;
    std::vector<Letter>& Pending(const Letter& letter) { return LetterCount[letter]; }
    Grid& At(Point cell) { return Layout[size_.IndexOf(cell)]; }

    GridSize size_;
    Random& random_;
    std::vector<Grid> Layout;
    std::map<Letter, std::vector<Letter>> LetterCount;
    const BlockedWords& blocked_;
    /// Each new letter is kept off the cells where it would spell a blocked word.
    bool guarded_ = false;
    /// The letters of the words that `Show` was given, by cell.
    std::vector<char16_t> shown_;
    LayoutRecord placed_;
};

}  // namespace lexmoor
