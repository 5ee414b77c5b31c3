/*
 * Paints clouds, mist, snow and small things in the air. Apart from Billows and Mist, which lay
 * rows or patches across the picture, the painters take spots from Strew and draw one object at
 * each. Clouds, wisps, billows and snowflakes gather their parts in a list and fill it as a union,
 * so that translucent parts do not darken where they overlap. WeatherMotifs is the way in for
 * callers.
 */
#include "scenery/motifs/Motifs.h"

namespace lexmoor::scenery {
namespace {

void DrawCloud(Brush& b, Spot spot, Color color) {
    constexpr int kPuffs = 9;
    const double width = spot.size, summit = b.chance(0.75, 1.35);
    // This flat ellipse joins the puffs into one level base.
    std::vector<Shape> puffs{Ellipse(spot.at, width * 0.64, width * 0.035)};
    for (int i = 0; i < kPuffs; ++i) {
        // The summit exponent moves the highest puff off centre: 0.75 puts it near t = 0.40, 1.35
        // near t = 0.60. Squaring the sine keeps the ends of the cloud low.
        const double t = (i + 0.5) / kPuffs, swell = std::pow(std::sin(kPi * std::pow(t, summit)), 2);
        const double radius = width * (0.05 + 0.1 * swell * b.chance(0.55, 1.2));
        puffs.push_back(Circle(spot.at + Point{(t - 0.5) * width, -radius * swell * 0.75}, radius));
    }
    // The last colour is fully clear, so the underside melts away just below the base.
    b.canvas.FillUnion(puffs, Paint::Down(spot.at.y - width * 0.22, spot.at.y + width * 0.03,
                                          {color, color.Faded(0.85), color.Faded(0.55), color.Faded(0)}));
}

void Clouds(Brush& b) {
    for (const Spot spot : b.Strew(4, 460)) DrawCloud(b, spot, b.Ink(0));
}

void Wisps(Brush& b) {
    for (const Spot spot : b.Strew(6, 520)) {
        std::vector<Shape> streaks;
        for (int i = 0; i < 3; ++i) {
            const Point start = spot.at + Point{spot.size * b.chance(-0.8, -0.2), i * 15.0};
            streaks.push_back(Leaf(start, kPi / 2, spot.size * b.chance(0.7, 1.1), 0.045));
        }
        b.canvas.FillUnion(streaks, b.Ink(0));
    }
}

/// Rows of billows, lit from above: a sea of cloud, or a forest's roof.
void Billows(Brush& b) {
    const int rows = b.Count(4);
    const double top = b.Get("y", 1400), bottom = b.Get("to", 2200), size = b.Get("size", 90);
    for (int row = 0; row < rows; ++row) {
        // A single row would divide by zero, so it takes t = 0 and lies at top. Rows run from far
        // to near, and nearer ones are lower, larger and painted over those behind.
        const double t = rows > 1 ? row / (rows - 1.0) : 0, y = std::lerp(top, bottom, std::pow(t, 1.25));
        const double radius = size * (0.55 + t);
        const Noise swell = b.chance.NewNoise();
        const Shape crest = Skyline([&](double x) { return y + radius * (0.6 + 1.1 * swell(x / (radius * 4))); });
        // The solid area under the crest closes the gaps between the puffs that are set along its
        // edge.
        std::vector<Shape> puffs{Below(crest)};
        for (double x = -40; x < kWidth + radius; x += radius * b.chance(0.5, 1.1)) {
            puffs.push_back(Circle({x, HeightAt(crest, x)}, radius * b.chance(0.45, 1)));
        }
        // Nearer rows have duller crests: the light colour is mixed with 10% of the body in the
        // first row and 75% at t = 1.
        const Color body = Mix(b.Ink(1), b.Ink(2), t), lit = Mix(b.Ink(0), body, 0.1 + 0.65 * t);
        b.canvas.FillUnion(puffs, Paint::Down(y - radius, y + radius * 2.4, {lit, body}));
    }
}

void Mist(Brush& b) {
    const double y = b.Get("y", 1500), height = b.Get("height", 140);
    // Quarter steps with an inclusive end give five patches, so the mist reaches both sides.
    for (double x = 0; x <= kWidth; x += kWidth / 4) {
        b.canvas.Glow({x, y + b.chance.Around(height * 0.45)}, 620, height, b.Ink(0));
    }
}

void Snow(Brush& b) {
    for (const Spot spot : b.Strew(160, 6)) {
        const Point at = spot.at + Point{0, b.chance.Around(60)};
        const double radius = spot.size * b.chance(0.4, 1.1);
        b.canvas.Fill(Circle(at, radius), b.Ink(0).Faded(b.chance(0.35, 0.95)));
    }
}

void Snowflakes(Brush& b) {
    for (const Spot spot : b.Strew(12, 60)) {
        const double turn = b.chance(0, kPi), barb = b.chance(0.3, 0.5), line = spot.size * 0.07;
        std::vector<Shape> spokes;
        for (int arm = 0; arm < 6; ++arm) {
            // Arms stand 60 degrees apart; one random turn for the whole flake keeps it
            // symmetrical.
            const double angle = turn + arm * kPi / 3;
            spokes.push_back(Ribbon({spot.at, spot.at + Polar(angle, spot.size)}, line, line * 0.7));
            // Barbs shorten outwards: with size 60 and barb 0.4 they measure about 21 at the inner
            // fork and 14 at the outer.
            for (const double out : {0.42, 0.7}) {
                const Point fork = spot.at + Polar(angle, spot.size * out);
                for (const double side : {-1, 1})
                    spokes.push_back(Leaf(fork, angle + side, spot.size * barb * (1.3 - out), 0.2));
            }
        }
        b.canvas.Glow(spot.at, spot.size * 1.8, spot.size * 1.8, b.Ink(0).Faded(0.2));
        b.canvas.FillUnion(spokes, b.Ink(0).Faded(b.chance(0.5, 1)));
    }
}

void Fireflies(Brush& b) {
    for (const Spot spot : b.Strew(30, 30)) {
        b.canvas.Glow(spot.at, spot.size, spot.size, b.Ink(0).Faded(0.5));
        b.canvas.Fill(Circle(spot.at, spot.size * 0.13), Mix(b.Ink(0), kWhite, 0.6));
    }
}

void Dewdrops(Brush& b) {
    for (const auto [at, size] : b.Strew(30, 16)) {
        // The drop is clearer above and denser below, opposite the highlight at its upper left,
        // which makes it look round.
        b.canvas.Fill(Circle(at, size),
                      Paint::Down(at.y - size, at.y + size, {b.Ink(0).Faded(0.15), b.Ink(0).Faded(0.8)}));
        b.canvas.Fill(Circle(at - Point{size, size} * 0.35, size * 0.22), kWhite);
    }
}

/// Leaves or petals on the wind.
void Drift(Brush& b) {
    for (const Spot spot : b.Strew(30, 34)) {
        const Shape leaf = Leaf(spot.at, b.chance(0, 2 * kPi), spot.size, 0.52, 0.6);
        // The colour is drawn inside the loop, so leaves of one drift can differ.
        b.canvas.Fill(leaf, b.AnyInk());
    }
}

}  // namespace

Motifs WeatherMotifs() {
    return {{"clouds", Clouds},       {"wisps", Wisps},       {"billows", Billows},
            {"mist", Mist},           {"snow", Snow},         {"snowflakes", Snowflakes},
            {"fireflies", Fireflies}, {"dewdrops", Dewdrops}, {"drift", Drift}};
}

}  // namespace lexmoor::scenery
