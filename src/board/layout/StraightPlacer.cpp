/*
 * Tries every start cell and direction for a word, weighs each fit by how crowded its cells are,
 * and takes one of the lightest at random. Cells are blocked or shown first, then `Place` lays the
 * words, and `FillEmpty` turns the state into a record. `cells_` holds the keys and weights that
 * `Confirm` updates after each word, so earlier words steer later ones. `shown_` holds words laid
 * elsewhere; it counts in the check for blocked words, but not in the weighing.
 */
#include "board/layout/StraightPlacer.h"

#include <algorithm>

#include "platform/Log.h"

namespace lexmoor {
namespace {

constexpr std::array kSides{Point::EAST, Point::WEST, Point::NORTH, Point::SOUTH};
constexpr float kLetterWeight = 2;
constexpr float kNeighbourWeight = 1;
constexpr float kBorderWeight = 0.75f;
/// Diagonals are harder to spot, and so are favoured.
constexpr float kDiagonalFactor = 0.35f;
constexpr int kMostCrossings = 1;
/// A filler letter is drawn at random this often before the alphabet is tried in order.
constexpr int kRandomRedraws = 64;
/// How many other boards are tried for room for every word.
constexpr int kRetries = 16;

}  // namespace

StraightPlacer::StraightPlacer(GridSize size, Random& random, const BlockedWords& blocked)
    : size_(size), random_(random), cells_(size.CellCount()), blocked_(blocked), shown_(size.CellCount(), 0) {}

void StraightPlacer::Block(Point cell) { At(cell).key = kBarrier; }

void StraightPlacer::Show(const PutWay& way) {
    for (int i = 0; i < std::ssize(way.word); ++i) {
        if (size_.Contains(way.CellOf(i))) shown_[size_.IndexOf(way.CellOf(i))] = way.word[i];
    }
}

char16_t StraightPlacer::Shown(Point cell) const {
    if (const char16_t shown = shown_[size_.IndexOf(cell)]) return shown;
    const char16_t key = At(cell).key;
    return key == kBarrier ? 0 : key;
}

void StraightPlacer::Place(const std::vector<Text>& words) {
    const Random start = random_;
    // Taken after `Block`, so the copy still holds the barriers and each further attempt starts
    // with them.
    const std::vector<LayoutItem> empty = cells_;
    std::vector<Text> leftOut = PlaceAll(words);
    if (!leftOut.empty() && !blocked_.empty()) {
        // A place drawn again can crowd out a later word. When the words would all have found room otherwise, other
        // boards are tried for one on which they do.
        std::optional<LaidBoard<std::vector<LayoutItem>>> first{{cells_, placed_, leftOut}};
        const Random after = random_;
        random_ = start;
        cells_ = empty;
        placed_.clear();
        // With the guard off and the random state of the first attempt, this run tells how many
        // words fit when no place is refused for spelling a blocked word.
        guarded_ = false;
        PlaceAll(words);
        guarded_ = true;
        const size_t room = placed_.size();
        // The retries go on from where the first attempt stopped, so the measuring run has no
        // effect on later draws.
        random_ = after;
        LaidBoard best = MostPlaced(std::move(first), kRetries, room, [&] {
            cells_ = empty;
            placed_.clear();
            std::vector<Text> missed = PlaceAll(words);
            return LaidBoard<std::vector<LayoutItem>>{cells_, placed_, std::move(missed)};
        });
        // Cells and record must come from the same board, because `FillEmpty` copies the record
        // and then fills the cells without a key.
        cells_ = std::move(best.cells);
        placed_ = std::move(best.placed);
        leftOut = std::move(best.leftOut);
    }
    for (const Text& word : leftOut) LogError("没有任何摆放::{0}", word);
}

std::vector<Text> StraightPlacer::PlaceAll(const std::vector<Text>& words) {
    return PlaceEach(words, placed_, [this](const Text& word) { return TryPlace(word); });
}

bool StraightPlacer::TryPlace(const Text& word) {
    std::vector<Candidate> candidates = Candidates(word);
    while (!candidates.empty()) {
        const std::vector<Candidate> lightest = Lightest(candidates);
        const auto [start, direction, weight] = lightest[random_.IndexIn(lightest)];
        const PutWay way{word, start.x, start.y, direction, weight};
        if (!SpellsBlocked(way)) {
            Confirm(way);
            return true;
        }
        // Each refusal removes its candidate, so the loop ends even when every place is refused.
        std::erase_if(candidates, [&](const Candidate& c) { return c.start == start && c.direction == direction; });
    }
    return false;
}

std::vector<StraightPlacer::Candidate> StraightPlacer::Candidates(TextView word) const {
    std::vector<Candidate> candidates;
    for (int index = 0; index < size_.CellCount(); ++index) {
        const Point start = size_.PointAt(index);
        for (int direction = kFirstDirection; direction <= kLastDirection; ++direction) {
            if (const std::optional<float> weight = Weigh(word, start, direction)) {
                candidates.push_back({start, direction, *weight});
            }
        }
    }
    return candidates;
}

std::vector<StraightPlacer::Candidate> StraightPlacer::Lightest(const std::vector<Candidate>& candidates) {
    std::vector<Candidate> lightest;
    for (const Candidate& candidate : candidates) {
        if (!lightest.empty() && candidate.weight < lightest.front().weight) lightest.clear();
        if (lightest.empty() || candidate.weight == lightest.front().weight) lightest.push_back(candidate);
    }
    return lightest;
}

bool StraightPlacer::SpellsBlocked(const PutWay& way) const {
    if (!guarded_ || blocked_.empty()) return false;
    const auto letterOf = [&](Point cell) -> char16_t {
        for (int i = 0; i < std::ssize(way.word); ++i) {
            if (way.CellOf(i) == cell) return way.word[i];
        }
        return Shown(cell);
    };
    std::vector<std::vector<Point>> paths = WordPaths(placed_);
    // The word's own path joins those of the placed words, so that a run inside it counts as
    // inside a word.
    std::vector<Point>& own = paths.emplace_back();
    for (int i = 0; i < std::ssize(way.word); ++i) own.push_back(way.CellOf(i));
    const auto inside = [&](std::span<const Point> run) { return InsideAnyPath(run, paths); };
    // Cells that already have a key keep their letter, so a new spelling has to pass through a
    // cell that is still free.
    return std::ranges::any_of(
        own, [&](Point cell) { return !At(cell).key && blocked_.SpelledThrough(size_, cell, letterOf, inside); });
}

std::optional<float> StraightPlacer::Weigh(TextView word, Point start, int direction) const {
    const Point step = Point::Dirs[direction];
    // When both ends lie inside the rectangle, so do the cells between them. The empty word is
    // ruled out first, as its end would lie one step before the start.
    if (word.empty() || !size_.Contains(start + step * (std::ssize(word) - 1))) return std::nullopt;

    float score = 0;
    int crossings = 0;
    Point cell = start;
    for (const char16_t letter : word) {
        const char16_t key = At(cell).key;
        // A blocked cell fails here too, as its key is not the letter. One shared letter passes; a
        // second makes `crossings` 2 and refuses the place.
        if (key && (key != letter || ++crossings > kMostCrossings)) return std::nullopt;
        score += CrowdingAt(cell);
        cell = cell + step;
    }
    // From the corner of an empty 5 by 5 grid, three letters score 1.5 + 0.75 + 0.75 = 3 along the
    // edge, but (1.5 + 0 + 0) * 0.35 = 0.525 on the diagonal.
    return IsDiagonal(direction) ? score * kDiagonalFactor : score;
}

float StraightPlacer::CrowdingAt(Point cell) const {
    // Directly above a middle letter of a lone horizontal word, away from the edges: 1 of its own,
    // 4 from that letter (2, plus 1 from each neighbour in the word) and 1 from each side make 7.
    float crowding = At(cell).weight;
    for (const Point side : kSides) crowding += size_.Contains(cell + side) ? At(cell + side).weight : kBorderWeight;
    return crowding;
}

void StraightPlacer::Confirm(const PutWay& way) {
    placed_.Add(way.word, way);
    for (int i = 0; i < std::ssize(way.word); ++i) {
        const Point cell = way.CellOf(i);
        At(cell).key = way.word[i];
        At(cell).weight += kLetterWeight;
        for (const Point side : kSides) {
            if (size_.Contains(cell + side)) At(cell + side).weight += kNeighbourWeight;
        }
    }
}

LayoutRecord StraightPlacer::FillEmpty(TextView alphabet) {
    LayoutRecord record = placed_;
    // What the board shows so far: the words, and the fillers drawn until now.
    std::vector<char16_t> board(size_.CellCount());
    for (int index = 0; index < size_.CellCount(); ++index) board[index] = Shown(size_.PointAt(index));
    const auto letterAt = [&](Point cell) { return board[size_.IndexOf(cell)]; };
    // A run through a filler never lies inside a word.
    const auto insideNoWord = [](std::span<const Point>) { return false; };

    int fillers = 0;
    for (int index = 0; index < size_.CellCount(); ++index) {
        const char16_t key = cells_[index].key;
        if (key && key != kBarrier) continue;
        const Point cell = size_.PointAt(index);
        // A barrier keeps its key as the letter and takes no draw. For a free cell the alphabet
        // must hold at least one letter.
        char16_t letter = key ? key : alphabet[random_.IndexIn(alphabet)];
        // A barrier, or a filler under a shown word, is never read.
        if (!key && !shown_[index]) {
            // Leaves the tried letter on `board`, so the chosen one has to be written back after
            // the last trial.
            const auto spells = [&](char16_t tried) {
                board[index] = tried;
                return blocked_.SpelledThrough(size_, cell, letterAt, insideNoWord).has_value();
            };
            for (int draw = 0; draw < kRandomRedraws && spells(letter); ++draw) {
                letter = alphabet[random_.IndexIn(alphabet)];
            }
            // When the redraws run out, the last letter drawn is still untested, so it is tested
            // here. If the whole alphabet spells something, the drawn letter stays.
            if (spells(letter)) {
                const auto clean = std::ranges::find_if_not(alphabet, spells);
                if (clean != alphabet.end()) letter = *clean;
            }
            board[index] = letter;
        }
        AddFiller(record, fillers++, letter, cell);
    }
    return record;
}

}  // namespace lexmoor
