/*
 * Turns lists of cells into saved text and back. Reading drops an unfit piece and keeps the rest,
 * so a list can come back shorter than its text.
 */
#include "board/PointText.h"

namespace lexmoor {

Text WritePoints(const std::vector<Point>& points) {
    std::vector<Text> pieces;
    for (const Point point : points) pieces.push_back(ToText(point.x) + u',' + ToText(point.y));
    return Join(pieces, u";");
}

std::vector<Point> ReadPoints(TextView text) {
    std::vector<Point> points;
    for (const Text& piece : Split(text, u';')) {
        const std::vector<Text> numbers = Split(piece, u',');
        // In "1,2;3;4,5" the middle piece has one field, so (1,2) and (4,5) remain.
        if (numbers.size() != 2) continue;
        if (const std::optional<Point> point = ReadPoint(numbers[0], numbers[1])) points.push_back(*point);
    }
    return points;
}

std::optional<Point> ReadPoint(TextView x, TextView y) {
    const std::optional<int> column = ParseInt(x), row = ParseInt(y);
    if (!column || !row) return std::nullopt;
    return Point{*column, *row};
}

}  // namespace lexmoor
