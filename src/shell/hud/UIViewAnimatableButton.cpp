/*
 * Switches a button between two sets of animation nodes and remembers which way it went last.
 */
#include "shell/hud/UIViewAnimatableButton.h"

namespace lexmoor {
namespace {

void PlayInstead(const std::vector<Handle<Node>>& next, const std::vector<Handle<Node>>& previous) {
    // The old set goes off first, so that the two directions don't play against each other on one
    // button.
    for (const auto& animation : previous) animation->SetActive(false);
    for (const auto& animation : next) animation->Reactivate();
}

}  // namespace

void UIViewAnimatableButton::Enter() {
    PlayInstead(EnterAnimationControlObject, EvacuateAnimationControlObject);
    didEnter_ = true;
}

void UIViewAnimatableButton::Evacuate() {
    PlayInstead(EvacuateAnimationControlObject, EnterAnimationControlObject);
    didEnter_ = false;
}

}  // namespace lexmoor
