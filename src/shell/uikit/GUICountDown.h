#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Component.h"

namespace lexmoor {

/// Counts down by the wall clock from a start that is saved, so time passes while the game is closed. Its user deletes
/// the key once it has finished.
class GUICountDown : public Component {
public:
    /// Once a second: the minutes within the hour and the seconds that are left.
    Event<int64_t, int64_t> UpdateAction;
    Event<> FinishCountDownAction;

    /// Counts `seconds` from the start that is saved under `key`, or from now if there is none.
    void GetSetGo(std::string_view key, int seconds);
    int TimeToGo() const { return time_; }
    /// Changes the length and starts ticking. The start stays.
    void SetTimeToGo(int seconds);
    void StartCountDown();

    /// Whole seconds since the start that is saved under `key`, if there is one.
    static std::optional<int64_t> SecondsSinceStart(std::string_view key);

private:
    void countDown();

    int time_ = 0;
    int64_t lastCountTime_ = 0;
};

}  // namespace lexmoor
