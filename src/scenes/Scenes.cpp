#include "scenes/Scenes.h"

namespace lexmoor {

void StartGame(Engine&) {}

}  // namespace lexmoor
