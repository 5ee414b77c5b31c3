/*
 * Takes recipes from text to sound and checks each stage: reading, synthesis, the search for
 * faults and the WAV encoding. Read supplies a single sine instrument, so pitch can be measured by
 * counting waves with CyclesBetween. Peak, silence and jumps between frames are read straight from
 * the samples.
 */
#include <gmock/gmock.h>

#include "sound/Master.h"
#include "sound/RecipeReader.h"
#include "sound/Wav.h"

namespace lexmoor::sound {
namespace {

using namespace std::string_literals;

// The instrument has a source of its own, so line numbers in the messages about "clip" count from
// the clip's own first line.
Recipe Read(const std::string& clip) {
    return ReadRecipes({{"instruments", "instrument tone release=0.05\n partial # a plain sine"}, {"clip", clip}})
        .at(0);
}

// Counts the upward passes through zero on the left channel, one for each wave. It looks one frame
// ahead, so `to` must lie before the end of the audio or `at` throws.
int CyclesBetween(const Audio& audio, double from, double to) {
    int cycles = 0;
    for (std::size_t i = audio.FramesIn(from); i < audio.FramesIn(to); ++i) {
        cycles += audio.frames.at(i).left < 0 && audio.frames.at(i + 1).left >= 0;
    }
    return cycles;
}

TEST(Synthesiser, PlaysNotesAtTheirPitchTimeAndLevel) {
    // At tempo 120 a beat lasts 0.5 s, so 5 beats make 2.5 s and at=1 starts the A4 at 0.5 s. Its
    // 440 Hz give 220 waves in half a second. The dot rests for a beat, and the C6 at 1.5 s gives
    // about 1046.5 / 2 = 523.
    const Audio audio = Synthesise(Read("clip a tempo=120 length=5 peak=-6\n play tone at=1 A4 | . C6 C6"));

    EXPECT_EQ(audio.frames.size(), audio.FramesIn(2.5));
    EXPECT_EQ(CyclesBetween(audio, 0, 0.5), 0);
    EXPECT_NEAR(CyclesBetween(audio, 0.5, 1), 220, 1);
    // Starts at 1.1 rather than 1 because the release of 0.05 s lets the A4 sound a little beyond
    // its beat.
    EXPECT_EQ(CyclesBetween(audio, 1.1, 1.5), 0);
    EXPECT_NEAR(CyclesBetween(audio, 1.5, 2), 523, 1);
    // A peak of -6 dB is 10^(-6 / 20), or about 0.501.
    EXPECT_NEAR(std::ranges::max(audio.frames, {}, &Frame::Magnitude).Magnitude(), 0.501, 0.001);
    EXPECT_EQ(FindFault(audio), std::nullopt) << "the last note is still held when the clip ends";
}

TEST(Synthesiser, ALoopRingsOnAcrossItsJoin) {
    // The note runs from 0.7 to 1.4 in a loop of length 1, so its last 0.4 must be heard at the
    // start: 110 Hz for 0.1 s makes 11 waves.
    const Audio audio = Synthesise(Read("loop a length=1 reverb=0.3 decay=0.2\n play tone at=0.7 hold=0.7 A2"));

    EXPECT_NEAR(CyclesBetween(audio, 0, 0.1), 11, 1);
    // Beginning with the last frame makes the first step measured the one across the join.
    Frame previous = audio.frames.back();
    double largestStep = 0;
    for (const Frame& frame : audio.frames) {
        largestStep = std::max(largestStep, std::abs(frame.left - previous.left));
        previous = frame;
    }
    EXPECT_LT(largestStep, 0.012) << "a 110 Hz tone at this level moves by 0.008 a frame";
}

TEST(Synthesiser, FindsWhatMakesAClipUnfit) {
    // A level of 0.7 is about -3.1 dBFS and passes even on both channels at once, so they are not
    // added together. 0.75 is -2.5 dBFS and fails.
    const std::pair<std::vector<Frame>, std::optional<std::string>> cases[] = {
        {{{}, {0.7, -0.7}, {}}, std::nullopt},
        {{{}, {0, -0.75}, {}}, "it peaks at -2.5 dBFS, above -3"},
        {{{0, 0.01}, {0.5, 0.5}, {}}, "it starts with a click"},
        {{{}, {0.5, 0.5}, {-0.01, 0}}, "it ends with a click"},
        {{{}, {}}, "it is silent"},
    };
    for (const auto& [frames, fault] : cases) EXPECT_EQ(FindFault({44100, frames}), fault);
}

TEST(Synthesiser, AFaultyRecipeIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"clip a\n\n play tone H4", "clip:3: 'H4' is not a note"},
        {"clip a\n play tuba C4", "clip:2: there is no instrument 'tuba'"},
        {"clip a length=2\n play tone C4 D4 E4", "clip:2: 'E4' starts after"},
        {"clip a lenght=2", "clip:1: unknown setting 'lenght'"},
        {"clip a length=2s", "clip:1: length must be a number"},
        {"clip a tempo=0", "clip:1: tempo must be a number"},
        {"clip a\nclip a", "clip:2: there is already a clip"},
        {"clip a\n partial", "clip:2: 'partial' belongs under an instrument"},
        {"play tone C4", "clip:1: 'play' belongs under a clip"},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { Read(faulty.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(faulty.second)));
    }
}

TEST(Synthesiser, WritesStandardWav) {
    // The `s` after the literal keeps its zero bytes; a plain C string would end at the first of
    // them.
    EXPECT_EQ(EncodeWav({22050, {{1, -0.25}}}),
              "RIFF\x28\0\0\0WAVE"
              "fmt \x10\0\0\0\x01\0\x02\0\x22\x56\0\0\x88\x58\x01\0\x04\0\x10\0"
              "data\x04\0\0\0\xff\x7f\x00\xe0"s);
}

}  // namespace
}  // namespace lexmoor::sound
