#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"

namespace lexmoor {

/// Makes no sound, and remembers what it was asked to play. A clip that does not loop counts as a second long.
class RecordingAudio : public Audio {
public:
    struct Playing {
        std::string name;  ///< The clip without its folder: "click".
        float volume;
        bool loop;
        LocalTime started;
        bool stopped = false;
    };

    explicit RecordingAudio(const Clock& clock) : clock_(clock) {}

    Voice Play(std::string_view clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetPaused(bool paused) override { paused_ = paused; }

    bool IsPaused() const { return paused_; }
    /// Everything that was started, oldest first.
    const std::vector<Playing>& History() const { return history_; }
    /// The names of the clips that were started since the last call.
    std::vector<std::string> TakeStarted();
    /// The names of the clips that would be heard now.
    std::vector<std::string> Sounding() const;

private:
    bool Sounds(const Playing& playing) const;

    const Clock& clock_;
    std::vector<Playing> history_;  ///< A voice is its position here plus one.
    size_t taken_ = 0;
    bool paused_ = false;
};

}  // namespace lexmoor
