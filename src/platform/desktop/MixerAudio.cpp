#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Log.h"

namespace lexmoor {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kStereo = 2;
constexpr int kSamplesPerBuffer = 1024;

}  // namespace

MixerAudio::MixerAudio(std::string resourcesFolder) : resourcesFolder_(std::move(resourcesFolder)) {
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
    if (hasDevice_) Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Voice MixerAudio::Play(std::string_view clip, float volume, bool loop) {
    Mix_Chunk* chunk = hasDevice_ ? Load(clip) : nullptr;
    const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return 0;
    Mix_Volume(channel, std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return voices_[channel] = ++lastVoice_;
}

void MixerAudio::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudio::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel);
}

void MixerAudio::SetPaused(bool paused) {
    if (hasDevice_) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

Mix_Chunk* MixerAudio::Load(std::string_view clip) {
    if (const auto known = clips_.find(clip); known != clips_.end()) return known->second;
    Mix_Chunk* chunk = Mix_LoadWAV(Format("{0}/{1}.wav", resourcesFolder_, clip).c_str());
    if (!chunk) LogWarning("Cannot load the sound {0}: {1}", clip, Mix_GetError());
    return clips_.emplace(clip, chunk).first->second;
}

int MixerAudio::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    return voice == 0 || found == voices_.end() ? -1 : found - voices_.begin();
}

}  // namespace lexmoor
