/*
 * Registers three scene names and loads "loading"; both main names share the builder
 * `BuildMainScene`.
 */
#include "scenes/Scenes.h"

#include "engine/Engine.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

namespace lexmoor {

void StartGame(Engine& engine) {
    engine.RegisterScene("loading", BuildLoadingScene);
    engine.RegisterScene("main_0", BuildMainScene);
    engine.RegisterScene("main_1", BuildMainScene);
    engine.LoadScene("loading");
}

}  // namespace lexmoor
