#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace lexmoor {

/// Plays WAV files through the default sound device, or in silence when there is none.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(std::string resourcesFolder);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    Voice Play(std::string_view clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetPaused(bool paused) override;

private:
    static constexpr int kChannels = 32;

    Mix_Chunk* Load(std::string_view clip);
    /// -1 when the voice has none.
    int ChannelOf(Voice voice) const;

    std::string resourcesFolder_;
    bool hasDevice_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> clips_;
    std::array<Voice, kChannels> voices_{};
    Voice lastVoice_ = 0;
};

}  // namespace lexmoor
