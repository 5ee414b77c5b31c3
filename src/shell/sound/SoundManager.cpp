/*
 * Plays effects and clicks on two sources of its own node, which OnWake must have added before
 * anything plays or stops.
 */
#include "shell/sound/SoundManager.h"

#include "data/GameSetting.h"
#include "engine/AudioSource.h"

namespace lexmoor {
namespace {

constexpr float kEffectVolume = 0.6f;

void PlayOn(AudioSource& source, std::string_view name, bool loop) {
    // Returns without touching the source, so a loop that is already running goes on.
    if (!GameSetting::SoundOn()) return;
    source.clip = SoundManager::clipForName(name);
    source.loop = loop;
    source.Play();
}

}  // namespace

void SoundManager::OnWake() {
    BecomeInstance();
    audioSourceEffect_ = &node().Add<AudioSource>();
    audioSourceEffect_->volume = kEffectVolume;
    uiAudioSource_ = &node().Add<AudioSource>();
}

void SoundManager::PlayAudioEffect(std::string_view name, bool loop) { PlayOn(*audioSourceEffect_, name, loop); }

void SoundManager::StopAudioEffect() { audioSourceEffect_->Stop(); }

void SoundManager::PlayUISoundEffect(UIAFX type) {
    // Two of the five types play "play"; the other three share "click".
    PlayUIAudio(type == UIAFX::play_click || type == UIAFX::next_click ? "play" : "click");
}

void SoundManager::PlayUIAudio(std::string_view name) { PlayOn(*uiAudioSource_, name, false); }

}  // namespace lexmoor
