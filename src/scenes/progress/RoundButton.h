#pragma once

#include "platform/Geometry.h"

namespace lexmoor {

class Button;
class Image;
class Node;
class PopButton;

/// What the series buttons and the level buttons are both made of.
struct RoundButton {
    Button& button;  ///< Not yet bound.
    Node& face;      ///< Holds all that is seen.
    Node& circle;    ///< Sizes the disc and its shadow.
    Image& shadow;
    Image& disc;
    Image& ring;
};

/// Builds it on the node of `owner`, which has its size, and wires the popping in and out. Theme 1's disc is glossy.
RoundButton BuildRoundButton(PopButton& owner, Vec2 discSize, Vec2 ringSize);

}  // namespace lexmoor
