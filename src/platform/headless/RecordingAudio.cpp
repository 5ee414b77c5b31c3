#include "platform/headless/RecordingAudio.h"

namespace lexmoor {

Audio::Voice RecordingAudio::Play(std::string_view clip, float volume, bool loop) {
    history_.push_back({std::string(clip.substr(clip.rfind('/') + 1)), volume, loop, clock_.Now()});
    return history_.size();
}

void RecordingAudio::Stop(Voice voice) {
    if (voice != 0) history_.at(voice - 1).stopped = true;
}

bool RecordingAudio::IsPlaying(Voice voice) const { return voice != 0 && Sounds(history_.at(voice - 1)); }

std::vector<std::string> RecordingAudio::TakeStarted() {
    std::vector<std::string> names;
    for (; taken_ < history_.size(); ++taken_) names.push_back(history_[taken_].name);
    return names;
}

std::vector<std::string> RecordingAudio::Sounding() const {
    std::vector<std::string> names;
    for (const Playing& playing : history_) {
        if (Sounds(playing)) names.push_back(playing.name);
    }
    return names;
}

bool RecordingAudio::Sounds(const Playing& playing) const {
    return !playing.stopped && (playing.loop || clock_.Now() - playing.started < std::chrono::seconds(1));
}

}  // namespace lexmoor
