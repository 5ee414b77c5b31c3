/*
 * Loops the background music on a source of its own node, following the music switch.
 */
#include "shell/sound/BGMControl.h"

#include "data/GameSetting.h"
#include "engine/AudioSource.h"
#include "shell/sound/SoundManager.h"

namespace lexmoor {

void BGMControl::OnStart() {
    // Applies the present state first, because the listener below acts only on later events.
    SetPlaying(GameSetting::MusicOn());
    GameSetting::SettingChange.Add(this, [this](std::string_view key, bool on) {
        if (key == GameSetting::Music) SetPlaying(on);
    });
}

void BGMControl::SetPlaying(bool playing) {
    AudioSource& source = node().GetOrAdd<AudioSource>();
    if (!playing) return source.Stop();
    source.clip = SoundManager::clipForName("background_music");
    source.loop = true;
    source.Play();
}

}  // namespace lexmoor
