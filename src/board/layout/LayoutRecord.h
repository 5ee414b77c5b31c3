#pragma once

#include <optional>
#include <vector>

#include "board/PutWay.h"
#include "data/OrderedMap.h"

namespace lexmoor {

/// A board: its placed words, each under itself, and then its fillers. The first entry to reach a cell decides it.
using LayoutRecord = OrderedMap<Text, PutWay>;

/// Offers each word not yet in the record to `tryPlace`, in order, and returns those that found no room.
template <class TryPlace>
std::vector<Text> PlaceEach(const std::vector<Text>& words, const LayoutRecord& record, TryPlace tryPlace) {
    std::vector<Text> leftOut;
    for (const Text& word : words) {
        if (!record.contains(word) && !tryPlace(word)) leftOut.push_back(word);
    }
    return leftOut;
}

/// A board as one attempt left it: its cells, where its words went, and those that found no room.
template <class Cells>
struct LaidBoard {
    Cells cells;
    LayoutRecord placed;
    std::vector<Text> leftOut;
};

/// Lays a board out again with `lay`, up to `tries` times while the best so far places fewer than `room` words, and
/// keeps the one that places the most; the first board laid is the one to beat when `best` holds none.
template <class Cells, class Lay>
LaidBoard<Cells> MostPlaced(std::optional<LaidBoard<Cells>> best, int tries, std::size_t room, const Lay& lay) {
    for (int attempt = 0; attempt < tries && (!best || best->placed.size() < room); ++attempt) {
        LaidBoard<Cells> board = lay();
        if (!best || board.placed.size() > best->placed.size()) best = std::move(board);
    }
    return std::move(*best);
}

/// Adds the filler "Empty_`number`" of a straight-line board.
void AddFiller(LayoutRecord& record, int number, char16_t letter, Point cell);

/// Every cell has a letter, nothing lies outside, the words come first, and they agree where they cross.
bool IsWholeStraightBoard(const LayoutRecord& record, GridSize size);

/// The saved form of a straight-line board: "key,word,x,y,dir" for each entry, joined by ";".
Text WriteStraightLayout(const LayoutRecord& record);
/// Nothing unless the text is a whole board of this size, whose words are all among `words`.
std::optional<LayoutRecord> ReadStraightLayout(TextView text, GridSize size, const std::vector<Text>& words);

/// Every cell has a letter, each word runs through neighbouring cells without coming back to one, the words come
/// first, and they agree where they share a cell.
bool IsWholeTwistBoard(const LayoutRecord& record, GridSize size);

/// The saved form of a Twist board: "word:letter,x,y;letter,x,y" for each entry, joined by "#". The fillers' entry has
/// no word, and is left out when there are no fillers.
Text WriteTwistLayout(const LayoutRecord& record);
/// Nothing unless the text is a whole board of this size, whose words are all among `words`. The fillers' entry is
/// keyed by its empty word, and may be missing or have no cells.
std::optional<LayoutRecord> ReadTwistLayout(TextView text, GridSize size, const std::vector<Text>& words);

}  // namespace lexmoor
