#pragma once

#include <functional>
#include <string_view>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/tween/Animator.h"

namespace lexmoor {

class Node;
class Painter;
struct PaintState;

/// A piece of behaviour on a node. It wakes, then is enabled, at once when its node first becomes active, and starts
/// before the next update. Its listeners, tweens, delayed calls and routines end with it.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    /// Not yet there in the constructor.
    Node& node() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an active node.
    bool IsRunning() const { return running_; }
    /// Ends when the component next stops running.
    LifeId EnabledSpan() const { return enabledSpan_.Life(); }

    /// Runs `action` after a time, never in this same call. It goes on while the node is inactive. The name is only
    /// to cancel by.
    void CallLater(std::string_view name, float seconds, std::function<void()> action);
    void CallRepeating(std::string_view name, float firstAfter, float interval, std::function<void()> action);
    template <class T>
    void CallLater(std::string_view name, float seconds, void (T::*method)()) {
        CallLater(name, seconds, Bound(method));
    }
    template <class T>
    void CallRepeating(std::string_view name, float firstAfter, float interval, void (T::*method)()) {
        CallRepeating(name, firstAfter, interval, Bound(method));
    }
    void CancelCall(std::string_view name);
    void CancelAllCalls();

    /// Runs a routine up to its first wait, then frame by frame. It stops when the node becomes inactive, and does not
    /// start on one that is. The answer is alive while it runs.
    LifeId StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Makes tweens that belong to this component: `Animate().ScaleTo(node(), 1, 0.3f).SetEase(Ease::OutBack)`.
    Animator Animate() const { return Animator(Life()); }

    /// Changes how this node and all under it are shown and touched.
    virtual void Affect(PaintState& /*state*/) const {}
    virtual void Paint(Painter& /*painter*/) const {}

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    /// An override must not call this one, which takes the component off the list of those to update.
    virtual void OnUpdate() { updates_ = false; }
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class Node;
    friend class Scheduler;

    template <class T>
    std::function<void()> Bound(void (T::*method)()) {
        return [self = &dynamic_cast<T&>(*this), method] { (self->*method)(); };
    }

    /// Makes the calls that bring the component in line with its own and its node's switch.
    void Synchronize();
    void NotifyDestroyed();

    Node* node_ = nullptr;
    Span enabledSpan_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool destroyed_ = false;
};

}  // namespace lexmoor
