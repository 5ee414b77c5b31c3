/*
 * Paints conifers, leafy trees, a canopy, bare trunks, a palm and cacti. Pines, Trees, Trunks and
 * Cacti take spots from Strew and grow upwards from them, with measures given as shares of the
 * spot's size, so one number scales a whole plant. Trees and Canopy build their leaves with
 * DrawLeafMass. PineOutline stands outside the unnamed namespace because Motifs.h offers it to
 * other motifs. Parts painted later lie in front.
 */
#include "scenery/motifs/Motifs.h"

namespace lexmoor::scenery {
namespace {

void Pines(Brush& b) {
    for (const Spot spot : b.Strew(8, 420)) {
        const Shape pine = PineOutline(spot, b.chance);
        const double top = spot.at.y - spot.size, wide = spot.size * 0.03;
        b.canvas.Fill(pine, Paint::Down(top, spot.at.y, {b.Ink(0), b.Ink(1)}));
        // A second fill of the same outline shades the right side; the change takes place within
        // 3% of the size on either side of the trunk's axis.
        b.canvas.Fill(pine, Paint(spot.at - Point{wide, 0}, spot.at + Point{wide, 0},
                                  {kShadow.Faded(0), b.Ink(1).Shaded(0.35).Faded(0.35)}));
    }
}

/// A mound of small leaves, lit from the upper left.
void DrawLeafMass(Brush& b, Point centre, double radius, Color lit, Color deep) {
    const Paint paint(centre + Point{-radius * 0.4, -radius}, centre + Point{radius * 0.2, radius * 0.8}, {lit, deep});
    std::vector<Shape> mound{Ellipse(centre, radius * 0.9, radius * 0.7)};
    for (double angle = 0; angle < 2 * kPi; angle += 0.45) {
        const Point rim = Polar(angle, radius * b.chance(0.75, 0.95));
        mound.push_back(Circle(centre + Point{rim.x, rim.y * 0.76}, radius * b.chance(0.16, 0.28)));
    }
    // A union takes the paint as one shape, so a single gradient runs across the mound and the
    // overlapping circles do not show.
    b.canvas.FillUnion(mound, paint);
    for (int i = 0; i < radius / 6; ++i) {
        const Point at = centre + Point{b.chance.Around(radius * 0.8), radius * b.chance(-0.7, 0.3)};
        b.canvas.Fill(Leaf(at, b.chance(1.5, 4), 8 + radius * 0.12, 0.5), Mix(lit, kWhite, 0.12).Faded(0.55));
    }
}

void Trees(Brush& b) {
    for (const auto [foot, size] : b.Strew(6, 400)) {
        // The leaf colour is drawn once for each tree, outside the loop over its masses, so that
        // they match.
        const Color leaves = b.AnyInk(1);
        const Point heart = foot - Point{0, size * 0.64};
        b.canvas.Glow(foot, size * 0.45, size * 0.05, kShadow.Faded(0.25));
        b.canvas.Fill(Ribbon(Stem(foot, 0.08, size * 0.6, -0.16), size * 0.07, size * 0.025), b.Ink(0));
        for (const double side : {-1, 1}) {
            // The left bough leaves the trunk at 0.20 of the size and the right one at 0.28, so
            // they do not form a cross.
            const Shape bough = Stem(foot - Point{0, size * (0.24 + side * 0.04)}, side * 0.9, size * 0.4, -side * 0.6);
            b.canvas.Fill(Ribbon(bough, size * 0.035, size * 0.012), b.Ink(0));
        }
        // Offsets from the heart in units of size, in painting order, top mass first. At size 400,
        // {0.29, 0.08} lies 116 right and 32 down.
        const Shape masses{{0, -0.2},     {-0.18, -0.1}, {0.19, -0.09}, {0.29, 0.08},
                           {-0.29, 0.08}, {0.1, 0.08},   {-0.09, 0.03}};
        for (const Point mass : Placed(masses, heart, size)) {
            const Point centre = mass + Point{b.chance.Around(size * 0.03), b.chance.Around(size * 0.03)};
            DrawLeafMass(b, centre, size * b.chance(0.15, 0.19), leaves, leaves.Shaded(0.22));
        }
    }
}

void Canopy(Brush& b) {
    const double droop = b.Get("droop", 0);
    for (const auto [at, size] : b.Strew(30, 170)) {
        const Color leaves = b.AnyInk();
        // The square leaves the middle in place and lowers both sides: a droop of 100 moves a spot
        // a quarter of the way across by 25, and one at the edge by 100.
        DrawLeafMass(b, at + Point{0, droop * std::pow(at.x / kWidth * 2 - 1, 2)}, size, leaves, leaves.Shaded(0.25));
    }
}

/// Trunks that rise out of the picture; a third colour marks their bark.
void Trunks(Brush& b) {
    for (const auto [foot, width] : b.Strew(8, 60)) {
        b.canvas.Glow(foot, width * 2, width * 0.45, kShadow.Faded(0.2));
        // The extra 80 carries the trunk past the upper edge of the picture even when it leans.
        const Shape spine = Stem(foot, b.chance.Around(0.04), foot.y + 80, 0.03);
        const Paint paint = Paint::Down(200, foot.y, {b.Ink(0), b.Ink(1)});
        for (const double side : {-1, 1}) {
            // Boughs come before the trunk, which then covers their joints.
            const Shape bough = Stem(Along(spine, b.chance(0.45, 0.8)), side * 0.9, width * 5 + 120, -side * 0.65);
            b.canvas.Fill(Ribbon(bough, width * 0.28, 1), paint);
        }
        b.canvas.Fill(Ribbon(spine, width, width * 0.6), paint);
        b.canvas.Fill(Ellipse(foot, width / 2, width * 0.14), paint);
        b.canvas.Fill(Ribbon(Placed(spine, {width * 0.22, 0}), width * 0.5, width * 0.16), kShadow.Faded(0.1));
        // The palette test sits in the loop condition, so with two colours no bark is drawn. The
        // girth below follows the taper of the trunk's ribbon, from width down to 0.6 of it.
        for (double t = 0.02; t < 1 && b.palette().size() > 2; t += b.chance(0.012, 0.05)) {
            const double side = b.chance() < 0.5 ? -1 : 1, girth = width * (1 - 0.4 * t);
            const Point edge = Along(spine, t) + Point{side * girth / 2, 0};
            b.canvas.Fill(Leaf(edge, -side * kPi / 2, girth * b.chance(0.3, 0.75), 0.2), b.Ink(2));
        }
    }
}

void Palm(Brush& b) {
    const double size = b.Get("size", 900), lean = Radians(b.Get("angle", 15));
    const Shape trunk = Stem(b.Place(), lean * 1.6, size, -lean * 1.3);
    b.canvas.Fill(Ribbon(trunk, size * 0.058, size * 0.026), b.Ink(0));
    for (double t = 0.04; t < 1; t += 0.04) {
        const double girth = size * std::lerp(0.056, 0.026, t);
        b.canvas.Fill(Leaf(Along(trunk, t) - Point{girth / 2, 0}, 1.9, girth, 0.1, -0.5), kWhite.Faded(0.07));
    }
    for (int i = 0; i < 10; ++i) {
        // Fronds alternate right and left, and each starts lower than the last: about 0.2 radians
        // from upright at first, 2.0 at the end, which is below level. The hanging ones thus lie
        // in front.
        const double angle = (i % 2 == 0 ? 1 : -1) * (0.2 + i * 0.2) + b.chance.Around(0.1);
        const Shape stem =
            Stem(trunk.back(), angle, size * b.chance(0.36, 0.46), std::copysign(1.25 - i * 0.04, angle));
        DrawFrond(b.canvas, stem, size * 0.085, Mix(b.Ink(1), b.Ink(0), b.chance(0, 0.5)));
    }
}

void Cacti(Brush& b) {
    for (const auto [foot, size] : b.Strew(3, 240)) {
        const auto limb = [&](const Shape& spine, double width) {
            b.canvas.Fill(Ribbon(spine, width, width), b.Ink(0));
            b.canvas.Fill(Circle(spine.back(), width / 2), b.Ink(0));
        };
        limb({foot, foot - Point{0, size}}, size * 0.15);
        for (const double side : {-1, 1}) {
            // The arm sets out level and bends the opposite way, up towards the trunk's direction;
            // the point added next gives it a straight upright end.
            Shape arm = Stem(foot - Point{0, size * b.chance(0.3, 0.55)}, side * kPi / 2, size * 0.34, -side * 1.7);
            arm.push_back(arm.back() - Point{0, size * 0.14});
            limb(arm, size * 0.105);
        }
    }
}

}  // namespace

Shape PineOutline(Spot spot, Chance& chance) {
    const int tiers = 5 + static_cast<int>(spot.size / 75);
    const double girth = chance(0.19, 0.25);
    const auto flank = [&](double side) {
        // The outline is built at unit size with the foot at 0 and the top at -1.03; Placed scales
        // and moves it at the end.
        Shape edge{{0, -1.03}};
        for (int i = 1; i <= tiers; ++i) {
            const double t = static_cast<double>(i) / tiers, step = 0.9 / tiers;
            const Point tip{side * girth * (0.05 + 0.95 * t) * chance(0.85, 1.12),
                            -1 + 0.9 * t + chance.Around(step * 0.15)};
            // Three points make one tier: a shoulder above, the tip, and a notch back to 55% of
            // its reach, from which the next tier starts.
            edge.insert(
                edge.end(),
                {{tip.x * (i == 1 ? 0.5 : 0.72), tip.y - step * 0.42}, tip, {tip.x * 0.55, tip.y + step * 0.04}});
        }
        edge.insert(edge.end(), {{side * 0.018, -0.09}, {side * 0.02, 0}});
        return edge;
    };
    // The left flank gets its own statement because the order in which arguments are evaluated is
    // unspecified. With both calls inside Between, compilers could give the random draws to
    // different sides.
    const Shape left = flank(-1);
    return Placed(Between(left, flank(1)), spot.at, spot.size);
}

Motifs TreeMotifs() {
    return {{"pines", Pines},   {"trees", Trees}, {"canopy", Canopy},
            {"trunks", Trunks}, {"palm", Palm},   {"cacti", Cacti}};
}

}  // namespace lexmoor::scenery
