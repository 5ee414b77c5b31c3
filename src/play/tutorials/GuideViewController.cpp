#include "play/tutorials/GuideViewController.h"

#include "data/GameData.h"

namespace lexmoor {

std::string GuideViewController::FirstPlayLevel1() {
    if (GameData::IsNormal() || GameData::IsHide()) return "First_Play_Level_1";
    return Format("{0}_First_Play_Level_1", ModeName(GameData::CurrentMode()));
}

}  // namespace lexmoor
