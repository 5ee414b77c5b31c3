#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/Audio.h"
#include "platform/Platform.h"

namespace lexmoor {

/// Plays one clip at a time.
class AudioSource : public Component {
public:
    std::string clip;  ///< A resource path.
    float volume = 1;
    bool loop = false;

    /// From the start of `clip`, cutting off what this source was playing.
    void Play() {
        Stop();
        if (!clip.empty()) voice_ = platform().audio->Play(clip, volume, loop);
    }
    void Stop() {
        if (voice_) platform().audio->Stop(std::exchange(voice_, 0));
    }
    bool IsPlaying() const { return voice_ && platform().audio->IsPlaying(voice_); }

private:
    void OnDisable() override { Stop(); }

    Audio::Voice voice_ = 0;
};

}  // namespace lexmoor
