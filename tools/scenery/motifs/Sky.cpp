/*
 * Paints what belongs to the sky, from graded backgrounds to sun, moon, stars, rays, aurora and
 * rainbow. SkyMotifs pairs each painter with a name; a painter reads its settings from the Brush,
 * with a default for each, and keeps nothing between calls. Sky and Shade fill the whole picture,
 * so Sky belongs beneath the rest, while the others add light on top. Within a painter the soft
 * glow goes down before the sharp shape that it surrounds.
 */
#include <algorithm>

#include "scenery/motifs/Motifs.h"

namespace lexmoor::scenery {
namespace {

/// Rounds off the corners of a gradient, which the eye would see as lines.
std::vector<Color> Softened(std::vector<Color> colors) {
    // Each pass keeps both end colours and replaces the inner ones with mixes at a quarter and
    // three quarters of each gap, which doubles the count: 2 colours become 4, 8, then 16. The
    // list must hold at least one colour.
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<Color> finer{colors.front()};
        for (size_t i = 0; i + 1 < colors.size(); ++i) {
            for (const double t : {0.25, 0.75}) finer.push_back(Mix(colors[i], colors[i + 1], t));
        }
        finer.push_back(colors.back());
        colors = finer;
    }
    return colors;
}

void Sky(Brush& b) {
    b.Ink(1);
    b.canvas.Fill(Box(0, 0, kWidth, kHeight), Paint::Down(60, b.Get("to", 1400), Softened(b.palette())));
}

void Shade(Brush& b) {
    const Paint paint = Paint::Down(b.Get("y", 0), b.Get("to", 700), Softened({b.Ink(0), b.Ink(1)}));
    b.canvas.Fill(Box(0, 0, kWidth, kHeight), paint);
}

void Glow(Brush& b) {
    const double size = b.Get("size", 700);
    b.canvas.Glow(b.Place(), size, b.Get("height", size), b.Ink(0));
}

void Sun(Brush& b) {
    const Point at = b.Place();
    const double radius = b.Get("size", 110);
    b.canvas.Glow(at, 520 + radius * 3, 420 + radius * 2.6, b.Ink(1).Faded(0.8));
    for (const double halo : {1.3, 1.7}) b.canvas.Fill(Circle(at, radius * halo), b.Ink(0).Faded(0.11));
    b.canvas.Fill(Circle(at, radius), b.Ink(0));
}

void Moon(Brush& b) {
    const Point at = b.Place();
    const double radius = b.Get("size", 90), phase = b.Get("phase", 1), tilt = 0.5;
    b.canvas.Glow(at, radius * 5, radius * 5, b.Ink(0).Faded(0.1 + 0.25 * phase));
    const auto edge = [&](double bulge) {
        return Trace(40, [&](double t) {
            return at + Polar(tilt, radius * std::cos(t * kPi)) +
                   Polar(tilt + kPi / 2, radius * bulge * std::sin(t * kPi));
        });
    };
    // One edge is the round limb, the other the border of the shadow. Phase 1 gives a bulge of -1
    // and a full disc, 0.5 a straight border and a half moon, 0 two equal edges and nothing lit.
    const Shape lit = Between(edge(1), edge(1 - 2 * phase));
    b.canvas.Within(lit, [&] {
        b.canvas.Fill(Circle(at, radius + 2), b.Ink(0));
        for (int i = 0; i < 6; ++i) {
            const Point crater = at + Polar(i * 2.4, radius * (0.25 + i * 0.11));
            b.canvas.Fill(Circle(crater, radius * b.chance(0.08, 0.22)), kShadow.Faded(0.06));
        }
    });
}

void Stars(Brush& b) {
    const double lowest = b.Get("to", 1000);
    for (int i = b.Count(170); i > 0; --i) {
        // Braces fix the order of the two draws, x before y; call parentheses would leave it to
        // the compiler.
        const Point at{b.chance(0, kWidth), b.chance(0, lowest)};
        // Stars keep their strength down to half of lowest, then fade to nothing: with 1000, a
        // star at 750 has half.
        const Color light = kWhite.Faded(b.chance(0.35, 1) * std::min(1.0, 2 - 2 * at.y / lowest));
        b.canvas.Fill(Circle(at, b.chance(1.1, 3)), light);
        // One star in 17 gets a glow and four rays, unless it lies above 260; 170 stars give at
        // most ten of these.
        if (i % 17 != 0 || at.y < 260) continue;
        b.canvas.Glow(at, 24, 24, light.Faded(0.4));
        for (int ray = 0; ray < 4; ++ray) b.canvas.Fill(Ribbon({at, at + Polar(ray * kPi / 2, 15)}, 4, 0), light);
    }
}

void Rays(Brush& b) {
    const Point at = b.Place();
    const double length = b.Get("size", 1300), aim = Radians(b.Get("angle", 0)), fan = Radians(b.Get("spread", 360));
    const int count = b.Count(16);
    for (int i = 0; i < count; ++i) {
        // The centre of a ray stays in the middle part of its own slot, so rays look irregular but
        // keep their order round the fan.
        const double angle = aim + fan * ((i + b.chance(0.3, 0.7)) / count - 0.5);
        const double half = fan / count * b.chance(0.14, 0.34);
        const Paint light(at, at + Polar(angle, length), {b.Ink(0).Faded(0.5), b.Ink(0).Faded(0.3), b.Ink(0).Faded(0)});
        // The narrower wedge lies over the wider one, which leaves a brighter core and softer
        // sides.
        for (const double edge : {half, half * 0.7}) {
            b.canvas.Fill({at, at + Polar(angle - edge, length), at + Polar(angle + edge, length)}, light);
        }
    }
}

void Aurora(Brush& b) {
    const Noise fold = b.chance.NewNoise(), shimmer = b.chance.NewNoise();
    const double y = b.Get("y", 900), tilt = b.Get("tilt", -200), height = b.Get("height", 480);
    const Color low = b.Ink(0), high = b.Ink(1);
    // Strips are 12 wide but start 2.4 apart, so five overlap at each point and add up; that is
    // why the glow of one is so low. The start at -12 gives the left edge its full five.
    for (double x = -12; x < kWidth; x += 2.4) {
        const double hem = y + tilt * (x / kWidth - 0.5) + 130 * fold.Fractal(x / 380, 0.25);
        const double top = hem - height * (1 + 0.2 * shimmer(x / 60)),
                     glow = 0.15 + 0.04 * shimmer.Fractal(x / 70, 0.6);
        b.canvas.Fill(Box(x, top, x + 12, hem),
                      Paint::Down(top, hem,
                                  {high.Faded(0), high.Faded(glow * 0.12), high.Faded(glow * 0.3),
                                   Mix(high, low, 0.5).Faded(glow * 0.45), low.Faded(glow * 0.7), low.Faded(glow * 1.3),
                                   low.Faded(0)}));
    }
}

void Rainbow(Brush& b) {
    const std::vector<Color> bands{{1, 0.45, 0.5},  {1, 0.7, 0.4},  {1, 0.95, 0.5},
                                   {0.5, 0.9, 0.6}, {0.45, 0.7, 1}, {0.7, 0.55, 1}};
    const Point centre = b.Place();
    double radius = b.Get("size", 700);
    for (const Color band : bands) {
        const Shape bow = Trace(120, [&](double t) { return centre + Polar((t - 0.5) * kPi, radius); });
        b.canvas.Fill(Ribbon(bow, 24, 24), Paint::Down(centre.y - radius, centre.y, {band.Faded(0.55), band.Faded(0)}));
        // Bands are 24 wide and 20 apart, so neighbours overlap by 4 and leave no gap.
        radius -= 20;
    }
}

}  // namespace

Motifs SkyMotifs() {
    return {{"sky", Sky},     {"shade", Shade}, {"glow", Glow},     {"sun", Sun},        {"moon", Moon},
            {"stars", Stars}, {"rays", Rays},   {"aurora", Aurora}, {"rainbow", Rainbow}};
}

}  // namespace lexmoor::scenery
