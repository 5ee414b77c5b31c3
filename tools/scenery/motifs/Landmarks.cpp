/*
 * Draws single objects and birds from fixed outlines. Apart from Birds, each motif asks Stencil
 * for a fill function and gives it shapes whose origin is the layer's place and whose 100 units
 * make up the layer's size. Order matters throughout, as each fill covers those before it. Glows
 * and light beams go straight to the canvas and are measured in picture units.
 */
#include "scenery/motifs/Motifs.h"

namespace lexmoor::scenery {
namespace {

constexpr Color kLamplight{1, 0.88, 0.55};

/// Returns a function that fills shapes drawn on a unit scale at the layer's place and size.
auto Stencil(Brush& b, double fallbackSize) {
    // Place and size are read once, here, but the brush is held by reference, so the function must
    // not outlive it.
    return [&b, at = b.Place(), size = b.Get("size", fallbackSize)](const Shape& shape, Color color) {
        // The inner call turns 100 units into 1, the outer one scales and moves: at size 300, a
        // point at -84 lands 252 units above the place.
        b.canvas.Fill(Placed(Placed(shape, {}, 0.01), at, size), color);
    };
}

void Birds(Brush& b) {
    for (const auto [at, size] : b.Strew(5, 30)) {
        // Both wings share the bank, which tilts the whole bird, while the flap is mirrored
        // between them.
        const double bank = b.chance.Around(0.3), flap = b.chance(0.5, 1);
        for (const double side : {-1, 1}) {
            b.canvas.Fill(Ribbon(Stem(at, bank + side * flap, size, side * 1.1), size * 0.2, 0.5), b.Ink(0));
        }
    }
}

void Lighthouse(Brush& b) {
    const auto fill = Stencil(b, 300);
    const double size = b.Get("size", 300);
    // The same point as -84 on the stencil, the middle of the lantern. The fallback size has to
    // match the one given to Stencil.
    const Point lamp = b.Place() - Point{0, size * 0.84};
    // Drawn before the tower, which then covers their inner ends. Each beam opens to 180 units and
    // has faded out by its far edge.
    for (const double reach : {-900, 900}) {
        const Point end = lamp + Point{reach, 0};
        b.canvas.Fill({lamp, end - Point{0, 110}, end + Point{0, 70}},
                      Paint(lamp, end, {kLamplight.Faded(0.5), kLamplight.Faded(0)}));
    }
    // Bands are 15 apart but 15.3 tall, so that no gap shows between them. Each narrows by 1.2 a
    // side to the width of the next, and the fifth ends at the gallery at -75.
    for (int band = 0; band < 5; ++band) {
        const double low = -15.0 * band, half = 14 - band * 1.2;
        fill({{-half, low}, {half, low}, {half - 1.2, low - 15.3}, {1.2 - half, low - 15.3}}, b.Ink(band % 2));
    }
    fill({{5, 0}, {14, 0}, {8, -75}, {3, -75}}, kShadow.Faded(0.25));
    fill(Box(-12, -78, 12, -75), b.Ink(1));
    fill(Box(-6, -90, 6, -78), kLamplight);
    fill({{-10, -90}, {10, -90}, {0, -101}}, b.Ink(1));
    b.canvas.Glow(lamp, size * 0.4, size * 0.4, kLamplight.Faded(0.7));
}

void Windmill(Brush& b) {
    const auto fill = Stencil(b, 300);
    const Point hub{0, -72};
    fill({{-20, 0}, {20, 0}, {12, -66}, {-12, -66}}, b.Ink(0));
    fill({{7, 0}, {20, 0}, {12, -66}, {4, -66}}, kShadow.Faded(0.14));
    fill({{-15, -66}, {15, -66}, {9, -79}, {0, -85}, {-9, -79}}, b.Ink(1));
    fill(Box(-8, -16, 1, 0), b.Ink(1));
    // Gives four sails a quarter turn apart. The offset sets each cloth to one side of its arm,
    // which is drawn over it.
    for (double angle = 0.5; angle < 2 * kPi; angle += kPi / 2) {
        const Point offset = Polar(angle + kPi / 2, 6);
        fill(Ribbon({hub + offset + Polar(angle, 14), hub + offset + Polar(angle, 62)}, 11, 13),
             Mix(b.Ink(0), b.Ink(1), 0.2));
        fill(Ribbon({hub, hub + Polar(angle, 64)}, 2.6, 2), b.Ink(1).Shaded(0.3));
    }
}

void Cabin(Brush& b) {
    const auto fill = Stencil(b, 160);
    b.canvas.Glow(b.Place(), 260, 90, kLamplight.Faded(0.4));
    fill({{-50, 0}, {50, 0}, {50, -46}, {0, -86}, {-50, -46}}, b.Ink(0));
    // Comes before the roof, which hides where the chimney enters it.
    fill(Box(24, -92, 36, -60), b.Ink(0));
    fill({{-66, -38}, {0, -84}, {66, -38}, {66, -50}, {0, -100}, {-66, -50}}, b.Ink(1));
    for (const double x : {-34, 12}) fill(Box(x, -40, x + 22, -17), kLamplight);
}

void Sailboat(Brush& b) {
    const auto fill = Stencil(b, 140);
    fill(Ellipse({0, 2}, 52, 3), kShadow.Faded(0.2));
    fill({{-42, -12}, {46, -14}, {30, 1}, {-32, 1}}, b.Ink(1));
    fill({{-2, -108}, {-2, -17}, {-42, -17}}, b.Ink(0));
    fill({{3, -94}, {24, -58}, {38, -18}, {3, -18}}, b.Ink(0).Shaded(0.1));
}

void Balloon(Brush& b) {
    const auto fill = Stencil(b, 120);
    // A line from the crown to the mouth, with side as the fraction of the full width. The fourth
    // power leaves the upper part almost round and matters only near the mouth, where t = 1 gives
    // a half width of 18 at height 134.
    const auto seam = [](double side) {
        return Trace(50, [&](double t) {
            const double angle = t * kPi, neck = std::pow(t, 4);
            return Point{side * (std::sin(angle) * (100 - 30 * t * t) + 18 * neck), -100 * std::cos(angle) + 34 * neck};
        });
    };
    // The ropes start at 130, above the mouth, so the envelope drawn later covers their upper
    // ends.
    for (const double x : {-14, 14}) fill(Box(x - 1, 130, x + 1, 160), b.Ink(0).Shaded(0.5));
    fill({{-18, 156}, {18, 156}, {14, 180}, {-14, 180}}, b.Ink(0).Shaded(0.5));
    size_t gore = 0;
    // Each narrower shape covers the middle of the one before, which leaves upright stripes in
    // alternating colours.
    for (const double side : {1.0, 0.68, 0.25}) fill(Between(seam(-side), seam(side)), b.Ink(gore++ % 2));
    fill(Between(seam(0.5), seam(1)), kShadow.Faded(0.14));
}

void Deer(Brush& b) {
    const auto fill = Stencil(b, 220);
    const Color coat = b.Ink(0);
    // One closed outline, so the order of the points matters. The hooves stand at 0, on the
    // layer's place.
    fill({{-38, -62}, {-30, -60}, {-20, -63}, {0, -61},   {14, -64},  {22, -74},  {25, -86}, {17, -94},
          {28, -90},  {35, -89},  {48, -81},  {47, -77},  {36, -77},  {33, -62},  {28, -48}, {23, -38},
          {22, -20},  {22, 0},    {19, 0},    {18, -20},  {15, -36},  {11, -20},  {11, 0},   {8, 0},
          {7, -20},   {8, -37},   {-4, -37},  {-15, -40}, {-20, -22}, {-16, 0},   {-19, 0},  {-25, -22},
          {-24, -34}, {-32, -22}, {-32, 0},   {-35, 0},   {-37, -23}, {-33, -36}, {-35, -52}},
         coat);
    // Both antlers start at the same point on the head. The curl runs against the lean, so they
    // spread and then bend inwards, and the 0.15 tips the pair backwards.
    for (const double side : {-1, 1}) {
        const Shape antler = Stem({30, -88}, side * 0.9 - 0.15, 32, -side * 1.1);
        fill(Ribbon(antler, 2.6, 0.8), coat);
        for (const double t : {0.3, 0.6}) fill(Ribbon(Stem(Along(antler, t), -side * 0.3, 11, 0), 1.8, 0.5), coat);
    }
}

}  // namespace

Motifs LandmarkMotifs() {
    return {{"birds", Birds},       {"lighthouse", Lighthouse}, {"windmill", Windmill}, {"cabin", Cabin},
            {"sailboat", Sailboat}, {"balloon", Balloon},       {"deer", Deer}};
}

}  // namespace lexmoor::scenery
