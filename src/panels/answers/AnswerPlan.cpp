/*
 * Works out where each letter cell of a level goes and which cells each word runs through. Rows
 * and crosswords both fill one list of cells and give every word its indices into it; y is up from
 * the top left corner, so lower rows have more negative values. The star methods mark cells of a
 * plan that is already filled in.
 */
#include "panels/answers/AnswerPlan.h"

#include <map>
#include <set>

#include "panels/answers/Coordinate2D.h"
#include "platform/Collation.h"

namespace lexmoor {
namespace {

constexpr Vec2 kRowsArea{950, 750};
constexpr size_t kMostWordsInOneColumn = 4;
/// The gaps between letters and between the two columns, in cells.
constexpr float kLetterGap = 0.1f;
constexpr float kColumnGap = 0.6f;
constexpr float kCellShareOfRow = 0.9f;

constexpr Vec2 kCrosswordArea{1024, 900};
constexpr float kMaxCellSize = 172;
constexpr float kCellSpace = 5;

// `Rows` leans on length coming first: the last word of each column is then its longest, and gives
// the column's width.
bool ComesBefore(const Text& a, const Text& b) {
    return a.size() != b.size() ? a.size() < b.size() : CollatesBefore(a, b);
}

/// In cells.
float WidthOf(const Text& word) { return word.size() * (1 + kLetterGap) - kLetterGap; }

void AddRow(AnswerPlan& plan, const Text& word, float left, float y) {
    std::vector<size_t> places;
    for (const char16_t letter : word) {
        const float x = left + plan.cellSize * (0.5f + places.size() * (1 + kLetterGap));
        places.push_back(plan.cells.size());
        plan.cells.push_back({letter, {x, y}});
    }
    plan.words.Add(word, std::move(places));
}

std::vector<Coordinate2D> SquaresOf(const WordPuzzleItem& item) {
    std::vector<Coordinate2D> squares;
    for (Coordinate2D next{item.column, item.row}; squares.size() < item.puzzle.size();) {
        squares.push_back(next);
        next = item.direction == PuzzleDirection::Horizontal ? next.Right() : next.Top();
    }
    return squares;
}

// The word's own squares are in `taken` too, so they are left out of account. Squares that touch
// only at a corner do not count.
bool StandsAlone(const WordPuzzleItem& item, const std::set<Coordinate2D>& taken) {
    const std::vector<Coordinate2D> own = SquaresOf(item);
    for (const Coordinate2D square : own) {
        for (const Coordinate2D neighbour : {square.Left(), square.Right(), square.Top(), square.Bottom()}) {
            if (taken.contains(neighbour) && std::ranges::count(own, neighbour) == 0) return false;
        }
    }
    return true;
}

}  // namespace

AnswerPlan AnswerPlan::Rows(std::vector<Text> words) {
    AnswerPlan plan;
    plan.size = kRowsArea;
    if (words.empty()) return plan;
    std::ranges::stable_sort(words, ComesBefore);

    const bool hasTwoColumns = words.size() > kMostWordsInOneColumn;
    // Seven words make four rows, four words on the left and three on the right, with 750 / 5 =
    // 150 from row to row.
    const size_t rows = hasTwoColumns ? (words.size() + 1) / 2 : words.size();
    const float secondColumnStart = hasTwoColumns ? WidthOf(words[rows - 1]) + kColumnGap : 0;
    const float width = secondColumnStart + WidthOf(words.back());
    const float pitch = kRowsArea.y / (rows + 1);
    // If the columns' longest words have four and five letters, the width is 4.3 + 0.6 + 5.4 =
    // 10.3 cells. The area's width then allows about 92, less than the 135 that a pitch of 150
    // allows.
    plan.cellSize = std::min(kRowsArea.x / width, kCellShareOfRow * pitch);

    for (size_t i = 0; i < words.size(); ++i) {
        // One column centres each word; two are centred as a pair, and their words start flush left.
        const float fromMiddle = hasTwoColumns ? (i / rows) * secondColumnStart - width / 2 : -WidthOf(words[i]) / 2;
        AddRow(plan, words[i], kRowsArea.x / 2 + fromMiddle * plan.cellSize, -pitch * (i % rows + 1));
    }
    return plan;
}

AnswerPlan AnswerPlan::Crossword(const Varnel& level) {
    const auto fitting = [](float room, int count) { return (room - kCellSpace * (count - 1)) / std::max(count, 1); };
    AnswerPlan plan;
    // Five columns by four rows would have room for cells of 200, so the cap of 172 holds; ten by
    // eight come to 97.9, set by the width.
    plan.cellSize = std::min(
        {fitting(kCrosswordArea.x, level.columnLength), fitting(kCrosswordArea.y, level.rowLength), kMaxCellSize});
    const float pitch = plan.cellSize + kCellSpace;
    // There is one gap more than there are cells, which leaves a gap along both edges.
    plan.size = Vec2{level.columnLength, level.rowLength} * pitch + Vec2{kCellSpace, kCellSpace};

    const Vec2 firstCentre = Vec2{1, -1} * (kCellSpace + plan.cellSize / 2);
    std::map<Coordinate2D, size_t> levelCellDic;
    for (const WordPuzzleItem& item : level.PuzzleItems) {
        std::vector<size_t> places;
        for (const Coordinate2D square : SquaresOf(item)) {
            // A square met before keeps its cell, and the word is given that cell's index. This is
            // how crossing words come to share one.
            const auto [entry, isNew] = levelCellDic.try_emplace(square, plan.cells.size());
            const Vec2 centre = firstCentre + Vec2{square.x, -square.y} * pitch;
            if (isNew) plan.cells.push_back({item.puzzle[places.size()], centre});
            places.push_back(entry->second);
        }
        plan.words.Add(item.puzzle, std::move(places));
    }
    return plan;
}

void AnswerPlan::InitSpecialWord(TextView specialWord) {
    // The plan's words must be in capitals to be found; the case of `specialWord` itself only sets
    // how many cells are marked.
    const std::vector<size_t>* places = words.Find(ToUpper(specialWord));
    if (!places) return;
    for (int i = 0; i < SpecialCount(specialWord); ++i) cells[places->at(i)].isStar = true;
}

void AnswerPlan::DetectiveStarWord(const Varnel& level) {
    // All squares are gathered before a word is judged, as its neighbour may come later in the
    // level.
    std::set<Coordinate2D> taken;
    for (const WordPuzzleItem& item : level.PuzzleItems) {
        for (const Coordinate2D square : SquaresOf(item)) taken.insert(square);
    }
    for (const WordPuzzleItem& item : level.PuzzleItems) {
        if (!StandsAlone(item, taken)) continue;
        for (const size_t place : words.at(item.puzzle)) cells[place].isStar = true;
    }
}

// `CATs` gives 1 and `CAT` gives 3. A character that has no case counts as not a capital.
int AnswerPlan::SpecialCount(TextView word) {
    const auto count = std::ranges::count_if(word, [](char16_t letter) { return ToLower(letter) == letter; });
    return static_cast<int>(count > 0 ? count : std::ssize(word));
}

}  // namespace lexmoor
