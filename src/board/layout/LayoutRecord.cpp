/*
 * Checks boards and turns them into saved text and back, in one form for straight-line boards and
 * another for Twist. A reader gives up at the first entry that does not fit, then passes the
 * finished record to the whole-board check of its kind, so a damaged save yields nothing rather
 * than part of a board. Both checks walk the entries in record order and lay their letters on a
 * BoardCover, which notices letters that clash and cells left bare.
 */
#include "board/layout/LayoutRecord.h"

#include <algorithm>
#include <set>

#include "board/PointText.h"

namespace lexmoor {
namespace {

std::optional<PutWay> ReadWay(const std::vector<Text>& fields) {
    if (fields.size() != 5) return std::nullopt;
    const std::optional<Point> start = ReadPoint(fields[2], fields[3]);
    const std::optional<int> dir = ParseInt(fields[4]);
    // CellOf uses the direction as an index into the nine steps of Dirs, so one out of range must
    // not get through.
    if (!start || !dir || *dir < kNoDirection || *dir > kLastDirection) return std::nullopt;
    return PutWay(fields[1], start->x, start->y, *dir, PutWay::kUnscored);
}

/// The letters that a board's entries lay on its cells. The first to reach a cell decides it.
class BoardCover {
public:
    explicit BoardCover(GridSize size) : size_(size), letters_(size.CellCount(), 0) {}

    /// False when the cell is off the grid, or a word's letter disagrees with what lies there.
    bool Lay(Point cell, char16_t letter, bool isFiller) {
        if (!size_.Contains(cell)) return false;
        char16_t& laid = letters_[size_.IndexOf(cell)];
        if (!laid) laid = letter;
        // A filler over a taken cell is accepted and changes nothing, but a word must find its own
        // letter there: an A laid over a B fails.
        return isFiller || laid == letter;
    }
    bool IsWhole() const { return letters_.find(u'\0') == Text::npos; }

private:
    GridSize size_;
    // Row by row, with 0 for a cell that no entry has reached.
    Text letters_;
};

// Diagonal steps count and a cell is not its own neighbour: (1,1) and (2,2) pass, (1,1) and (3,1)
// do not.
bool AreNeighbours(Point a, Point b) { return a != b && std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

bool IsSnake(const std::vector<Point>& path) {
    for (size_t i = 1; i < path.size(); ++i) {
        if (!AreNeighbours(path[i - 1], path[i])) return false;
    }
    // The set drops repeated cells, so equal sizes mean that the path never crosses itself at a
    // cell.
    return std::set<Point>(path.begin(), path.end()).size() == path.size();
}

/// "A,1,2;B,2,2": nothing unless every item is one letter and two numbers.
std::optional<PutWay> ReadTwistWay(const Text& word, TextView items) {
    PutWay way(word);
    way.weight = PutWay::kUnscored;
    // An entry without cells passes here. If it names a word, IsWholeTwistBoard refuses it, as its
    // letters cannot match.
    if (items.empty()) return way;
    for (const Text& item : Split(items, u';')) {
        const std::vector<Text> fields = Split(item, u',');
        if (fields.size() != 3 || fields[0].size() != 1) return std::nullopt;
        const std::optional<Point> cell = ReadPoint(fields[1], fields[2]);
        if (!cell) return std::nullopt;
        way.path.push_back(*cell);
        way.chars.push_back(fields[0].front());
    }
    return way;
}

}  // namespace

void AddFiller(LayoutRecord& record, int number, char16_t letter, Point cell) {
    // The number makes the key, so each filler of a board needs its own.
    record.Add(u"Empty_" + ToText(number), {Text(1, letter), cell.x, cell.y, kNoDirection, PutWay::kUnscored});
}

bool IsWholeStraightBoard(const LayoutRecord& record, GridSize size) {
    BoardCover cover(size);
    bool fillersHaveBegun = false;
    for (const auto& [key, way] : record) {
        const bool isFiller = way.dir == kNoDirection;
        // A word may not follow a filler: the first entry to reach a cell decides it, so the
        // filler's letter could take the place of the word's.
        if (isFiller ? way.word.size() != 1 : fillersHaveBegun) return false;
        fillersHaveBegun = isFiller;

        for (int i = 0; i < std::ssize(way.word); ++i) {
            // A filler has direction 0, whose step is zero, so its one letter lies on its start
            // cell.
            if (!cover.Lay(way.CellOf(i), way.word[i], isFiller)) return false;
        }
    }
    return cover.IsWhole();
}

Text WriteStraightLayout(const LayoutRecord& record) {
    std::vector<Text> entries;
    for (const auto& [key, way] : record) {
        // CAT laid eastwards from (2,0) becomes "CAT,CAT,2,0,1", because a word is its own key.
        entries.push_back(Join({key, way.word, ToText(way.x), ToText(way.y), ToText(way.dir)}, u","));
    }
    return Join(entries, u";");
}

std::optional<LayoutRecord> ReadStraightLayout(TextView text, GridSize size, const std::vector<Text>& words) {
    LayoutRecord record;
    for (const Text& entry : Split(text, u';')) {
        const std::vector<Text> fields = Split(entry, u',');
        const std::optional<PutWay> way = ReadWay(fields);
        if (!way) return std::nullopt;

        const Text& key = fields.front();
        const bool isTarget = std::ranges::find(words, key) != words.end();
        // A word must be stored under itself and be one of the level's, and a filler may not take
        // the key of such a word.
        const bool keyFits = way->dir == kNoDirection ? !isTarget : isTarget && key == way->word;
        if (!keyFits || !record.Add(key, *way)) return std::nullopt;
    }
    // Level words that the text lacks are no reason to refuse it, since a board may have been laid
    // without room for them all.
    if (!IsWholeStraightBoard(record, size)) return std::nullopt;
    return record;
}

bool IsWholeTwistBoard(const LayoutRecord& record, GridSize size) {
    BoardCover cover(size);
    bool fillersHaveBegun = false;
    for (const auto& [key, way] : record) {
        const bool isFiller = way.word.empty();
        // Twist keeps its fillers in one entry, so nothing at all may follow it. The equal sizes
        // let the loop below index both lists.
        if (fillersHaveBegun || way.path.size() != way.chars.size()) return false;
        if (!isFiller && (way.chars != way.word || !IsSnake(way.path))) return false;
        fillersHaveBegun = isFiller;

        for (size_t i = 0; i < way.path.size(); ++i) {
            if (!cover.Lay(way.path[i], way.chars[i], isFiller)) return false;
        }
    }
    return cover.IsWhole();
}

Text WriteTwistLayout(const LayoutRecord& record) {
    std::vector<Text> entries;
    for (const auto& [key, way] : record) {
        if (way.path.empty()) continue;
        std::vector<Text> items;
        for (size_t i = 0; i < way.path.size(); ++i) {
            items.push_back(Join({Text(1, way.chars[i]), ToText(way.path[i].x), ToText(way.path[i].y)}, u","));
        }
        // AB on the cells (0,0) and (1,0) becomes "AB:A,0,0;B,1,0"; the fillers' entry begins with
        // the colon.
        entries.push_back(way.word + u':' + Join(items, u";"));
    }
    return Join(entries, u"#");
}

std::optional<LayoutRecord> ReadTwistLayout(TextView text, GridSize size, const std::vector<Text>& words) {
    LayoutRecord record;
    for (const Text& entry : Split(text, u'#')) {
        const std::vector<Text> fields = Split(entry, u':');
        if (fields.size() != 2) return std::nullopt;
        const Text& word = fields[0];
        const std::optional<PutWay> way = ReadTwistWay(word, fields[1]);
        const bool isKnown = word.empty() || std::ranges::find(words, word) != words.end();
        if (!way || !isKnown || !record.Add(word, *way)) return std::nullopt;
    }
    if (!IsWholeTwistBoard(record, size)) return std::nullopt;
    return record;
}

}  // namespace lexmoor
