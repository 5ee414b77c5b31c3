/*
 * Turns a recipe into finished audio and checks the result. Synthesise mixes the notes into one
 * buffer, adds the room, then either folds the tail of a loop back on its start or fades a single
 * sound out. Reverb must come before that step so that its tail is folded or faded too, and
 * Normalise must come last because both change the peak. FindFault reports the first fault it
 * meets, or nothing.
 */
#include "sound/Master.h"

#include <fmt/core.h>

#include "sound/Reverb.h"
#include "sound/Voice.h"

namespace lexmoor::sound {
namespace {

constexpr double kPeakLimitDb = -3;
constexpr double kClickDb = -60;
constexpr double kFadeShare = 0.25;
constexpr double kCutSearchSeconds = 0.25;

double Peak(const Audio& audio) {
    double peak = 0;
    for (const Frame& frame : audio.frames) peak = std::max(peak, frame.Magnitude());
    return peak;
}

double SecondsUntilSilence(const Recipe& recipe) {
    double end = recipe.seconds;
    for (const Note& note : recipe.notes) end = std::max(end, note.start + note.hold + note.instrument.release);
    return end + 2 * recipe.room.decay;
}

void FadeOut(Audio& audio) {
    const std::size_t count = audio.frames.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Counting from the end makes the last frame exactly zero. The fade covers the last
        // quarter; earlier shares exceed 1 after the division and Ease clamps them.
        const double shareLeft = static_cast<double>(count - 1 - i) / static_cast<double>(count);
        audio.frames[i] = audio.frames[i] * Ease(shareLeft / kFadeShare);
    }
}

void WrapTail(Audio& audio, std::size_t length) {
    // The remainder lets a tail longer than the loop go round several times: with length 10, frame
    // 23 is added to frame 3.
    for (std::size_t i = length; i < audio.frames.size(); ++i) audio.frames[i % length] += audio.frames[i];
    audio.frames.resize(length);
}

// A fade would be heard as a dip each time round. Turning the loop to start where both channels cross zero is not.
void StartAtQuietestMoment(Audio& audio) {
    std::vector<Frame>& frames = audio.frames;
    // Reads the frame before i, so i must be at least 1. The rotation makes this pair the last and
    // first frames of the loop.
    const auto jump = [&](std::size_t i) { return std::max(frames[i - 1].Magnitude(), frames[i].Magnitude()); };
    std::size_t best = 1;
    for (std::size_t i = 2; i < std::min(audio.FramesIn(kCutSearchSeconds), frames.size()); ++i) {
        if (jump(i) < jump(best)) best = i;
    }
    std::ranges::rotate(frames, frames.begin() + static_cast<std::ptrdiff_t>(best));
}

void Normalise(Audio& audio, double peakDb) {
    const double peak = Peak(audio);
    // Silence has no gain that could raise it; this avoids a division by zero.
    if (peak == 0) return;
    const double gain = GainOf(peakDb) / peak;
    for (Frame& frame : audio.frames) frame = frame * gain;
}

}  // namespace

Audio Synthesise(const Recipe& recipe) {
    Audio audio{recipe.sampleRate};
    // A loop needs room for releases and reverb beyond its length, which WrapTail later cuts back.
    audio.frames.resize(audio.FramesIn(recipe.loops ? SecondsUntilSilence(recipe) : recipe.seconds));
    for (const Note& note : recipe.notes) PlayNote(note, audio);
    AddReverb(recipe.room, audio);
    if (recipe.loops) {
        WrapTail(audio, audio.FramesIn(recipe.seconds));
        StartAtQuietestMoment(audio);
    } else {
        FadeOut(audio);
    }
    Normalise(audio, recipe.peakDb);
    return audio;
}

std::optional<std::string> FindFault(const Audio& audio) {
    const double peak = Peak(audio);
    // This test must come first: empty audio also peaks at 0, and front and back below need at
    // least one frame.
    if (peak == 0) return "it is silent";
    if (peak > GainOf(kPeakLimitDb)) {
        return fmt::format("it peaks at {:.1f} dBFS, above {}", 20 * std::log10(peak), kPeakLimitDb);
    }
    if (audio.frames.front().Magnitude() > GainOf(kClickDb)) return "it starts with a click";
    if (audio.frames.back().Magnitude() > GainOf(kClickDb)) return "it ends with a click";
    return std::nullopt;
}

}  // namespace lexmoor::sound
