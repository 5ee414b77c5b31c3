#pragma once

#include <cstdint>
#include <string_view>

namespace lexmoor {

class Audio {
public:
    /// One playing of a clip. Never reused; 0 is none.
    using Voice = uint64_t;

    virtual ~Audio() = default;

    /// `clip` is a resource path such as "AudioClip/click", loaded on first use and kept. A missing clip is silent.
    virtual Voice Play(std::string_view clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    /// Holds every voice where it is while the game is paused.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace lexmoor
