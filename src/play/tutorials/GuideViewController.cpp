#include "play/tutorials/GuideViewController.h"

#include "data/GameData.h"
#include "shell/uikit/GUIView.h"

namespace lexmoor {

std::string GuideViewController::FirstPlayLevel1() {
    if (GameData::IsNormal() || GameData::IsHide()) return "First_Play_Level_1";
    return Format("{0}_First_Play_Level_1", ModeName(GameData::CurrentMode()));
}

void GuideViewController::ShowRewardVideoPanel() {
    if (rewardVideoPanel_) {
        rewardVideoPanel_->SetActive(true);
        return;
    }
    rewardVideoPanel_ = GUIView::PresentPopoverViewFormGameObject(&node(), RewardVideoPanelPath, {});
}

}  // namespace lexmoor
