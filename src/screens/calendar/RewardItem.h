#pragma once

#include <array>

#include "screens/daily/Calendar.h"

namespace lexmoor {

class Button;
class Label;

/// The button of one of the month's rewards.
class RewardItem : public Component {
public:
    explicit RewardItem(int index) : Index(index) {}

    const int Index;
    /// Shown when the reward was claimed, and when it can be.
    std::array<Handle<Node>, 2> Flag;
    /// Shown until the reward is claimed.
    Handle<Node> closedBox;
    Handle<Button> RewardBtn;
    Handle<Label> limitText;

    void SetState(RewardState state);
    void OnDailyRewardClick();

private:
    RewardState state_ = RewardState::CantReceive;
};

}  // namespace lexmoor
