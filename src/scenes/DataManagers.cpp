#include "scenes/DataManagers.h"

#include "data/ChapterData.h"
#include "data/ColorConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/GameSetting.h"
#include "data/LevelData.h"
#include "data/PlayerCoinManager.h"
#include "data/WordDictionary.h"
#include "shell/uikit/GUIDateTime.h"

namespace lexmoor {

void BuildDataManagers(Node& scene) {
    scene.Instantiate(
        [](Node& node) {
            node.Add<GameData>();
            node.Add<GameSetting>();
            node.Add<PlayerCoinManager>();
            node.Add<GUIDateTime>();
            node.Add<WordDictionary>();

            // Each of these four reads those before it, at the start and again when the language or the mode changes.
            node.Add<LevelData>();
            ChapterData& chapters = node.Add<ChapterData>();
            chapters.dependants = &node.AddChild("Colors").SetActive(false);
            chapters.dependants->Add<ColorConfig>();
            node.Add<GameInfoHolder>();
        },
        "Data");
}

}  // namespace lexmoor
