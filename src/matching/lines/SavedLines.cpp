/*
 * Turns word colours and swiped paths into flat text and parses them back. The separators are not
 * escaped, so a word that contains one would not be read back as written.
 */
#include "matching/lines/SavedLines.h"

#include "board/PointText.h"
#include "matching/lines/LineColor.h"

namespace lexmoor {

Text WriteWordColors(const OrderedMap<Text, int>& colors) {
    std::vector<Text> pairs;
    for (const auto& [word, index] : colors) pairs.push_back(word + u',' + ToText(index));
    return Join(pairs, u";");
}

OrderedMap<Text, int> ReadWordColors(TextView text) {
    OrderedMap<Text, int> colors;
    for (const Text& pair : Split(text, u';')) {
        const std::vector<Text> fields = Split(pair, u',');
        // "CAT,3" gives the index 3, while "CAT" or "CAT,3,4" leaves it empty and the pair is
        // dropped.
        const std::optional<int> index = fields.size() == 2 ? ParseInt(fields[1]) : std::nullopt;
        if (index && LineColor::IsIndex(*index)) colors.Add(fields[0], *index);
    }
    return colors;
}

// The closing '#' lets the caller append one word's path straight after another's.
Text WriteWordPath(const Text& word, const std::vector<Point>& path) { return word + u':' + WritePoints(path) + u'#'; }

OrderedMap<Text, std::vector<Point>> ReadWordPaths(TextView text) {
    OrderedMap<Text, std::vector<Point>> paths;
    for (const Text& entry : Split(text, u'#')) {
        const std::vector<Text> fields = Split(entry, u':');
        if (fields.size() != 2) continue;
        std::vector<Point> path = ReadPoints(fields[1]);
        // A path has one cell for each letter, so "CAT" is kept only with three points.
        if (path.size() == fields[0].size()) paths.Add(fields[0], std::move(path));
    }
    return paths;
}

}  // namespace lexmoor
