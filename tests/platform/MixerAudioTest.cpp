/*
 * Checks that playing without a device or a clip yields voice 0 and no failure, and that voices
 * stop independently.
 */
#include <gmock/gmock.h>

#include "platform/desktop/Folders.h"
#include "platform/desktop/MixerAudio.h"
#include "support/CapturedLog.h"

namespace lexmoor {
namespace {

TEST(MixerAudio, VoicesStopOneByOneAndMissingThingsAreSilent) {
    const CapturedLog log;
    setenv("SDL_AUDIODRIVER", "no such device", true);
    EXPECT_EQ(MixerAudio(DefaultResourcesFolder()).Play("AudioClip/win", 1, false), 0);

    setenv("SDL_AUDIODRIVER", "dummy", true);
    MixerAudio audio(DefaultResourcesFolder());
    EXPECT_EQ(audio.Play("AudioClip/missing", 1, true), 0);
    const Audio::Voice voices[] = {audio.Play("AudioClip/background_music", 1, true),
                                   audio.Play("AudioClip/win", 1, true)};
    for (const Audio::Voice voice : voices) {
        EXPECT_TRUE(audio.IsPlaying(voice));
        audio.Stop(voice);
        EXPECT_FALSE(audio.IsPlaying(voice));
    }
    const Audio::Voice again = audio.Play("AudioClip/background_music", 1, true);
    // This voice has already been stopped. Stopping it again must not silence the newer voice of
    // the same clip, so a voice has to name one playing, not a clip.
    audio.Stop(voices[0]);
    EXPECT_TRUE(audio.IsPlaying(again));
    EXPECT_EQ(log.Lines().size(), 2);
}

}  // namespace
}  // namespace lexmoor
