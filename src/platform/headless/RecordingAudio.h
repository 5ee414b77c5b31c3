#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"

namespace lexmoor {

/// Makes no sound, and remembers what it was asked to play. A clip that does not loop counts as a second long. What
/// has been taken and can no longer be heard is forgotten, so that a long game keeps only what still sounds.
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
    /// The names of the clips that were started since the last call, oldest first.
    std::vector<std::string> TakeStarted();
    /// The names of the clips that would be heard now, oldest first.
    std::vector<std::string> Sounding() const;
    /// How many clips it still remembers.
    size_t Remembered() const { return voices_.size(); }

private:
    bool Sounds(const Playing& playing) const;

    const Clock& clock_;
    std::map<Voice, Playing> voices_;
    Voice last_ = 0;
    /// The newest voice that `TakeStarted` has handed out.
    Voice taken_ = 0;
    bool paused_ = false;
};

}  // namespace lexmoor
