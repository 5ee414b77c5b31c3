/*
 * Plays clips through SDL_mixer. Play opens the device if need be, picks the music stream or a
 * free channel, and records a new voice number for it in voices_; Stop and IsPlaying look the
 * channel up again by that number. The mixer runs the fade on its own thread, with a counter for
 * each channel that Stop sets first.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <span>
#include <utility>

#include "platform/Log.h"

namespace lexmoor {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kStereo = 2;
constexpr int kSamplesPerBuffer = 1024;
// A hundredth of a second over both channels: 2 * 44100 / 100 = 882 samples.
constexpr int kFadeSamples = kStereo * kSamplesPerSecond / 100;
// Longer than the 10 ms fade plus a buffer of 1024, about 23 ms, so the channel is silent by the
// time it is halted.
constexpr int kMillisecondsToFreeAChannel = 100;

/// A clip that is cut off dead clicks, and the mixer's own fade moves only once a buffer.
void FadeOut(int, void* buffer, int bytes, void* samplesLeft) {
    int& left = *static_cast<int*>(samplesLeft);
    for (int16_t& sample : std::span(static_cast<int16_t*>(buffer), bytes / sizeof(int16_t))) {
        // Stays at 0 once the fade is over, which mutes the channel until it expires. The first
        // sample is scaled by 881/882, the 882nd by 0.
        left = std::max(left - 1, 0);
        sample = sample * left / kFadeSamples;
    }
}

}  // namespace

MixerAudio::MixerAudio(std::string resourcesFolder) : resourcesFolder_(std::move(resourcesFolder)) {}

void MixerAudio::Open() {
    // Tried only once: after a failure, each later Play returns 0 without another attempt.
    if (std::exchange(triedDevice_, true)) return;
    // The device may not choose another format: then every clip would be converted as it loads, in mid-frame.
    hasDevice_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudioDevice(kSamplesPerSecond, AUDIO_S16SYS, kStereo, kSamplesPerBuffer, nullptr, 0) == 0;
    if (hasDevice_) {
        Mix_AllocateChannels(kChannels);
    } else {
        LogWarning("Playing without sound: {0}", SDL_GetError());
    }
}

MixerAudio::~MixerAudio() {
    for (const auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
    Mix_FreeMusic(stream_);
    // Closing the device before the members go ends the mixer's use of fadeSamplesLeft_.
    if (hasDevice_) Mix_CloseAudio();
    // Asked of SDL, not of hasDevice_, because the subsystem may have started although the device
    // did not open.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Voice MixerAudio::Play(std::string_view clip, float volume, bool loop) {
    Open();
    if (!hasDevice_) return 0;
    const int level = std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
    // Only one loop can stream; another that starts meanwhile is loaded whole.
    const int channel = loop && !Mix_PlayingMusic() ? StartStream(clip, level) : StartLoaded(clip, level, loop);
    // Overwriting the entry makes the channel's earlier voice unknown, so a stale number cannot
    // stop the new clip.
    return channel < 0 ? 0 : voices_[channel] = ++lastVoice_;
}

void MixerAudio::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0 || !IsPlaying(voice)) return;
    // From here on the voice counts as stopped, though its fade is still heard.
    voices_[channel] = 0;
    if (channel == kStream) {
        Mix_HaltMusic();
        return;
    }
    // Must be set before the effect is registered, since the mixer's thread may run it at once.
    fadeSamplesLeft_[channel] = kFadeSamples;
    Mix_RegisterEffect(channel, FadeOut, nullptr, &fadeSamplesLeft_[channel]);
    Mix_ExpireChannel(channel, kMillisecondsToFreeAChannel);
}

bool MixerAudio::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && (channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel));
}

void MixerAudio::SetPaused(bool paused) {
    if (!hasDevice_) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

int MixerAudio::StartStream(std::string_view clip, int level) {
    // Play comes here only when no music is playing, so the stream freed here is a finished one.
    Mix_FreeMusic(std::exchange(stream_, Mix_LoadMUS(FileOf(clip).c_str())));
    Mix_VolumeMusic(level);
    // If the clip cannot be streamed, it loops on an ordinary channel instead.
    return stream_ && Mix_PlayMusic(stream_, -1) == 0 ? kStream : StartLoaded(clip, level, true);
}

int MixerAudio::StartLoaded(std::string_view clip, int level, bool loop) {
    Mix_Chunk* chunk = Load(clip);
    const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return -1;
    // Makes sure that no FadeOut from an earlier Stop works on the new clip.
    Mix_UnregisterAllEffects(channel);
    Mix_Volume(channel, level);
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

std::string MixerAudio::FileOf(std::string_view clip) const { return Format("{0}/{1}.wav", resourcesFolder_, clip); }

Mix_Chunk* MixerAudio::Load(std::string_view clip) {
    if (const auto known = clips_.find(clip); known != clips_.end()) return known->second;
    Mix_Chunk* chunk = Mix_LoadWAV(FileOf(clip).c_str());
    if (!chunk) LogWarning("Cannot load the sound {0}: {1}", clip, Mix_GetError());
    // A failed load is stored as null too, so a missing clip is warned about once and not read
    // again.
    return clips_.emplace(clip, chunk).first->second;
}

int MixerAudio::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    // Unused entries hold 0, so voice 0 has to be ruled out or it would match one of them.
    return voice == 0 || found == voices_.end() ? -1 : found - voices_.begin();
}

}  // namespace lexmoor
