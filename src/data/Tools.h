#pragma once

#include <iterator>
#include <string>
#include <utility>

#include "engine/tween/Tween.h"
#include "platform/Color.h"
#include "platform/Platform.h"

namespace lexmoor {

class Node;

class Tools {
public:
    /// "RRGGBBAA".
    static std::string RGBToHex(Color color);
    /// No character is a lower-case letter.
    static bool IsUpperStr(TextView text);
    /// Kills `previous`, then wobbles the node's scale every few moments until the node's tweens are killed.
    static void Jelly(Node& node, Tween previous = {});
    /// In Arabic, whose texts cannot hold tags, colours what stands between "*" and "%".
    static Text ArabicColorText(TextView text);
    /// Strictly inside a rectangle of the node's size that is centred on its `Position`.
    static bool RectContainsPoint(const Node& node, Vec2 point);
};

class ArrayTool {
public:
    static void Shuffle(auto& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i >= 1; --i)
            std::swap(items[i], items[rng().Range(0, i + 1)]);
    }
};

}  // namespace lexmoor
