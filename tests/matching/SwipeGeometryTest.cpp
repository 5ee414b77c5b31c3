/*
 * Checks the geometry of a swipe: snapping a loose end point to a line, and turning lines into
 * direction codes, angles and the points between.
 */
#include <gmock/gmock.h>

#include "matching/Direction.h"
#include "platform/Geometry.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;

TEST(SwipeGeometry, SnapsToTheNearestOfEightLines) {
    // The longer side sets the length: (3, 2) away becomes (3, 3). The last two cases lie on
    // either side of 22.5 degrees: 2 in 5 is flat, 3 in 7 is diagonal.
    const struct {
        Point start, reached, snapped;
    } cases[] = {
        {{2, 2}, {5, 3}, {5, 2}}, {{2, 2}, {5, 4}, {5, 5}}, {{2, 2}, {3, 5}, {2, 5}},   {{2, 2}, {4, 5}, {5, 5}},
        {{4, 4}, {1, 2}, {1, 1}}, {{4, 4}, {2, 5}, {2, 6}}, {{4, 1}, {7, -1}, {7, -2}}, {{2, 2}, {2, 2}, {2, 2}},
        {{0, 0}, {5, 2}, {5, 0}}, {{0, 0}, {7, 3}, {7, 7}},
    };
    for (const auto& [start, reached, snapped] : cases) {
        EXPECT_EQ(TargetPointModel::GetTargetPoint(start, reached), snapped) << reached.ToString();
    }
}

TEST(SwipeGeometry, CodesAnglesAndWalksAgreeInEveryDirection) {
    constexpr Point kStart{4, 4};
    for (int dir = kFirstDirection; dir <= kLastDirection; ++dir) {
        const Point step = Point::Dirs[dir];
        // Three letters end two steps from the start.
        const Point end = Direction::GetLastPoint({u"CAT", kStart.x, kStart.y, dir, 0}, 3);
        EXPECT_EQ(Direction::getDirection(kStart, end), dir);
        EXPECT_THAT(CharLine(kStart, end), ElementsAre(kStart, kStart + step, end));
        // Rows count downwards and angles upwards.
        EXPECT_NEAR(Direction::GetDirAngle(dir), Vec2(step.x, -step.y).Angle(), 1e-3);
        EXPECT_NEAR(Direction::GetDirAngle(dir, true), Vec2(-step.x, step.y).Angle(), 1e-3);
    }
    // Neither the start itself nor a point (2, 1) away lies on a line.
    for (const Point outOfLine : {kStart, Point{6, 5}}) {
        EXPECT_EQ(Direction::getDirection(kStart, outOfLine), kNoDirection);
        EXPECT_THAT(CharLine(kStart, outOfLine), ElementsAre(kStart));
    }
}

}  // namespace
}  // namespace lexmoor
