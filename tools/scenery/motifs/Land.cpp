/*
 * Paints ground, from far to near, so that nearer shapes cover farther ones. Ridges and Dunes get
 * their rows from ForEachRow and build each as a crest line filled down to the lower edge.
 * Mountains are put together in DrawPeak from rough Slope lines, with all detail clipped to the
 * silhouette. Heights are y values, so a smaller number is higher up.
 */
#include "scenery/motifs/Motifs.h"

namespace lexmoor::scenery {
namespace {

/// Calls `draw` for each of the layer's rows with its nearness (0 to 1), height and colour.
void ForEachRow(Brush& b, int fallbackCount, const std::function<void(double t, double y, Color color)>& draw) {
    const int rows = b.Count(fallbackCount);
    const double top = b.Get("y", 1400), bottom = b.Get("to", top);
    for (int row = 0; row < rows; ++row) {
        // A single row counts as the farthest, which also avoids dividing by zero.
        const double t = rows > 1 ? row / (rows - 1.0) : 0;
        // The power packs the far rows closer: of three rows from 1000 to 2000, the middle one
        // lies at about 1435 instead of 1500.
        draw(t, std::lerp(top, bottom, std::pow(t, 1.2)), Mix(b.Ink(0), b.Ink(1), t));
    }
}

// Each foot is sunk 0.16 of the size below the crest, so that a tree on a slope still joins the
// ground.
void PlantPines(Brush& b, const Shape& crest, double size, const Paint& paint) {
    const Noise stand = b.chance.NewNoise();
    for (double x = -20; x < kWidth + 20; x += size * b.chance(0.12, 0.34)) {
        // The noise changes slowly over several trees and makes taller and lower stands. Whatever
        // falls to 0.5 or less is left out, which opens gaps: a noise of -0.8 gives 0.44 before
        // the random part.
        const double vigour = 0.8 + 0.45 * stand(x / (size * 2.2)) + b.chance.Around(0.18);
        if (vigour > 0.5)
            b.canvas.Fill(PineOutline({{x, HeightAt(crest, x) + size * 0.16}, size * vigour}, b.chance), paint);
    }
}

void PlantBushes(Brush& b, const Shape& crest, double size, const Paint& paint) {
    for (double x = -20; x < kWidth + 20; x += size * b.chance(0.4, 1.1)) {
        const double radius = size * b.chance(0.45, 1);
        const Point centre{x, HeightAt(crest, x)};
        b.canvas.Fill(Circle(centre, radius), paint);
        // Sets small circles round the upper half only, as the lower half is lost in the ridge.
        for (double a = -1.6; a < 1.7; a += 0.55) {
            b.canvas.Fill(Circle(centre + Polar(a, radius * 0.85), radius * b.chance(0.24, 0.38)), paint);
        }
    }
}

void Ridges(Brush& b) {
    const double height = b.Get("height", 80), span = b.Get("span", 420), roughness = b.Get("rough", 0.4);
    const double valley = b.Get("valley", 0), tilt = b.Get("tilt", 0), middle = b.Get("x", kWidth / 2);
    const double pines = b.Get("pines", 0), bushes = b.Get("bushes", 0), haze = b.Get("haze", 0.55);
    ForEachRow(b, 1, [&](double t, double y, Color color) {
        const Noise noise = b.chance.NewNoise();
        const Shape crest = Skyline([&](double x) {
            // Runs from -1 to 1 across the picture when the middle is at its centre. The hypot
            // below rounds the valley floor: with a valley of 200 the floor stays put and the
            // edges rise by about 167.
            const double side = (x - middle) / (kWidth / 2);
            return y + height * noise.Fractal(x / (span * (1 + t * 0.6)), roughness * (1 - t * 0.35)) + tilt * side -
                   valley * (std::hypot(side, 0.18) - 0.18);
        });
        // A third colour acts as haze that thins with nearness: by default 0.55 of it in the
        // farthest row and about 0.08 in the nearest. With fewer colours the second one is the
        // foot.
        const Color foot = b.palette().size() > 2 ? Mix(color, b.Ink(2), haze * (1 - t * 0.85)) : b.Ink(1);
        const Paint paint =
            Paint::Down(y - height * 0.6 - std::max(valley, 0.0) * 0.5, y + height + 220, {color, foot});
        b.canvas.Fill(Below(crest), paint);
        // Trees and bushes take the ridge's own paint, so they merge with it without a seam.
        if (pines > 0) PlantPines(b, crest, pines * (1 + t * 1.6), paint);
        if (bushes > 0) PlantBushes(b, crest, bushes * (1 + t * 1.6), paint);
    });
}

void Dunes(Brush& b) {
    double summit = b.Get("x", 400);
    ForEachRow(b, 4, [&](double t, double y, Color color) {
        const double height = 130 + 150 * t, reach = 300 + 200 * t, peak = summit;
        // The 30 rounds the summit, so the farthest dune rises about 118 of its 130 units.
        const Shape crest = Skyline([&](double x) { return y - height * std::exp(-std::hypot(x - peak, 30) / reach); });
        b.canvas.Within(Below(crest), [&] {
            b.canvas.Fill(Box(0, y - height, kWidth, kHeight),
                          Paint::Down(y - height, y + 300, {Mix(color, b.Ink(2), 0.65), color.Shaded(0.04)}));
            // The shaded side winds down from the summit and ends at y + 420, level with the first
            // of the two corners that close it along the right edge. The surrounding clip trims
            // what passes the crest.
            Shape lee = Trace(60, [&](double s) {
                return Point{peak + std::sin(s * 6) * reach * s * 0.75 - s * 120, y - height + s * (height + 420)};
            });
            lee.insert(lee.end(), {{kWidth, y + 420}, {kWidth, y - height}});
            b.canvas.Fill(lee, Paint::Down(y - height, y + 400, {b.Ink(3), b.Ink(3).Faded(0.1)}));
        });
        // Carried into the next row, so summits change sides: after one at 400 the next lies
        // between 840 and 1160.
        summit = kWidth / 2 + (peak < kWidth / 2 ? 1 : -1) * b.chance(120, 440);
    });
}

/// The side of a mountain from its summit down, ending `reach` to the side.
Shape Slope(Brush& b, Point summit, double reach, double drop, double jag) {
    const Noise noise = b.chance.NewNoise();
    return Trace(22, [&](double t) {
        // The roughness grows from nothing over the first fifth, so all lines from one summit
        // start at exactly that point.
        const double stray = noise.Fractal(t * 6, 0.6) * jag * std::min(1.0, t * 5);
        return summit + Point{reach * (0.62 * t + 0.38 * t * t) + stray, drop * t};
    });
}

// Spans the whole picture with a toothed lower edge, so it has to be drawn inside the peak's clip.
void DrawSnowCap(Brush& b, Point summit, double depth) {
    Shape cap{{kWidth + 40, summit.y}, {-40, summit.y}};
    // The added 6 keeps x moving when the depth is 0.
    for (double x = -40, tooth = 1; x < kWidth + 100; x += depth * b.chance(0.08, 0.24) + 6, tooth = -tooth) {
        cap.push_back({x + (x - summit.x) * 0.1 * tooth, summit.y + depth * (1 + tooth * b.chance(0.03, 0.24))});
    }
    b.canvas.Fill(cap, b.Ink(2));
}

void DrawPeak(Brush& b, Point summit, double foot) {
    const double drop = foot - summit.y, reach = drop * b.Get("spread", 1.15), snow = b.Get("snow", 0.36);
    const Shape left = Slope(b, summit, -reach, drop, drop * 0.05), right = Slope(b, summit, reach, drop, drop * 0.05);
    const Shape spine = Slope(b, summit, reach * 0.2, drop, drop * 0.085);
    // Both sides run from the summit down. Reversing them, with Between turning the second once
    // more, gives one line from the left foot over the summit to the right foot, as Below needs.
    b.canvas.Within(Below(Between({left.rbegin(), left.rend()}, {right.rbegin(), right.rend()})), [&] {
        const Shape face = Box(summit.x - reach * 1.2, summit.y, summit.x + reach * 1.2, kHeight);
        b.canvas.Fill(face, b.Ink(0));
        if (b.palette().size() > 2) DrawSnowCap(b, summit, drop * snow);
        // The right side is pushed outwards so that the shade surely reaches the edge; the clip
        // removes the excess.
        b.canvas.Fill(Between(spine, Placed(right, {reach * 0.3, 0})), kShadow.Faded(0.22));
        for (const double t : {0.2, 0.38, 0.56}) {
            const Point spur = Along(left, t), ledge = Along(right, t + 0.06);
            const Shape gully = Slope(b, spur, -reach * 0.02, drop * 0.5, drop * 0.03);
            b.canvas.Fill(Ribbon(gully, 0, drop * 0.09),
                          Paint::Down(spur.y, gully.back().y, {kShadow.Faded(0.2), kShadow.Faded(0)}));
            const Shape rib = Slope(b, ledge, -reach * 0.05, drop * 0.4, drop * 0.025);
            b.canvas.Fill(Ribbon(rib, 0, drop * 0.08),
                          Paint::Down(ledge.y, rib.back().y, {kWhite.Faded(0.16), kWhite.Faded(0)}));
        }
        // Comes last, so that snow, shade and gullies all fade into the second colour towards the
        // foot.
        b.canvas.Fill(face, Paint::Down(summit.y + drop * 0.3, foot, {b.Ink(1).Faded(0), b.Ink(1)}));
    });
}

void Peak(Brush& b) { DrawPeak(b, b.Place(), b.Get("to", 1600)); }

void Peaks(Brush& b) {
    const double foot = b.Get("to", 1600), y = b.Get("y", 1100);
    const int count = b.Count(5);
    // Even peaks go first and odd ones in front, 0.12 of the way lower: with the default heights,
    // summits lie at 1100 to 1210 and then at 1160 to 1270.
    for (const int parity : {0, 1}) {
        for (int i = parity; i < count; i += 2) {
            DrawPeak(b,
                     {kWidth * (i + b.chance(0.2, 0.8)) / count, std::lerp(y, foot, b.chance(0, 0.22) + parity * 0.12)},
                     foot);
        }
    }
}

/// Rows of a crop that run to a point on the horizon.
void Furrows(Brush& b) {
    const Point vanishing = b.Place();
    const double drop = kHeight - vanishing.y;
    // Neighbouring rows are 26 units apart at the horizon and 356 at the lower edge. The bend is
    // the same for each row and vanishes at both ends.
    const auto edge = [&](double row) {
        return Trace(40, [&](double t) {
            return vanishing + Point{row * (26 + 330 * t) - 170 * std::sin(t * kPi), drop * t};
        });
    };
    for (int row = -36; row <= 36; ++row) {
        // Adding 36 makes the index start at 0 before it becomes unsigned, and the max avoids a
        // remainder by zero for an empty palette.
        const Color crop = b.Ink(static_cast<size_t>(row + 36) % std::max<size_t>(1, b.palette().size()));
        b.canvas.Fill(Between(edge(row), edge(row + 0.72)),
                      Paint::Down(vanishing.y, vanishing.y + drop * 0.5, {crop.Faded(0.15), crop}));
    }
}

}  // namespace

Motifs LandMotifs() {
    return {{"ridges", Ridges}, {"dunes", Dunes}, {"peak", Peak}, {"peaks", Peaks}, {"furrows", Furrows}};
}

}  // namespace lexmoor::scenery
