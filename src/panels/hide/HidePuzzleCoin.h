#pragma once

#include "engine/Node.h"
#include "engine/ResetEachRun.h"

namespace lexmoor {

class Canvas;
class Image;
class ParticleSystem;

/// A coin over a letter of a hidden word. Once it is won it pays exactly once: as it lands on the counter, or as soon
/// as it is clear that it never will.
class HidePuzzleCoin : public Component {
public:
    /// How many flights have started since the last uncovering. Each waits a little for those before it.
    static inline int index = 0;

    Handle<Image> img;
    Handle<Canvas> canvas;
    Handle<ParticleSystem> ps;

    /// Its letter counts as uncovered, though the coin has yet to leave.
    void Win() { state_ = std::max(state_, State::Won); }
    void Fly();

private:
    enum class State { Covering, Won, Paid };

    void OnDisable() override;
    void OnApplicationPause(bool /*paused*/) override { Pay(); }
    void OnApplicationQuit() override { Pay(); }
    void Land();
    void Pay();

    State state_ = State::Covering;

    static inline const ResetEachRun reset_{index};
};

}  // namespace lexmoor
