#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/ResetEachRun.h"
#include "platform/Log.h"

// The four ways in which the one instance of a manager comes to exist. All are for the main thread.

namespace lexmoor {

/// A scene component that registers itself. The one that registered last wins.
template <class T>
class SingleInstance : public Component {
public:
    /// Null before one has registered, and once that one is destroyed.
    static T* Instance() { return static_cast<T*>(instance_.Get()); }

protected:
    /// For `OnWake`, or for `OnEnable` where each screen has one of its own.
    void BecomeInstance() { instance_ = this; }

private:
    static inline Handle<Component> instance_;
};

/// The name of a class without its namespace.
std::string ClassName(const std::type_info& type);

/// A component that is found in the scenes or made on first use, and is refused once the game quits.
template <class T>
class OnDemandComponent : public Component {
protected:
    struct Registry {
        Handle<T> instance;
        bool quitting = false;
    };

    static Registry& registry() {
        static Registry registry;
        [[maybe_unused]] static const ResetEachRun reset{registry};
        return registry;
    }

    /// False when the scenes hold more than one.
    static bool FindOrMake() {
        if (registry().instance) return true;
        std::vector<T*> found = engine().Root().GetAllInChildren<T>();
        std::erase_if(found, [](const T* component) { return !component->node().IsActiveInTree(); });
        if (found.empty()) {
            // Registered before it wakes, so that it can reach itself through `Instance` from then on.
            engine().KeptRoot().Instantiate([](Node& node) { registry().instance = &node.Stretch().Add<T>(); },
                                            "(singleton) " + ClassName(typeid(T)));
        } else {
            registry().instance = found.front();
        }
        return found.size() <= 1;
    }

    void OnApplicationQuit() override { registry().quitting = true; }
};

/// Kept across scene loads. A second one destroys its own node as it wakes.
template <class T>
class SingletonMono : public OnDemandComponent<T> {
    using Base = OnDemandComponent<T>;

public:
    static T* Instance() {
        if (Base::registry().quitting) {
            LogWarning(
                "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - returning "
                "null.",
                ClassName(typeid(T)));
            return nullptr;
        }
        if (!Base::FindOrMake()) {
            LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        }
        return Base::registry().instance;
    }

protected:
    virtual void Init() {}

    void OnWake() final {
        Node& node = this->node();
        node.SetParent(engine().KeptRoot());
        const T* registered = Base::registry().instance;
        if (registered && registered != this) return node.Destroy();
        Init();
    }

    /// It stays reachable while the others hear that the game quits.
    void OnApplicationQuit() override {}

    void OnDestroy() override {
        LogInfo(ClassName(typeid(T)) + "onDestory");
        if (Base::registry().instance == this) Base::registry().quitting = true;
    }
};

/// As `SingletonMono`, with no wake step and warnings only in a debug build.
template <class T>
class MonoSingleton : public OnDemandComponent<T> {
    using Base = OnDemandComponent<T>;

public:
    static T* Instance() {
        if (Base::registry().quitting) {
            Warn("[Singleton] {0} already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (!Base::FindOrMake()) Warn("[Singleton] {0} should never be more than 1 in scene!");
        return Base::registry().instance;
    }

private:
    static void Warn([[maybe_unused]] std::string_view pattern) {
#ifndef NDEBUG
        LogWarning(pattern, ClassName(typeid(T)));
#endif
    }
};

/// A plain object that is made on first use and lasts for the run.
template <class T>
class Singleton {
public:
    static T* Instance() {
        static std::unique_ptr<T> instance;
        [[maybe_unused]] static const ResetEachRun reset{instance};
        if (!instance) instance = std::make_unique<T>();
        return instance.get();
    }
};

}  // namespace lexmoor
