#pragma once

#include <map>
#include <string>

#include "scenery/Brush.h"

namespace lexmoor::scenery {

/// Motifs by the names that recipes call them.
using Motifs = std::map<std::string, void (*)(Brush&)>;

Motifs SkyMotifs();
Motifs WeatherMotifs();
Motifs LandMotifs();
Motifs RockMotifs();
Motifs WaterMotifs();
Motifs TreeMotifs();
Motifs FoliageMotifs();
Motifs FlowerMotifs();
Motifs LandmarkMotifs();

/// The outline of a conifer that stands on `spot`.
Shape PineOutline(Spot spot, Chance& chance);
/// An arching stem with narrow leaves on both sides, as on a palm or a fern.
void DrawFrond(Canvas& canvas, const Shape& stem, double leafLength, const Paint& paint);
/// Five round petals about an eye.
void DrawBlossom(Brush& brush, Spot spot, Color petal);

}  // namespace lexmoor::scenery
