#pragma once

#include <functional>
#include <type_traits>
#include <vector>

namespace lexmoor {

/// Puts static variables back as they began when the engine ends, so that a second run in one process starts like the
/// first. Handles and events need none: they empty themselves.
///
///     static inline int io = 0;
///     static inline const ResetEachRun reset_{io};
class ResetEachRun {
public:
    template <class... Variables>
    explicit ResetEachRun(Variables&... variables) {
        (Remember(variables), ...);
    }

    static void ResetAll() {
        for (const auto& reset : Resets()) reset();
    }

private:
    template <class Variable>
    static void Remember(Variable& variable) {
        if constexpr (requires { variable.store(variable.load()); }) {
            Resets().push_back([&variable, initial = variable.load()] { variable.store(initial); });
        } else if constexpr (std::is_copy_assignable_v<Variable>) {
            Resets().push_back([&variable, initial = variable] { variable = initial; });
        } else {
            Resets().push_back([&variable] { variable = Variable(); });
        }
    }

    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

}  // namespace lexmoor
