#pragma once

#include <string_view>

#include "engine/ui/Image.h"

// The painted landscapes, and what moves over them. Places are those of docs/scenery.md: on a picture of 1440 by 2340,
// from its top left, y down.

namespace lexmoor::kit {

/// Of the home and loading pictures.
inline constexpr Rect kHomeWaterfall{{900, 812}, {1060, 1300}};

/// A stretch of a picture's height.
struct Band {
    float top;
    float bottom;
};

/// An empty node of a picture's size, scaled to cover the screen.
Node& Stage(Node& parent, std::string name);
/// A stage with the background of that name on it.
Image& Landscape(Node& parent, std::string_view name);

// Each of these is a new child of a stage, or of a node that fills one.

Node& FallingWater(Node& stage, const Rect& fall);
Node& Spray(Node& stage, const Rect& fall);
/// Both of those.
Node& Waterfall(Node& stage, const Rect& fall);

struct Drift {
    std::string_view sprite = "scenery_cloud";
    float scale = 1;
    int count = 2;
    Color tint = kWhite;
    Band band;
    float speed = 0.01f;  ///< Picture widths a second; negative goes left.
};
Node& Clouds(Node& stage, const Drift& drift);
Node& Birds(Node& stage, Color tint, Band band);
Node& Petals(Node& stage, Color tint);
Node& Twinkles(Node& stage, Band band, int count);

}  // namespace lexmoor::kit
