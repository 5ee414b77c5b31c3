#pragma once

#include <vector>

#include "board/Point.h"
#include "data/OrderedMap.h"
#include "platform/Text.h"

// The saved forms of what is drawn on a board. Reading leaves out a damaged entry and keeps the rest.

namespace lexmoor {

/// "CAT,3;DOG,17": each word's index in `LineColor`.
Text WriteWordColors(const OrderedMap<Text, int>& colors);
OrderedMap<Text, int> ReadWordColors(TextView text);

/// "CAT:0,0;1,0;1,1#": the cells through which a Twist word was swiped. A level's words are run together.
Text WriteWordPath(const Text& word, const std::vector<Point>& path);
OrderedMap<Text, std::vector<Point>> ReadWordPaths(TextView text);

}  // namespace lexmoor
