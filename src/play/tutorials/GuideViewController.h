#pragma once

#include <string>
#include <string_view>

#include "data/Singletons.h"

namespace lexmoor {

/// The names under which tutorials announce themselves.
namespace guide {
inline constexpr std::string_view kFirstEnterGame1 = "FirstEnterGame1";
inline constexpr std::string_view kFirstEnterGame2 = "FirstEnterGame2";
inline constexpr std::string_view kLinkMode = "LinkMode";
inline constexpr std::string_view kHideMode = "HideMode";
inline constexpr std::string_view kShuffle = "Shuffle";
inline constexpr std::string_view kHint = "Hint";
inline constexpr std::string_view kFan = "Fan";
inline constexpr std::string_view kFirstFoundBonusWord = "FirstFoundBonusWord";
inline constexpr std::string_view kFirstCompleteOneScript = "FirstCompleteOneScript";

/// The sorting order of a control that is lifted above a tutorial's dimmer.
inline constexpr int kLiftedOrder = 12;
}  // namespace guide

/// Decides which tutorial to show, and when. Each is shown once in an installation.
class GuideViewController : public SingleInstance<GuideViewController> {
public:
    // A key exists once its tutorial has had its turn.
    static constexpr const char* FirstPlayLevel2 = "First_Play_Level_2";
    static constexpr const char* FirstPlayLevel3 = "First_Play_Level_3";
    static constexpr const char* FirstPlayLevel4 = "First_Play_Level_4";
    static constexpr const char* FirstPlayLevel6 = "First_Play_Level_6";
    static constexpr const char* FirstPlayLevel15 = "First_Play_Level_15";
    static constexpr const char* FirstBonusWord = "First_onBonusWordReveal";
    static constexpr const char* FirstFinishSeries = "first_FinishSeries_AtChapterSelectPage";
    /// For the current mode. Normal and Hide share one.
    static std::string FirstPlayLevel1();

    /// The template of the free-coin panel.
    static constexpr const char* RewardVideoPanelPath = "GuideView/Prefabs/FreeCoinsRewardVideoPanel";

    /// Presents the free-coin panel the first time, and shows the same panel again after that.
    void ShowRewardVideoPanel();

    /// With one of the names of `guide`.
    Event<std::string_view> onGuideViewPresent;
    Event<std::string_view> onGuideViewDismiss;

private:
    void OnWake() override { BecomeInstance(); }

    Handle<Node> rewardVideoPanel_;
};

}  // namespace lexmoor
