#include "board/layout/LayoutRecord.h"

#include <algorithm>

#include "board/PointText.h"

namespace lexmoor {
namespace {

std::optional<PutWay> ReadWay(const std::vector<Text>& fields) {
    if (fields.size() != 5) return std::nullopt;
    const std::optional<Point> start = ReadPoint(fields[2], fields[3]);
    const std::optional<int> dir = ParseInt(fields[4]);
    if (!start || !dir || *dir < kNoDirection || *dir > kLastDirection) return std::nullopt;
    return PutWay(fields[1], start->x, start->y, *dir, PutWay::kUnscored);
}

}  // namespace

void AddFiller(LayoutRecord& record, int number, char16_t letter, Point cell) {
    record.Add(u"Empty_" + ToText(number), {Text(1, letter), cell.x, cell.y, kNoDirection, PutWay::kUnscored});
}

bool IsWholeStraightBoard(const LayoutRecord& record, GridSize size) {
    Text letters(size.CellCount(), 0);
    bool fillersHaveBegun = false;
    for (const auto& [key, way] : record) {
        const bool isFiller = way.dir == kNoDirection;
        if (isFiller ? way.word.size() != 1 : fillersHaveBegun) return false;
        fillersHaveBegun = isFiller;

        for (int i = 0; i < std::ssize(way.word); ++i) {
            if (!size.Contains(way.CellOf(i))) return false;
            char16_t& letter = letters[size.IndexOf(way.CellOf(i))];
            if (!letter) letter = way.word[i];
            if (!isFiller && letter != way.word[i]) return false;
        }
    }
    return letters.find(u'\0') == Text::npos;
}

Text WriteStraightLayout(const LayoutRecord& record) {
    std::vector<Text> entries;
    for (const auto& [key, way] : record) {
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
        const bool keyFits = way->dir == kNoDirection ? !isTarget : isTarget && key == way->word;
        if (!keyFits || !record.Add(key, *way)) return std::nullopt;
    }
    if (!IsWholeStraightBoard(record, size)) return std::nullopt;
    return record;
}

}  // namespace lexmoor
