#include "support/JourneyScroll.h"

#include <stdexcept>

#include "board/trays/LetterTrayScroll.h"
#include "matching/WordGestureReceiver.h"
#include "support/JourneyBoard.h"

namespace lexmoor {

std::vector<Point> PlaceOf(TextView word) {
    std::vector<Point> points;
    const auto cells = LetterTray::WordLetterDic.find(Text(word));
    if (cells == LetterTray::WordLetterDic.end()) return points;
    for (const auto& cell : cells->second) points.push_back(cell->point);
    return points;
}

bool IsInView(const Look& look, const std::vector<Point>& points) {
    return !points.empty() && std::ranges::all_of(points, [&](Point point) {
        return std::ranges::any_of(look.cells, [&](const Look::Cell& cell) {
            return cell.col == point.x && cell.row == point.y && cell.visible;
        });
    });
}

void SwipeWhenInView(Driver& game, TextView word) {
    const std::vector<Point> points = PlaceOf(word);
    if (!game.WaitUntil([&](const Look& look) { return IsInView(look, points); }, LetterTrayScroll::ScrollTime)) {
        throw std::runtime_error("the word never came into view: " + ToUtf8(word));
    }
    game.Swipe(PixelsOf(game.TakeLook(), points));
}

}  // namespace lexmoor
