/*
 * Keeps the clips asked for in a map under rising voice numbers and works out from the clock which
 * would still be heard. The map's order makes every walk run oldest first, and `taken_` marks how
 * far `TakeStarted` has read.
 */
#include "platform/headless/RecordingAudio.h"

namespace lexmoor {

Audio::Voice RecordingAudio::Play(std::string_view clip, float volume, bool loop) {
    // Without a slash, `rfind` gives npos and adding 1 wraps to 0, so the whole name stays.
    voices_.emplace(++last_, Playing{std::string(clip.substr(clip.rfind('/') + 1)), volume, loop, clock_.Now()});
    return last_;
}

void RecordingAudio::Stop(Voice voice) {
    // A forgotten voice had already fallen silent.
    if (const auto found = voices_.find(voice); found != voices_.end()) found->second.stopped = true;
}

bool RecordingAudio::IsPlaying(Voice voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() && Sounds(found->second);
}

std::vector<std::string> RecordingAudio::TakeStarted() {
    std::vector<std::string> names;
    for (auto voice = voices_.upper_bound(taken_); voice != voices_.end(); ++voice) names.push_back(voice->second.name);
    // Moved up before the erasing, which may then drop whatever is silent.
    taken_ = last_;
    // Nothing taken and silent can be heard or handed out again.
    std::erase_if(voices_, [this](const auto& voice) { return !Sounds(voice.second); });
    return names;
}

std::vector<std::string> RecordingAudio::Sounding() const {
    std::vector<std::string> names;
    for (const auto& [voice, playing] : voices_) {
        if (Sounds(playing)) names.push_back(playing.name);
    }
    return names;
}

bool RecordingAudio::Sounds(const Playing& playing) const {
    // A clip that does not loop sounds at 999 ms and is silent at 1000.
    return !playing.stopped && (playing.loop || clock_.Now() - playing.started < std::chrono::seconds(1));
}

}  // namespace lexmoor
