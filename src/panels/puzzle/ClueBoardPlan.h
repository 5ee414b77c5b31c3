#pragma once

#include <optional>
#include <vector>

#include "platform/Text.h"

// The clue board's decisions, apart from its scene: which chips it keys, how it packs them into rows, where its title
// band ends, and where it scrolls.

namespace lexmoor::clues {

/// The clue board's forms, by a Puzzle level's type.
enum Type : int { kGuess = 1, kGaps = 3, kPrompts = 4, kLabels = 5, kList = 6, kClues = 7, kPairs = 10 };

/// Whether the board has a form for this type. The others show nothing, and their finds fly nowhere.
bool HasForm(int type);
/// The keys of the chips: an item upper-cased; in type 5 a label (nothing hidden) by its place, so no find matches
/// it; in type 10 the item as it stands.
std::vector<Text> ChipKeys(int type, const std::vector<Text>& items);
/// Whether a type-5 item is a label.
bool IsLabel(const Text& item);

/// The width of a chip row, and the gap after each chip.
inline constexpr float kRowWidth = 900;
inline constexpr float kChipGap = 50;
/// The height of a chip row.
float RowHeight(int type);
/// The row of each chip. A chip opens a new row when it would pass the row's width, even on an empty row.
std::vector<int> PackRows(const std::vector<float>& chipWidths);

/// The chips stand taller than their rows, so the rows keep apart.
inline constexpr float kRowGap = 36;
/// Above the first row: a board that scrolls rests `kLeastRowScroll` on, and a chip stands up to 12 above its row.
inline constexpr float kRowsTop = 40;
inline constexpr float kRowsBottom = 24;
/// Between the chips' window and the card's edge.
inline constexpr float kWindowInset = 8;
/// A row of type 10, one clue's two halves.
inline constexpr float kPairHeight = 90;
/// What the chips' window needs to show every row at once: type 10 counts its pairs as rows.
float RowsHeight(int type, int rows);

/// How far below the board's top the title band ends, and where the chips' window begins: right under the band, so
/// that a chip scrolled up goes out of sight before it reaches it.
struct Band {
    float titleBottom = 0;
    float viewportTop = 0;
};
Band BandOf(int type, int rows);
/// Where the chip rows rest before any scrolling: type 7's sit lower with three rows or more.
float RestingOffset(int type, int rows);
/// The least that a scroll to a chip's row goes down (but in type 4's first scroll).
inline constexpr float kLeastRowScroll = 20;

/// A window onto a taller list, measured downwards from the list's top.
struct Window {
    float offset = 0;         ///< How far the list has scrolled.
    float height = 0;         ///< The window's.
    float contentHeight = 0;  ///< The list's.

    /// The offset that puts an item whose middle is `depth` below the list's top in the window's middle, kept
    /// between `least` and the list's end (`least` wins when the list is shorter than the window).
    float Centring(float depth, float least) const;
    /// An item is out of view when its middle, moved by `share` of its height, passes the window's middle by
    /// more than half the window.
    bool NeedsScroll(float depth, float itemHeight, float share) const;
};

/// The clue to show after clue `found`: the first open one after it, else the last open one, else none.
std::optional<size_t> NextOpen(const std::vector<bool>& complete, size_t found);
/// Whether a move from one clue to the next is far enough to scroll for.
bool IsFar(float fromDepth, float toDepth, float toHeight, float windowHeight);

/// The note under a title whose clues scroll.
inline constexpr TextView kScrollNote = u"\n<size=35>(Scroll for more clues)</size>";

/// A description without the two characters that mark it.
Text DescriptionText(const Text& des);

/// A clue of type 10, "LEFT&RIGHT", around the blanks of its answer.
struct PairClue {
    Text left, right, word;

    static PairClue Of(const Text& word, const Text& des);
    /// "LEFT ___ ; ___ RIGHT".
    Text Unsolved() const;
    int StartIndexLeft() const { return static_cast<int>(left.size()) + 1; }
    int StartIndexRight() const { return static_cast<int>(left.size() + word.size()) + 4; }
};

}  // namespace lexmoor::clues
