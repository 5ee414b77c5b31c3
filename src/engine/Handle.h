#pragma once

#include <concepts>
#include <cstddef>

#include "engine/Lifetime.h"

namespace lexmoor {

[[noreturn]] void FailOnEmptyHandle(const char* what);

/// A weak pointer to a node or component: null once its object is destroyed. It converts to and from `T*`, and `T`
/// may be only declared where a handle is merely held or read.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), life_(object ? object->Life() : LifeId()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life_.IsAlive() ? object_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.IsAlive()) FailOnEmptyHandle(__PRETTY_FUNCTION__);
        return object_;
    }

private:
    T* object_ = nullptr;
    LifeId life_;
};

}  // namespace lexmoor
