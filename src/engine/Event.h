#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Lifetime.h"

namespace lexmoor {

/// Calls its listeners in the order they were added. A listener belongs to an owner and goes with it, so nobody has to
/// detach on destruction. One added during a raise first hears the next; one removed during a raise is not called.
///
///     onWordReveal.Add(this, &Panel::ShowWord);
///     onWordReveal.Add(this, [this] { Refresh(); });   // the arguments may be left out
///     onWordReveal(word);
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class Owner, class Action>
    void Add(Owner* owner, Action action) {
        Attach(owner->Life(), owner->Life(), Adapt(owner, std::move(action)));
    }

    /// For `OnEnable`: the listener goes when its component is next disabled.
    template <class Owner, class Action>
    void AddWhileEnabled(Owner* owner, Action action) {
        Attach(owner->Life(), owner->EnabledSpan(), Adapt(owner, std::move(action)));
    }

    /// Removes every listener of an owner.
    void Remove(const Lifetime* owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == owner->Life()) listener->span = {};
        }
    }

    void Clear() {
        for (const auto& listener : listeners_) listener->span = {};
    }

    void operator()(Args... args) const {
        // A listener may change the list, or destroy the event itself.
        const auto listeners = listeners_;
        for (const auto& listener : listeners) {
            if (listener->IsListening()) listener->call(args...);
        }
    }

private:
    using Call = std::function<void(Args...)>;

    struct Listener {
        LifeId owner;
        LifeId span;
        Call call;

        bool IsListening() const { return owner.IsAlive() && span.IsAlive(); }
    };

    template <class Owner, class Action>
    static Call Adapt([[maybe_unused]] Owner* owner, Action action) {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            if constexpr (std::is_invocable_v<Action, Owner*, Args...>) {
                return [owner, action](Args... args) { (owner->*action)(args...); };
            } else {
                return [owner, action](Args...) { (owner->*action)(); };
            }
        } else if constexpr (std::is_invocable_v<Action, Args...>) {
            return action;
        } else {
            return [action](Args...) { action(); };
        }
    }

    void Attach(LifeId owner, LifeId span, Call call) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->IsListening(); });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, span, std::move(call)}));
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace lexmoor
