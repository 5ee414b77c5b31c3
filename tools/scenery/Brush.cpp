/*
 * Gives a motif the settings, colours, random numbers and scattered spots for one layer. Get notes
 * each name it is asked for, whether the layer has it or not, and RejectUnreadSettings, called
 * once the motif has painted, refuses the rest. The random numbers form one seeded sequence, so
 * the order of draws shapes the picture.
 */
#include "scenery/Brush.h"

#include <algorithm>
#include <stdexcept>

namespace lexmoor::scenery {

Brush::Brush(Canvas& target, const Layer& layer, int recipeSeed) : canvas(target), layer_(layer) {
    // Seeded by what and where the layer is, so that adding a line to a recipe leaves its other layers alone.
    int64_t seed = recipeSeed * 7919LL + std::llround(Get("seed", 0) * 104729);
    // Looked up directly and not through Get, so that a motif that ignores x or y still has them
    // refused as unread.
    for (const char* name : {"x", "y"}) {
        if (layer.settings.contains(name)) seed = seed * 31 + std::llround(layer.settings.at(name));
    }
    for (const char letter : layer.motif) seed += letter;
    chance = Chance(static_cast<uint64_t>(seed));
}

double Brush::Get(const std::string& name, double fallback) {
    read_.insert(name);
    const auto found = layer_.settings.find(name);
    return found == layer_.settings.end() ? fallback : found->second;
}

Color Brush::Ink(size_t index) const {
    if (index >= palette().size()) throw std::runtime_error("needs more colours");
    return palette()[index];
}

Color Brush::AnyInk(size_t first) { return Ink(static_cast<size_t>(chance(first, std::max(first, palette().size())))); }

std::vector<Spot> Brush::Strew(int count, double size, double far) {
    constexpr double kGoldenStep = 0.618034;  // Spreads spots evenly, with neither clumps nor rows.
    const double left = Get("left", 0), right = Get("right", kWidth), clear = Get("clear", 0);
    const double top = Get("y", 0), bottom = Get("to", top), start = chance();
    count = Count(count);
    size = Get("size", size);
    far = Get("far", far);

    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
        // Of 4 spots, the one with i = 1 starts out between 0.25 and 0.5, so spots come out back
        // to front. When the far ones are smaller, the power crowds spots towards the back: 0.25
        // becomes 0.125.
        const double depth = std::pow((i + chance()) / count, far < 1 ? 1.5 : 1);
        const double across = std::fmod(start + i * kGoldenStep + chance(0, 0.14), 1);
        const Spot spot{{std::lerp(left, right, across), std::lerp(top, bottom, depth)},
                        size * std::lerp(far, 1, depth) * chance(0.72, 1.15)};
        // Tested after all the draws for this spot, so that a wider gap leaves the remaining spots
        // as they were.
        if (std::abs(spot.at.x - kWidth / 2) >= clear) spots.push_back(spot);
    }
    return spots;
}

void Brush::RejectUnreadSettings() const {
    for (const auto& [name, value] : layer_.settings) {
        if (!read_.contains(name)) throw std::runtime_error("has no setting '" + name + "'");
    }
}

}  // namespace lexmoor::scenery
