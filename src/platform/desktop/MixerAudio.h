#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace lexmoor {

/// Plays WAV files through the default sound device, or in silence when there is none.
class MixerAudio : public Audio {
public:
    /// Does not open the device yet.
    explicit MixerAudio(std::string resourcesFolder);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    /// Opens the sound device, unless it is open or was tried already. The first sound does it too, so that this can
    /// wait until a window shows something.
    void Open();

    Voice Play(std::string_view clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetPaused(bool paused) override;

private:
    static constexpr int kChannels = 32;
    /// A looping clip is long, so it is read as it plays. The mixer has one such channel, which we number last.
    static constexpr int kStream = kChannels;

    /// These answer the channel that plays the clip, or -1.
    int StartStream(std::string_view clip, int level);
    int StartLoaded(std::string_view clip, int level, bool loop);
    std::string FileOf(std::string_view clip) const;
    Mix_Chunk* Load(std::string_view clip);
    /// -1 when the voice has none.
    int ChannelOf(Voice voice) const;

    std::string resourcesFolder_;
    bool triedDevice_ = false;
    bool hasDevice_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> clips_;
    _Mix_Music* stream_ = nullptr;
    std::array<Voice, kChannels + 1> voices_{};
    std::array<int, kChannels> fadeSamplesLeft_{};  ///< The mixer's thread counts these down.
    Voice lastVoice_ = 0;
};

}  // namespace lexmoor
