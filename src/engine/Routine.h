#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace lexmoor {

enum class FramePhase { Update, End };

/// What a routine waits for. Every wait but `EndOfFrame` lasts at least until the next frame.
class Wait {
public:
    static Wait NextFrame();
    static Wait EndOfFrame();
    /// Game time, which the time scale stretches.
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);

    bool IsOver(FramePhase phase) const;

private:
    FramePhase phase_ = FramePhase::Update;
    uint64_t firstFrame_ = 0;
    double time_ = 0;
    double realTime_ = 0;
};

/// A function that runs over several frames; see `Component::StartRoutine`. It takes its parameters by value and is
/// never a capturing lambda.
///
///     Routine Loader::Fill() {
///         while (!GameConfig::Ready) AWAIT(Wait::NextFrame());
///         AWAIT(Release(true));   // another routine, to its end
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        const Wait* wait = nullptr;
        Routine* inner = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        // g++ 12 miscompiles awaiting a temporary that owns memory, and awaiting inside a condition. Taking only
        // lvalues and resuming with void keeps both from compiling.
        std::suspend_always await_transform(Wait& step) {
            wait = &step;
            return {};
        }
        std::suspend_always await_transform(Routine& step) {
            inner = &step;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs on to the next wait, if the present one is over. True once the routine has ended.
    bool Advance(FramePhase phase);

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

#define AWAIT(...)                    \
    do {                              \
        auto awaited = (__VA_ARGS__); \
        co_await awaited;             \
    } while (false)

}  // namespace lexmoor
