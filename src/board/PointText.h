#pragma once

#include <optional>
#include <vector>

#include "board/Point.h"
#include "platform/Text.h"

namespace lexmoor {

/// The saved form of a list of cells: "x,y;x,y".
Text WritePoints(const std::vector<Point>& points);
/// Leaves out the pieces that are not two numbers.
std::vector<Point> ReadPoints(TextView text);
std::optional<Point> ReadPoint(TextView x, TextView y);

}  // namespace lexmoor
