#pragma once

namespace lexmoor {

struct MainScene;

/// What all the play screens share: the bus, the word flights, the praise and the workings of the bonus-word button.
/// It needs the HUD.
void BuildPlayServices(MainScene& scene);

}  // namespace lexmoor
