#pragma once

#include <vector>

#include "data/Singletons.h"

namespace lexmoor {

class AudioSource;

/// Lets many coins sound at once. A coin that finds every source busy is silent.
class CoinSoundControl : public SingleInstance<CoinSoundControl> {
public:
    using Pool = std::vector<Handle<AudioSource>>;

    Pool coinAudio;
    Pool coinDoneAudio;

    /// A coin leaves, and a coin arrives.
    void PlayCoinSound(float delay = 0) { PlayLater("PlayCoinAudio", coinAudio, delay); }
    void PlayCoinDoneSound(float delay = 0) { PlayLater("PlayCoinDoneAudio", coinDoneAudio, delay); }

private:
    void OnWake() override { BecomeInstance(); }
    void PlayLater(std::string_view name, const Pool& pool, float delay);
};

}  // namespace lexmoor
