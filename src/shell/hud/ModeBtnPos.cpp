/*
 * Places a button on waking and again after each mode change, together with the animations that
 * suit the spot.
 */
#include "shell/hud/ModeBtnPos.h"

#include "data/GameData.h"
#include "shell/hud/UIViewAnimatableButton.h"

namespace lexmoor {

void ModeBtnPos::OnWake() {
    GameData::OnModeChange.Add(this, &ModeBtnPos::OnModeChange);
    OnModeChange();
}

void ModeBtnPos::OnModeChange() {
    const bool hasWheel = GameData::IsConnect() || GameData::IsCross();
    const Place& place = hasWheel ? besideWheel : GameData::IsLink() ? underCards : underGrid;
    node().SetAnchor(place.anchor).SetPosition(place.position);

    const Handle button(node().Get<UIViewAnimatableButton>());
    // Replaces the second entry and keeps the others. `at` throws if a list has fewer than two.
    button->EnterAnimationControlObject.at(1) = place.enter;
    button->EvacuateAnimationControlObject.at(1) = place.leave;
}

}  // namespace lexmoor
