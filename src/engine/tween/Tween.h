#pragma once

#include <functional>
#include <memory>

#include "engine/Lifetime.h"
#include "engine/tween/Ease.h"

namespace lexmoor {

struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A weak handle to a tween or a sequence, made by `Component::Animate`. A tween plays by itself, also while its
/// nodes are inactive, and takes its starting value when its delay is over. It is gone once it has ended, or when its
/// owner or target is; every call on one that is gone does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : state_(state) {}

    // Settings, for straight after it is made.

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `kForever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the engine's time scale.
    Tween SetUnscaledTime(bool unscaled = true) const;
    /// What `KillTweens` and `CompleteTweens` find it by; a sequence has no target of its own.
    Tween SetTarget(const Lifetime& target) const;
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// Runs once however the tween ends, after `OnComplete`, unless the owner is gone: the place to release a hold.
    Tween OnKill(Callback callback) const;

    // Sequences. A tween that is put into one is played by it and no longer by itself.

    Tween Append(Tween step) const;
    /// Together with the step appended last.
    Tween Join(Tween step) const;
    Tween Insert(float atSeconds, Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;

    // Control

    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds played, the delay left out and every loop counted.
    float Position() const;
    void Pause() const;
    void Play() const;
    /// Jumps to a position, skipping what is left of the delay. Whether it is paused stays as it is.
    void Seek(float seconds) const;
    /// Jumps to the end and ends. One that loops for ever is only killed.
    void Complete() const;
    void Kill() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state_;
};

/// Of a node, image, label or canvas group: whichever the tween was given to change.
void KillTweens(const Lifetime& target);
void CompleteTweens(const Lifetime& target);
bool IsTweening(const Lifetime& target);

/// A factor on the speed of every tween, on top of the engine's time scale.
float TweenTimeScale();
void SetTweenTimeScale(float scale);

}  // namespace lexmoor
