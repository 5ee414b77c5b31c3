#include "play/tutorials/LinkGuideTrigger.h"

#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "play/tutorials/GuideViewController.h"

namespace lexmoor {

void LinkGuideTrigger::OnEnable() {
    const LevelRef& level = GameInfoHolder::Instance()->currentLevel();
    if (!GameData::IsLink() || !level || level->order != 1) return;
    if (prefs().HasKey(GuideViewController::FirstPlayLevel1())) return;
    CallLater("ShowPlayGuideView_1", guideDelay, &LinkGuideTrigger::ShowPlayGuideView_1);
}

void LinkGuideTrigger::ShowPlayGuideView_1() {
    // The key is set as the tutorial shows, so that one that never came is shown at the next visit.
    prefs().SetInt(GuideViewController::FirstPlayLevel1(), 1);
    GuideViewController::Instance()->node().Instantiate(guideTemplate, "LinkModeGuide");
}

}  // namespace lexmoor
