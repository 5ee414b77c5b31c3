#pragma once

#include <set>
#include <string>

#include "scenery/Canvas.h"
#include "scenery/Chance.h"
#include "scenery/Recipe.h"

namespace lexmoor::scenery {

/// One of many things strewn over an area.
struct Spot {
    Point at;
    double size = 0;
};

/// All that a motif needs to paint one layer.
class Brush {
public:
    Brush(Canvas& target, const Layer& layer, int recipeSeed);

    /// The layer's setting called `name`, or `fallback`.
    double Get(const std::string& name, double fallback);
    int Count(int fallback) { return static_cast<int>(Get("count", fallback)); }
    /// The settings `x` and `y`.
    Point Place() { return {Get("x", kWidth / 2), Get("y", kHeight / 2)}; }

    /// A colour of the layer's palette; throws when the palette is too short.
    Color Ink(size_t index) const;
    const std::vector<Color>& palette() const { return layer_.palette; }
    /// Any colour of the palette from `first` on.
    Color AnyInk(size_t first = 0);

    /// `count` spots of about `size` from `left` to `right` and from `y` down to `to`, back to front. Those at
    /// the back are `far` times the size, and none falls within `clear` of the picture's middle.
    std::vector<Spot> Strew(int count, double size, double far = 1);

    /// Throws when the layer has a setting that the motif never asked for, which is a slip of the pen.
    void RejectUnreadSettings() const;

    Canvas& canvas;
    Chance chance{0};

private:
    const Layer& layer_;
    std::set<std::string> read_;
};

}  // namespace lexmoor::scenery
