#pragma once

#include "engine/Component.h"

namespace lexmoor {

/// Plays the music for as long as the music switch is on.
class BGMControl : public Component {
    void OnStart() override;
    void SetPlaying(bool playing);
};

}  // namespace lexmoor
