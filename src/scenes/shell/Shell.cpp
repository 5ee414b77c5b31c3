#include "engine/AudioSource.h"
#include "play/tutorials/GuideViewController.h"
#include "scenes/kit/Pieces.h"
#include "scenes/shell/ShellScreens.h"
#include "shell/ApplicationController.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/GUIEventHandler.h"
#include "shell/SystemInfoAccess.h"
#include "shell/hud/UIViewController.h"
#include "shell/sound/BGMControl.h"
#include "shell/sound/CoinSoundControl.h"
#include "shell/sound/SoundManager.h"

namespace lexmoor {
namespace {

constexpr int kCoinVoices = 8;

CoinSoundControl::Pool AddVoices(Node& node, std::string_view clip) {
    CoinSoundControl::Pool pool;
    for (int voice = 0; voice < kCoinVoices; ++voice) {
        pool.emplace_back(&node.Add<AudioSource>())->clip = SoundManager::clipForName(clip);
    }
    return pool;
}

void BuildSound(Node& root) {
    root.AddChild("Effects").Add<SoundManager>();
    root.AddChild("Music").Add<BGMControl>();
    CoinSoundControl& coins = root.AddChild("CoinSounds").Add<CoinSoundControl>();
    coins.coinAudio = AddVoices(coins.node(), "coin");
    coins.coinDoneAudio = AddVoices(coins.node(), "coin_done");
}

}  // namespace

// Each wakes before those that listen to it. The manager starts last, because it then opens the home screen.
MainScene BuildShell(Node& root) {
    Node& shell = root.AddChild("Shell");
    shell.Add<SystemInfoAccess>();
    shell.Add<GUIEventHandler>();
    shell.Add<ApplicationController>();
    // The tutorials are put on this canvas, over the screens and the HUD and under the popups.
    Node& guides = kit::Sheet(kit::Sheet(root, "Guide"), "GuideCanvas");
    guides.Add<Canvas>(layer::kTutorialShade);
    guides.Add<GuideViewController>();
    BuildSound(root);

    auto& manager = root.AddChild("SceneManager").Add<ApplicationSceneManager>();
    return {root, manager, kit::Sheet(root, "Hud").Add<UIViewController>()};
}

}  // namespace lexmoor
