#pragma once

#include <string>
#include <string_view>

#include "data/Singletons.h"

namespace lexmoor {

class AudioSource;

enum class UIAFX { buy_click, close_click, ui_click, play_click, next_click };

/// Plays clips by name while the sound is on. An effect cuts off the last effect and a click the last click, but
/// neither cuts off the other.
class SoundManager : public SingleInstance<SoundManager> {
public:
    void PlayAudioEffect(std::string_view name, bool loop = false);
    void StopAudioEffect();
    void PlayUISoundEffect(UIAFX type);
    void PlayUIAudio(std::string_view name);

    /// What an `AudioSource` knows the clip by. The platform loads it on first use and keeps it.
    static std::string clipForName(std::string_view name) { return "AudioClip/" + std::string(name); }

private:
    void OnWake() override;

    Handle<AudioSource> audioSourceEffect_;
    Handle<AudioSource> uiAudioSource_;
};

/// The main scene's.
inline SoundManager& sound() { return *Handle<SoundManager>(SoundManager::Instance()); }

}  // namespace lexmoor
