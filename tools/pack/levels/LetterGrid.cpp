/*
 * Builds a grid by trial: sizes are walked from small to large, and on each one an attempt lays
 * the answers, fills the cells left over and then tests the finished grid as a whole. Placing,
 * counting and finding the answers' paths all read the grid through ForEachRay. Apart from the
 * redrawn fillers, chance comes from the caller's dice, so a failed attempt moves them on and the
 * next starts from later draws. The same dice and order of calls are therefore needed to get the
 * same grid again.
 */
#include "pack/levels/LetterGrid.h"

#include <algorithm>
#include <limits>

#include "pack/levels/BoardFit.h"

namespace lexmoor::pack {
namespace {

constexpr int kSmallestSide = 4;
constexpr int kLargestSide = 12;
constexpr int kTriesPerSize = 12;
constexpr int kFullestPercent = 80;
// Marks a cell as free for Place and still to be drawn for Fill, so no answer may contain it.
constexpr char16_t kEmpty = u' ';
/// Roughly as often as in English words, so that the answers do not stand out from the fillers.
constexpr WordView kFillers = u"AAAAAABBCCCDDDEEEEEEEEFFGGHHHIIIIIJKLLLLMMNNNNOOOOOPPRRRRRSSSSTTTTTUUUVWWXYYZ";

struct Step {
    int dx, dy;
};
// The order matters, because callers use only the first so many entries: with 3 directions, words
// run right, down and down-right. y grows downwards.
constexpr Step kSteps[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 0}, {0, -1}, {-1, 1}, {-1, -1}};

struct Ray {
    int x, y, direction;

    int X(int along) const { return x + along * kSteps[direction].dx; }
    int Y(int along) const { return y + along * kSteps[direction].dy; }
};

/// Calls `visit(ray, letters)` for every cell and direction, with the letters from that cell to the grid's edge.
template <class Visit>
void ForEachRay(const LetterGrid& grid, int directions, const Visit& visit) {
    const int rows = static_cast<int>(grid.size());
    // The width is taken from the first row, so the grid needs at least one row and rows of equal
    // length.
    const int columns = static_cast<int>(grid[0].size());
    // One buffer serves every ray, so a visitor must copy any letters it wants to keep after its
    // call.
    Word letters;
    for (int cell = 0; cell < rows * columns; ++cell) {
        for (Ray ray{cell % columns, cell / columns, 0}; ray.direction < directions; ++ray.direction) {
            letters.clear();
            for (int i = 0; ray.X(i) >= 0 && ray.X(i) < columns && ray.Y(i) >= 0 && ray.Y(i) < rows; ++i) {
                letters += grid[ray.Y(i)][ray.X(i)];
            }
            visit(ray, letters);
        }
    }
}

/// Prefers a crossing, and a direction that few words have taken yet.
bool Place(LetterGrid& grid, const Word& word, std::vector<int>& directionUses, Dice& dice) {
    std::optional<Ray> best;
    int lowest = std::numeric_limits<int>::max();
    ForEachRay(grid, static_cast<int>(directionUses.size()), [&](const Ray& ray, const Word& letters) {
        if (letters.size() < word.size()) return;
        int shared = 0;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // A word may only cover free cells or cells that already hold the same letter.
            if (letters[i] != kEmpty && letters[i] != word[i]) return;
            shared += letters[i] != kEmpty;
        }
        // Sharing more could lay it along another word.
        if (shared > 1) return;
        // The lowest cost wins. A direction taken twice, with one crossing, costs 60 - 25 = 35
        // plus the draw; an unused one without a crossing costs just the draw. Chance can thus
        // outweigh both preferences.
        const int cost = 30 * directionUses[ray.direction] - 25 * shared + dice.Below(100);
        if (cost < lowest) best = ray;
        lowest = std::min(lowest, cost);
    });
    if (!best) return false;
    // Written only after the walk, since the rays are read from this same grid.
    for (int i = 0; i < std::ssize(word); ++i) grid[best->Y(i)][best->X(i)] = word[i];
    ++directionUses[best->direction];
    return true;
}

/// The answers' cells, where each lies on the grid.
std::vector<std::vector<Point>> AnswerPaths(const LetterGrid& grid, const Words& answers) {
    // A path is added for each ray that reads an answer, so a palindrome gives one from either
    // end.
    std::vector<std::vector<Point>> paths;
    ForEachRay(grid, std::size(kSteps), [&](const Ray& ray, const Word& letters) {
        for (const Word& answer : answers) {
            if (!letters.starts_with(answer)) continue;
            std::vector<Point>& path = paths.emplace_back();
            for (int i = 0; i < std::ssize(answer); ++i) path.push_back({ray.X(i), ray.Y(i)});
        }
    });
    return paths;
}

GridSize SizeOf(const LetterGrid& grid) { return {static_cast<int>(grid[0].size()), static_cast<int>(grid.size())}; }

/// The fillers, row by row. One that would spell a blocked word is drawn again, with dice of its own, so that the
/// grids that spell none come out as they always have.
void Fill(LetterGrid& grid, const BlockedWords& blocked, Dice& dice) {
    const GridSize size = SizeOf(grid);
    // Cells not drawn yet read as u'\0', so that only letters already in place can spell a word.
    const auto letterAt = [&](Point cell) { return grid[cell.y][cell.x] == kEmpty ? u'\0' : grid[cell.y][cell.x]; };
    // A run through a filler never lies inside an answer.
    const auto insideNoAnswer = [](std::span<const Point>) { return false; };
    Dice redraws("fillers");
    for (int index = 0; index < size.CellCount(); ++index) {
        const Point cell = size.PointAt(index);
        char16_t& letter = grid[cell.y][cell.x];
        if (letter != kEmpty) continue;
        letter = kFillers[dice.Below(kFillers.size())];
        // The letter of the hundredth redraw is kept untested. Attempt scans the finished grid,
        // which catches a word that is still there.
        for (int draw = 0; draw < 100 && blocked.SpelledThrough(size, cell, letterAt, insideNoAnswer); ++draw) {
            letter = kFillers[redraws.Below(kFillers.size())];
        }
    }
}

// The grid comes by value, so a failed attempt leaves the caller's empty one untouched for the
// next try.
std::optional<LetterGrid> Attempt(LetterGrid grid, const GridOrder& order, const BlockedWords& blocked, Dice& dice) {
    std::vector<int> directionUses(order.directions);
    for (const Word& word : order.answers) {
        if (!Place(grid, word, directionUses, dice)) return std::nullopt;
    }
    Fill(grid, blocked, dice);
    const auto allOccur = [&](const Words& words, int times) {
        return std::ranges::all_of(words, [&](const Word& word) { return CountOccurrences(grid, word) == times; });
    };
    // Fillers and crossings can spell an answer a second time or an absent word by chance, so this
    // can only be judged once every cell is filled.
    const bool sound = allOccur(order.answers, 1) && allOccur(order.absent, 0);
    // The answers themselves may still spell one between them.
    return sound && !SpelledBlockedWord(grid, order.answers, blocked) ? std::optional(grid) : std::nullopt;
}

}  // namespace

std::optional<LetterGrid> MakeLetterGrid(const GridOrder& order, const BlockedWords& blocked, Dice& dice) {
    GridOrder longestFirst = order;
    // Long words have the fewest rays that fit, so they go first while the grid is empty. Equal
    // lengths keep the order they were given in.
    std::ranges::stable_sort(longestFirst.answers, std::greater(), &Word::size);
    const int letters = static_cast<int>(CountLetters(order.answers));
    // Throws std::out_of_range when there are no answers. With an answer of more than twelve
    // letters the loop below never runs, and the result is empty.
    const int longest = static_cast<int>(longestFirst.answers.at(0).size());

    for (int columns = std::max(kSmallestSide, longest); columns <= kLargestSide; ++columns) {
        for (int rows = std::max(kSmallestSide, columns - 1); rows <= columns; ++rows) {
            // Skips sizes that would leave too few fillers: 14 letters on 4 by 4 give 1400 > 80 *
            // 16 = 1280, while 5 columns by 4 rows allow 1600.
            if (100 * letters > kFullestPercent * rows * columns) continue;
            const LetterGrid empty(rows, Word(columns, kEmpty));
            for (int attempt = 0; attempt < kTriesPerSize; ++attempt) {
                if (auto grid = Attempt(empty, longestFirst, blocked, dice)) return grid;
            }
        }
    }
    return std::nullopt;
}

int CountOccurrences(const LetterGrid& grid, const Word& word) {
    int count = 0;
    ForEachRay(grid, std::size(kSteps), [&](const Ray&, const Word& letters) { count += letters.starts_with(word); });
    // A palindrome matches from both of its ends: LEVEL lying there once is counted twice, and 2 /
    // 2 = 1.
    return std::equal(word.begin(), word.end(), word.rbegin()) ? count / 2 : count;
}

std::optional<Word> SpelledBlockedWord(const LetterGrid& grid, const Words& answers, const BlockedWords& blocked) {
    // SizeOf and ForEachRay both read grid[0], so an empty grid has to leave here.
    if (grid.empty() || grid[0].empty()) return std::nullopt;
    const GridSize size = SizeOf(grid);
    const std::vector<std::vector<Point>> paths = AnswerPaths(grid, answers);
    const auto letterAt = [&](Point cell) { return grid[cell.y][cell.x]; };
    const auto inside = [&](std::span<const Point> run) { return InsideAnyPath(run, paths); };
    for (int index = 0; index < size.CellCount(); ++index) {
        if (auto word = blocked.SpelledThrough(size, size.PointAt(index), letterAt, inside)) return word;
    }
    return std::nullopt;
}

}  // namespace lexmoor::pack
