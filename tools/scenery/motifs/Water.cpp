/*
 * Paints still water, light on its surface, surf, sand, a river and a waterfall. Water mirrors the
 * canvas, so the scenery to be reflected must be painted before it. Waves and Sand share Tideline
 * for the water's edge and DrawFoam for the froth along it, while Water, Glitter and River scatter
 * marks with DrawRipple. River and Waterfall trace their banks as functions of t, from 0 at the
 * upper end to 1 at the lower.
 */
#include "scenery/motifs/Motifs.h"

namespace lexmoor::scenery {
namespace {

void DrawRipple(Brush& b, Point centre, double length, Color color) {
    b.canvas.Fill(Ellipse(centre, length / 2, 1.2 + length * 0.014), color);
}

/// Water tinted from the first colour to the second; what their opacity leaves shows the reflection.
void Water(Brush& b) {
    const double y = b.Get("y", 1500);
    const Noise swell = b.chance.NewNoise();
    // The sway widens with depth, from 3 times the noise at the waterline to 6 times at depth 100,
    // and the power below 1 stretches the waves as they come nearer.
    b.canvas.Reflect(y, [&](double depth) { return swell(std::pow(depth, 0.75) / 2.2) * (3 + depth * 0.03); });
    b.canvas.Fill(Box(0, y - 1, kWidth, kHeight), Paint::Down(y, b.Get("to", kHeight), {b.Ink(0), b.Ink(1)}));
    b.canvas.Fill(Box(0, y - 1, kWidth, y + 30), Paint::Down(y, y + 30, {kWhite.Faded(0.22), kWhite.Faded(0)}));
    for (int i = 0; i < 70; ++i) {
        // The power crowds ripples towards the far shore: a draw of 0.5 lands at 0.29 of the
        // depth, where ripples are also shorter.
        const double depth = std::pow(b.chance(), 1.8);
        const Point at{b.chance(0, kWidth), std::lerp(y + 8, kHeight, depth)};
        DrawRipple(b, at, (70 + 240 * depth) * b.chance(0.4, 1), kWhite.Faded(0.13));
    }
}

/// The path of light that a low sun or moon lays on water.
void Glitter(Brush& b) {
    const Point start = b.Place();
    const double length = b.Get("to", start.y + 500) - start.y;
    for (int i = 0; i < 70; ++i) {
        // Ripples lie closest near the light: the middle one, i = 35, is only 0.35 of the way
        // down.
        const double t = std::pow(i / 70.0, 1.5);
        const Point at = start + Point{b.chance.Around(50 + 130 * t), 5 + length * t};
        DrawRipple(b, at, (90 + 110 * t) * b.chance(0.3, 1), b.Ink(0).Faded(0.85 - 0.7 * t));
    }
}

Shape Tideline(Brush& b, double y, double tilt, double height) {
    const Noise bays = b.chance.NewNoise(), lace = b.chance.NewNoise();
    return Skyline([&](double x) {
        // Tilt is the shift at each edge, up on the left and down on the right for a positive
        // value, so the line drops by twice the tilt across the picture.
        return y + tilt * (x / kWidth * 2 - 1) + height * (bays.Fractal(x / 360, 0.25) + 0.14 * lace(x / 44));
    });
}

void DrawFoam(Brush& b, const Shape& line, double thickness, Color foam) {
    const Noise froth = b.chance.NewNoise();
    for (const double reach : {3.4, 1.0}) {
        Shape back = line;
        // Foam spreads upwards from the line. Adding reach to the noise position gives the wide
        // faint layer and the narrow dense one different edges.
        for (Point& point : back) point.y -= thickness * reach * (1 + 0.6 * froth.Fractal(point.x / 110 + reach, 0.45));
        b.canvas.Fill(Between(line, back), foam.Faded(reach > 1 ? 0.2 : 0.9));
    }
}

void Waves(Brush& b) {
    const int count = b.Count(4);
    const double top = b.Get("y", 1500), bottom = b.Get("to", 2000), tilt = b.Get("tilt", 0);
    for (int i = 1; i <= count; ++i) {
        // Counting from 1 keeps t above zero, so even the farthest wave has some height and foam.
        // With 4 waves from 1500 to 2000 the lines lie near 1531, 1625, 1781 and 2000.
        const double t = static_cast<double>(i) / count;
        const Shape line = Tideline(b, std::lerp(top, bottom, t * t), tilt * t, 42 * t);
        DrawFoam(b, line, 14 * t, b.Ink(0).Faded(0.3 + 0.5 * t));
    }
}

void Sand(Brush& b) {
    const double y = b.Get("y", 1900);
    const Shape line = Tideline(b, y, b.Get("tilt", 0), 44);
    b.canvas.Fill(Below(line), Paint::Down(y - 100, kHeight, {b.Ink(0), b.Ink(1)}));
    b.canvas.Fill(Between(line, Placed(line, {0, 44})), kShadow.Faded(0.12));
    DrawFoam(b, line, 20, b.Ink(2));
}

void River(Brush& b) {
    const Point source = b.Place();
    const double width = b.Get("width", 700), bends = b.Get("bends", 9), swing = b.Get("swing", 300);
    // Maps t along the river and side across it, with -1 and 1 at the banks. The factor t * 6
    // holds back the bends near the source. At width 700 each bank is 8 from the middle at the
    // source and 358 at the bottom; the power 1.9 puts t = 0.5 only 27% of the way down.
    const auto course = [&](double t, double side) {
        return source + Point{std::sin(t * bends) * swing * (0.15 + t) * std::min(1.0, t * 6) +
                                  side * width * (0.012 + 0.04 * t + 0.46 * t * t),
                              (kHeight - source.y) * std::pow(t, 1.9)};
    };
    const auto stream = [&](double reach) {
        return Between(Trace(160, [&](double t) { return course(t, -reach); }),
                       Trace(160, [&](double t) { return course(t, reach); }));
    };
    b.canvas.Fill(stream(1.14), b.Ink(0).Faded(0.2));
    b.canvas.Fill(stream(1), Paint::Down(source.y, kHeight, {b.Ink(0), Mix(b.Ink(0), b.Ink(1), 0.7), b.Ink(1)}));
    const Color glint = kWhite.Faded(b.Get("ripples", 0.22));
    // Glints start at 0.3, where the stream has some breadth, and grow with the square of t.
    for (double t = 0.3; t < 1; t += 0.016) DrawRipple(b, course(t, b.chance.Around(0.65)), width * 0.2 * t * t, glint);
}

void DrawSpray(Brush& b, Point foot, double width) {
    b.canvas.Glow(foot, width * 1.7, width * 0.8, b.Ink(0).Faded(0.6));
    for (int i = 0; i < 46; ++i) {
        const double side = b.chance.Around(1), radius = width * b.chance(0.07, 0.17) * (1.15 - std::abs(side) * 0.8);
        const Point at = foot + Point{side * width * 0.85, -radius * b.chance(-0.1, 0.9)};
        b.canvas.Fill(Circle(at, radius),
                      Paint::Down(at.y - radius, at.y + radius, {b.Ink(0).Faded(0.8), b.Ink(0).Faded(0.15)}));
    }
}

void Waterfall(Brush& b) {
    const Point lip = b.Place();
    const double width = b.Get("width", 160), foot = b.Get("to", 1500), drop = foot - lip.y;
    const auto edge = [&](double side) {
        return Trace(60, [&](double t) {
            // The fall is narrower at the lip, 0.44 of the width on each side, and opens to nearly
            // 0.54 within a short drop; 22 below the lip it has reached 0.50.
            return lip + Point{side * width * (0.54 - 0.1 * std::exp(-t * drop / 22)), drop * t};
        });
    };
    b.canvas.Fill(Between(edge(-1.16), edge(1.16)), kShadow.Faded(0.18));
    // The clip is needed because streaks may start above the lip and end below the foot.
    b.canvas.Within(Between(edge(-1), edge(1)), [&] {
        b.canvas.Fill(Box(lip.x - width, lip.y, lip.x + width, foot),
                      Paint::Down(lip.y, foot, {b.Ink(1), Mix(b.Ink(1), b.Ink(0), 0.3), Mix(b.Ink(1), b.Ink(0), 0.8)}));
        for (int i = 0; i < 60; ++i) {
            const Point start = lip + Point{b.chance.Around(width * 0.54), drop * b.chance(-0.25, 0.85)};
            const double length = drop * b.chance(0.25, 0.55);
            // Dividing by length cancels Leaf's scaling, so long streaks are no broader than short
            // ones.
            b.canvas.Fill(Leaf(start, kPi, length, b.chance(4, 12) / length),
                          (i % 3 == 0 ? b.Ink(1) : b.Ink(0)).Faded(0.5));
        }
        b.canvas.Glow(lip + Point{0, 16}, width, 22, b.Ink(0).Faded(0.8));
    });
    // The spray stays outside the clip, so that it can spread past the sides and hide the foot.
    DrawSpray(b, {lip.x, foot}, width);
}

}  // namespace

Motifs WaterMotifs() {
    return {{"water", Water}, {"glitter", Glitter}, {"waves", Waves},
            {"sand", Sand},   {"river", River},     {"waterfall", Waterfall}};
}

}  // namespace lexmoor::scenery
