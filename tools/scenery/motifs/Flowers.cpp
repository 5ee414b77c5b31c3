/*
 * Draws flowering plants, each from its foot or base upwards, so that later fills cover earlier
 * ones. The two stalked motifs share DrawStalk, whose returned top is where the head goes.
 * DrawBlossom lies outside the unnamed namespace because the boughs in Foliage.cpp flower with it
 * too.
 */
#include "scenery/motifs/Motifs.h"

namespace lexmoor::scenery {
namespace {

constexpr Color kPollen{1, 0.8, 0.3};

/// Draws a stalk in the first colour and returns its top.
Point DrawStalk(Brush& b, Point foot, double height, double width) {
    // Serves as both the starting angle and the curl, so a stalk that sets out at 0.1 ends at
    // nearly 0.2.
    const double lean = b.chance.Around(0.2);
    const Shape stem = Stem(foot, lean, height, lean);
    b.canvas.Fill(Ribbon(stem, width, width * 0.6), b.Ink(0));
    for (const double side : {-1, 1})
        b.canvas.Fill(Leaf(Along(stem, 0.2 + side * 0.1), side * 0.5, std::min(height * 0.36, 260.0), 0.24, side * 0.5),
                      b.Ink(0));
    return stem.back();
}

void Flowers(Brush& b) {
    for (const auto [foot, size] : b.Strew(120, 30, 0.2)) {
        const Point head = DrawStalk(b, foot, size * 4, size * 0.18);
        DrawBlossom(b, {head, size}, b.AnyInk(1));
    }
}

void Dandelions(Brush& b) {
    for (const auto [foot, size] : b.Strew(6, 600)) {
        const Point head = DrawStalk(b, foot, size, 9);
        // The strewn size is the stalk's height here, not the head's size as in Flowers: 600 gives
        // a head of radius 90.
        const double radius = size * 0.15;
        b.canvas.Glow(head, radius * 1.7, radius * 1.7, b.Ink(1).Faded(0.4));
        for (int i = 0; i < 110; ++i) {
            // Turning 2.4 radians, close to the golden angle, while the radius grows with a square
            // root spreads the tufts evenly. The 8 keeps the first one at about a quarter of the
            // radius, clear of the centre.
            const double angle = i * 2.4;
            const Point tuft = head + Polar(angle, radius * std::sqrt((i + 8) / 118.0));
            b.canvas.Fill(Ribbon({head, tuft}, 0.6, 1.4), b.Ink(1).Faded(0.5));
            for (double hair = -1.2; hair < 1.3; hair += 0.6) {
                b.canvas.Fill(Ribbon({tuft, tuft + Polar(angle + hair, radius * 0.17)}, 1.8, 0.6), b.Ink(1));
            }
        }
        b.canvas.Fill(Circle(head, radius * 0.11), b.Ink(0));
    }
}

void DrawWaterLily(Brush& b, Point base, double size) {
    b.canvas.Glow(base - Point{0, size * 0.3}, size * 1.9, size * 1.4, b.Ink(1).Faded(0.3));
    // The upright petal comes last and so lies over the spread ones.
    for (const double angle : {1.4, 0.35, 1.05, 0.7, 0.0}) {
        for (const double side : {-1, 1}) {
            b.canvas.Fill(Leaf(base, side * angle * 1.15, size, 0.42, -side * angle * 0.35),
                          Paint(base, base + Polar(side * angle, size), {b.Ink(1), Mix(b.Ink(1), kWhite, 0.85)}));
        }
    }
}

void Lilies(Brush& b) {
    for (const auto [at, size] : b.Strew(24, 130, 0.3)) {
        const double notch = b.chance(0, 2 * kPi);
        // A full turn is about 6.28 radians, so 5.85 leaves a gap of 0.43. Adding the centre after
        // the rim turns that gap into the pad's notch.
        Shape pad = Trace(50, [&](double t) {
            const Point rim = Polar(notch + t * 5.85, size);
            return at + Point{rim.x, rim.y * 0.34};
        });
        pad.push_back(at);
        b.canvas.Fill(Placed(pad, {0, size * 0.06}), kShadow.Faded(0.35));
        b.canvas.Fill(pad, b.Ink(0).Shaded(b.chance(0, 0.3)));
        if (b.chance() < 0.36) DrawWaterLily(b, at, size * 0.8);
    }
}

}  // namespace

void DrawBlossom(Brush& brush, Spot spot, Color petal) {
    const double turn = brush.chance(0, kPi);
    // Petals stand 72 degrees apart and reach 0.56 + 0.43 = 0.99 of the size, which makes the size
    // the blossom's radius.
    for (int i = 0; i < 5; ++i) {
        brush.canvas.Fill(Circle(spot.at + Polar(turn + i * 0.4 * kPi, spot.size * 0.56), spot.size * 0.43), petal);
    }
    brush.canvas.Fill(Circle(spot.at, spot.size * 0.4), petal.Shaded(0.12));
    brush.canvas.Fill(Circle(spot.at, spot.size * 0.2), kPollen);
}

Motifs FlowerMotifs() { return {{"flowers", Flowers}, {"dandelions", Dandelions}, {"lilies", Lilies}}; }

}  // namespace lexmoor::scenery
