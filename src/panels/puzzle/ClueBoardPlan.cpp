/*
 * Holds the arithmetic of the clue board as functions without state, so that the layout can ask
 * for keys, rows, heights and scroll offsets and apply the answers to its scene. `ChipKeys` and
 * `PackRows` serve the building of the board; `Window`, `NextOpen` and `IsFar` serve its
 * scrolling. Depths grow downwards from the top of a list.
 */
#include "panels/puzzle/ClueBoardPlan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lexmoor::clues {
namespace {

constexpr std::array<float, 11> kRowHeights{60, 60, 60, 60, 110, 70, 60, 60, 60, 60, 60};
constexpr int kRowsOfATallPromptBoard = 4;
constexpr int kRowsThatLowerTheClues = 3;
constexpr float kCloseEnough = 0.4f;
constexpr size_t kMarkLength = 2;

}  // namespace

bool HasForm(int type) {
    switch (type) {
        case kGuess:
        case kGaps:
        case kPrompts:
        case kLabels:
        case kList:
        case kClues:
        case kPairs: return true;
        default: return false;
    }
}

bool IsLabel(const Text& item) {
    return std::ranges::none_of(item, [](char16_t c) { return c >= u'a' && c <= u'z'; });
}

std::vector<Text> ChipKeys(int type, const std::vector<Text>& items) {
    std::vector<Text> keys;
    for (size_t i = 0; i < items.size(); ++i) {
        if (type == kPairs) {
            keys.push_back(items[i]);
        } else if (type == kLabels && IsLabel(items[i])) {
            // The place is the index in `items`, so labels with equal text still get different
            // keys.
            keys.push_back(ToText(static_cast<int>(i)));
        } else {
            keys.push_back(ToUpper(items[i]));
        }
    }
    return keys;
}

float RowHeight(int type) { return type >= 0 && type < std::ssize(kRowHeights) ? kRowHeights[type] : kRowHeights[0]; }

// The gap after a row's last chip counts too, so 850 is the widest chip that fits. Widths 400,
// 300, 200 give rows 0, 0, 1, because 450 + 350 = 800 fits and 800 + 250 does not. A first chip
// wider than 850 goes to row 1 and leaves row 0 empty, so callers must cope with a skipped row.
std::vector<int> PackRows(const std::vector<float>& chipWidths) {
    std::vector<int> rows;
    float used = 0;
    int row = 0;
    for (const float width : chipWidths) {
        if (used + width + kChipGap > kRowWidth) {
            ++row;
            used = 0;
        }
        rows.push_back(row);
        used += width + kChipGap;
    }
    return rows;
}

float RowsHeight(int type, int rows) {
    if (rows <= 0) return 0;
    const float each = type == kPairs ? kPairHeight : RowHeight(type);
    // Three rows of type 7 need 40 + 180 + 72 + 24 + 20 = 336.
    return kRowsTop + each * rows + kRowGap * (rows - 1) + kRowsBottom + RestingOffset(type, rows);
}

Band BandOf(int type, int rows) {
    const auto under = [](float bottom) { return Band{bottom, bottom}; };
    switch (type) {
        case kGuess: return under(170);
        case kPrompts: return under(rows < kRowsOfATallPromptBoard ? 100 : 145);
        case kClues: return under(220);
        default: return under(145);
    }
}

float RestingOffset(int type, int rows) {
    return type == kClues && rows >= kRowsThatLowerTheClues ? kLeastRowScroll : 0;
}

// With a window of 400 on a list of 1000, depth 700 gives 500, depth 900 gives 700 and is cut to
// 600, and depth 100 gives `least`.
float Window::Centring(float depth, float least) const {
    const float centred = depth - 0.5f * height;
    const float most = contentHeight - height;
    if (centred < least) return least;
    return centred > most ? most : centred;
}

// A smaller `share` lets more of the item hang over the edge before a scroll is due. In an
// unscrolled window of 400, an item 60 high with share 0.4 may lie 350 deep (150 + 24 = 174), but
// not 380 (204 > 200).
bool Window::NeedsScroll(float depth, float itemHeight, float share) const {
    const float distance = std::abs(depth - (offset + 0.5f * height));
    return distance + share * itemHeight > 0.5f * height;
}

std::optional<size_t> NextOpen(const std::vector<bool>& complete, size_t found) {
    for (size_t i = found + 1; i < complete.size(); ++i) {
        if (!complete[i]) return i;
    }
    // This pass covers `found` as well, so its flag must already be set when the list is read, or
    // the same clue can come back.
    for (size_t i = complete.size(); i-- > 0;) {
        if (!complete[i]) return i;
    }
    return std::nullopt;
}

bool IsFar(float fromDepth, float toDepth, float toHeight, float windowHeight) {
    return std::abs(toDepth - fromDepth) + kCloseEnough * toHeight >= 0.5f * windowHeight;
}

Text DescriptionText(const Text& des) { return des.size() <= kMarkLength ? Text() : des.substr(kMarkLength); }

// Without an ampersand the whole description becomes the left half. A second ampersand ends the
// right half, so "A&B&C" gives "A" and "B".
PairClue PairClue::Of(const Text& word, const Text& des) {
    const size_t amp = des.find(u'&');
    PairClue clue;
    clue.left = des.substr(0, amp);
    if (amp != Text::npos) clue.right = des.substr(amp + 1, des.find(u'&', amp + 1) - amp - 1);
    clue.word = word;
    return clue;
}

// `StartIndexLeft` and `StartIndexRight` count on these exact separators. "SUN&DAY" with a
// three-letter word gives "SUN ___ ; ___ DAY", whose blanks start at 4 and 10; a change of spacing
// here must be made there too.
Text PairClue::Unsolved() const {
    const Text blank(word.size(), u'_');
    return left + u" " + blank + u" ; " + blank + u" " + right;
}

}  // namespace lexmoor::clues
