#include <gmock/gmock.h>

#include "platform/headless/RecordingAudio.h"
#include "platform/headless/SimulatedClock.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;

// A long game plays thousands of clips: once handed out and silent, they are forgotten, and what still sounds, or
// has not been handed out, is kept whole.
TEST(RecordingAudio, ForgetsWhatWasTakenAndFellSilent) {
    SimulatedClock clock(LocalTime{});
    RecordingAudio audio(clock);
    const Audio::Voice music = audio.Play("AudioClip/background_music", 1, true);
    const Audio::Voice held = audio.Play("AudioClip/fan", 1, true);
    for (int level = 0; level < 1000; ++level) {
        const Audio::Voice click = audio.Play("AudioClip/click", 1, false);
        clock.Advance(std::chrono::seconds(2));
        EXPECT_FALSE(audio.IsPlaying(click));
        audio.TakeStarted();
    }
    EXPECT_EQ(audio.Remembered(), 2);

    const Audio::Voice win = audio.Play("AudioClip/win", 1, false);
    audio.Stop(held);
    clock.Advance(std::chrono::seconds(2));
    EXPECT_EQ(audio.TakeStarted(), std::vector<std::string>{"win"});
    EXPECT_THAT(audio.Sounding(), ElementsAre("background_music"));
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_FALSE(audio.IsPlaying(held) || audio.IsPlaying(win));
    audio.Stop(win);
    audio.Stop(music);
    EXPECT_THAT(audio.Sounding(), testing::IsEmpty());
}

}  // namespace
}  // namespace lexmoor
