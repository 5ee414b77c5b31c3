/*
 * Plays a coin sound after a delay, on the first source of a pool that is idle when the delay
 * ends.
 */
#include "shell/sound/CoinSoundControl.h"

#include <algorithm>

#include "data/GameSetting.h"
#include "engine/AudioSource.h"

namespace lexmoor {

void CoinSoundControl::PlayLater(std::string_view name, const Pool& pool, float delay) {
    if (!GameSetting::SoundOn()) return;
    // The pool is held by reference and must outlive the delay.
    CallLater(name, delay, [&pool] {
        const auto idle = std::ranges::find_if(pool, [](const auto& source) { return !source->IsPlaying(); });
        if (idle != pool.end()) (*idle)->Play();
    });
}

}  // namespace lexmoor
