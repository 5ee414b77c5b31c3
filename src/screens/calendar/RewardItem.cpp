/*
 * Shows one reward box as locked, ready or received, and passes a tap on as an event with its
 * tier.
 */
#include "screens/calendar/RewardItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/calendar/CalendarController.h"

namespace lexmoor {

void RewardItem::SetState(RewardState state) {
    state_ = state;
    Flag[0]->SetActive(state == RewardState::Received);
    Flag[1]->SetActive(state == RewardState::CanReceive);
    closedBox->SetActive(state != RewardState::Received);
    RewardBtn->SetInteractable(state == RewardState::CanReceive);
    limitText->SetText(ToText(Calendar::RewardLimit(Index)));
}

void RewardItem::OnDailyRewardClick() {
    // Once claimed, the state is Received, so another tap stops here and isn't paid again.
    if (state_ != RewardState::CanReceive) return;
    CalendarController::OnDailyRewardClick(Index);
    SetState(RewardState::Received);
}

}  // namespace lexmoor
