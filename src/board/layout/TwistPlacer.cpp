/*
 * Lays words letter by letter through adjoining cells, then puts a letter in the cells left free.
 * Place lists the neighbours that each letter needs, has TryPlace walk every word, and lays them
 * all again under guard if the board spells a blocked word. Cells are chosen by what UpdateLayout
 * records: the room and letters round each cell in Layout, and the neighbours still pending in
 * LetterCount. FillEmpty reads the cells that Place leaves free, so it comes last, after any Show
 * whose letters the fillers must respect.
 */
#include "board/layout/TwistPlacer.h"

#include <algorithm>
#include <set>

#include "platform/Log.h"

namespace lexmoor {
namespace {

/// A letter shares a cell only while it needs fewer neighbours than the cell has room. Counting the room twice lets
/// words share letters more readily, which the small grids rely on.
constexpr int kRoomFactor = 2;
/// A filler letter is drawn at random this often before the alphabet is tried in order.
constexpr int kRandomRedraws = 64;
/// How many other boards are tried for room for every word.
constexpr int kRetries = 16;

void RemoveOne(std::vector<Letter>& letters, const Letter& letter) {
    const auto found = std::ranges::find(letters, letter);
    if (found != letters.end()) letters.erase(found);
}

}  // namespace

TwistPlacer::TwistPlacer(GridSize size, Random& random, const BlockedWords& blocked)
    : size_(size), random_(random), blocked_(blocked), shown_(size.CellCount(), 0) {
    for (int index = 0; index < size.CellCount(); ++index) {
        Grid& cell = Layout.emplace_back(size.PointAt(index), size);
        cell.Empty *= kRoomFactor;
    }
}

void TwistPlacer::Place(const std::vector<Text>& words) {
    // random_ refers to the caller's generator, so its state is copied here, as are the untouched
    // cells, for a second laying. The pending lists are copied after AnalysisWord has filled them
    // and before PlaceAll eats them away.
    const Random start = random_;
    const std::vector<Grid> empty = Layout;
    AnalysisWord(words);
    const std::map<Letter, std::vector<Letter>> pending = LetterCount;
    std::vector<Text> leftOut = PlaceAll(words);
    // Words share cells and give way to one another, so a letter that seems to spell a blocked word may not in the
    // end. Only when the words do, they are laid again from the same start, each letter kept off such cells; and
    // when that crowds out a word, other boards are tried for one with as many.
    if (!blocked_.empty() && blocked_.SpelledOn(placed_, size_)) {
        const size_t room = placed_.size();
        // Rewound once, outside the tries: the first guarded try starts from the same state as the
        // unguarded board, and each later one goes on from where the last stopped, so it can turn
        // out differently.
        random_ = start;
        guarded_ = true;
        LaidBoard best = MostPlaced<std::vector<Grid>>(std::nullopt, kRetries + 1, room, [&] {
            Layout = empty;
            LetterCount = pending;
            placed_.clear();
            std::vector<Text> missed = PlaceAll(words);
            return LaidBoard<std::vector<Grid>>{Layout, placed_, std::move(missed)};
        });
        Layout = std::move(best.cells);
        placed_ = std::move(best.placed);
        leftOut = std::move(best.leftOut);
    }
    for (const Text& word : leftOut) LogError("{0}", word);
}

std::vector<Text> TwistPlacer::PlaceAll(const std::vector<Text>& words) {
    return PlaceEach(words, placed_, [this](const Text& word) { return TryPlace(word); });
}

// A letter is keyed by character, word and index, so a character that occurs twice in a word has
// two lists. For CAT, C gets A, A gets C and T, and T gets A.
void TwistPlacer::AnalysisWord(const std::vector<Text>& words) {
    for (const Text& word : words) {
        for (int k = 0; k < std::ssize(word); ++k) {
            std::vector<Letter>& pending = Pending({word[k], word, k});
            if (k > 0) pending.push_back({word[k - 1], word, k - 1});
            if (k + 1 < std::ssize(word)) pending.push_back({word[k + 1], word, k + 1});
        }
    }
}

// A word enters placed_ only when its last letter has a cell. On failure the cells of its path are
// released, but the Around lists and the pending lists keep what UpdateLayout did to them.
bool TwistPlacer::TryPlace(const Text& word) {
    PutWay way(word);
    for (int j = 0; j < std::ssize(word); ++j) {
        const Letter letter{word[j], word, j};
        const std::optional<Point> cell = j == 0 ? StartCell(letter, way) : FollowCell(letter, way);
        if (!cell) {
            for (const Point taken : way.path) At(taken).Release();
            return false;
        }
        // Sharing is settled before the cell takes the letter; afterwards the letter would be
        // compared with itself and would match.
        UpdateLayout(way, letter, *cell, CanShare(letter, At(*cell)));
    }
    placed_.Add(word, std::move(way));
    return true;
}

// Room must exceed need, not just equal it. A middle letter of a word listed once begins with two
// pending neighbours and so needs an Empty of at least 3, while an end letter needs 2.
bool TwistPlacer::CanShare(const Letter& letter, const Grid& cell) const {
    if (!cell.letter() || !letter.CanShareCellWith(*cell.letter())) return false;
    const auto pending = LetterCount.find(letter);
    const int needed = pending == LetterCount.end() ? 0 : static_cast<int>(pending->second.size());
    return needed < cell.Empty;
}

bool TwistPlacer::MayTake(const Letter& letter, const Grid& cell) const {
    return !cell.letter() || letter.CanShareCellWith(*cell.letter());
}

std::optional<Point> TwistPlacer::StartCell(const Letter& letter, const PutWay& way) {
    std::vector<Point> candidates;
    for (const Grid& cell : Layout) {
        if (CanShare(letter, cell)) return cell.point;
        if (MayTake(letter, cell)) candidates.push_back(cell.point);
    }
    return Choose(letter, std::move(candidates), way);
}

std::optional<Point> TwistPlacer::FollowCell(const Letter& letter, const PutWay& way) {
    std::vector<Point> candidates;
    for (const Point step : Point::Dirs) {
        const Point point = way.path.back() + step;
        if (!size_.Contains(point)) continue;
        // A cell that this word already uses fails both tests, since the owner is the same and the
        // index differs, so the path cannot cross itself.
        if (CanShare(letter, At(point))) return point;
        if (MayTake(letter, At(point))) candidates.push_back(point);
    }
    return Choose(letter, std::move(candidates), way);
}

std::optional<Point> TwistPlacer::Choose(const Letter& letter, std::vector<Point> candidates, const PutWay& way) {
    while (true) {
        const std::optional<Point> chosen = ComparePriority(letter, candidates);
        // A letter that shares a cell changes nothing that the board shows.
        if (!chosen || !guarded_ || At(*chosen).letter()) return chosen;

        // The tried cell is joined to the unfinished path, so that a run inside the word being
        // laid is recognised just like one inside a placed word.
        std::vector<std::vector<Point>> paths = WordPaths(placed_);
        paths.push_back(way.path);
        paths.back().push_back(*chosen);
        const auto letterAt = [&](Point cell) { return cell == *chosen ? letter.c : Shown(cell); };
        const auto inside = [&](std::span<const Point> run) { return InsideAnyPath(run, paths); };
        if (!blocked_.SpelledThrough(size_, *chosen, letterAt, inside)) return chosen;
        // Each refusal shortens the list, so the loop ends at the latest when ComparePriority gets
        // no candidates.
        std::erase(candidates, *chosen);
    }
}

char16_t TwistPlacer::Shown(Point cell) const {
    if (const char16_t shown = shown_[size_.IndexOf(cell)]) return shown;
    const std::optional<Letter>& letter = Layout[size_.IndexOf(cell)].letter();
    return letter ? letter->c : 0;
}

void TwistPlacer::Show(const PutWay& way) {
    for (size_t i = 0; i < way.path.size() && i < way.chars.size(); ++i) {
        if (size_.Contains(way.path[i])) shown_[size_.IndexOf(way.path[i])] = way.chars[i];
    }
}

std::optional<Point> TwistPlacer::ComparePriority(const Letter& letter, const std::vector<Point>& candidates) {
    const std::vector<Letter>& pending = Pending(letter);
    const auto neighbours = [&](Point point) {
        const std::set<Letter> around(At(point).Around.begin(), At(point).Around.end());
        return std::ranges::count_if(around, [&](const Letter& near) { return std::ranges::count(pending, near) > 0; });
    };

    std::vector<Point> best;
    std::pair<long, int> bestScore{-1, 0};
    for (const Point point : candidates) {
        // Needed neighbours count first and room breaks the tie: (1, 4) beats (0, 16), and (1, 6)
        // beats both. Equal best scores are settled by a random draw.
        const std::pair<long, int> score{neighbours(point), At(point).Empty};
        if (score > bestScore) {
            best.clear();
            bestScore = score;
        }
        if (score == bestScore) best.push_back(point);
    }
    if (best.empty()) return std::nullopt;
    return best[random_.IndexIn(best)];
}

void TwistPlacer::UpdateLayout(PutWay& way, const Letter& letter, Point cell, bool isShared) {
    way.path.push_back(cell);
    way.chars.push_back(letter.c);
    At(cell).Take(letter);

    // The cells round a shared cell have already counted a letter there; counting again would use
    // up their room twice.
    if (!isShared) {
        for (const Point step : Point::Dirs) {
            const Point point = cell + step;
            if (!size_.Contains(point)) continue;
            Grid& near = At(point);
            near.Around.push_back(letter);
            --near.Empty;
            if (near.letter()) RemoveOne(Pending(*near.letter()), letter);
        }
    }
    // The other direction: letters already near the cell are struck off this letter's own list.
    for (const Letter& near : At(cell).Around) RemoveOne(Pending(letter), near);
}

LayoutRecord TwistPlacer::FillEmpty(TextView alphabet) {
    LayoutRecord record = placed_;
    PutWay filler(Text{});
    // A run through a filler never lies inside a word.
    const auto insideNoWord = [](std::span<const Point>) { return false; };
    for (Grid& cell : Layout) {
        if (cell.letter()) continue;
        char16_t c = alphabet[random_.IndexIn(alphabet)];
        // A filler under a shown word is never read.
        if (!shown_[size_.IndexOf(cell.point)]) {
            const auto spells = [&](char16_t tried) {
                const auto letterAt = [&](Point at) { return at == cell.point ? tried : Shown(at); };
                return blocked_.SpelledThrough(size_, cell.point, letterAt, insideNoWord).has_value();
            };
            for (int draw = 0; draw < kRandomRedraws && spells(c); ++draw) c = alphabet[random_.IndexIn(alphabet)];
            // Still true only if the redraws ran out. When every letter of the alphabet spells
            // something, the last draw stays, so the cell gets a letter in any case.
            if (spells(c)) {
                const auto clean = std::ranges::find_if_not(alphabet, spells);
                if (clean != alphabet.end()) c = *clean;
            }
        }
        // Taken at once, so that the checks for later cells see this letter through Shown.
        cell.Take({c, Text{}, -1});
        filler.path.push_back(cell.point);
        filler.chars.push_back(c);
    }
    record.Add(u"Empty", std::move(filler));
    return record;
}

}  // namespace lexmoor
