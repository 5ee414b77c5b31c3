#pragma once

#include <string>
#include <string_view>

#include "data/Singletons.h"

namespace lexmoor {

enum class Mode;
enum class SceneType;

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
/// The tip on words that show only their first letter.
inline constexpr std::string_view kCleartext = "Cleartext";

/// The sorting order of a control that is lifted above a tutorial's dimmer.
inline constexpr int kLiftedOrder = 12;
/// The wheel's letters, which lie over the lifted line between them.
inline constexpr int kLiftedLetterOrder = 13;

/// Where the tutorial views are put.
inline constexpr std::string_view kCanvasPath = "Guide/GuideCanvas";

// The templates. Those that `Themed` is given are registered once for each theme.
inline constexpr std::string_view kFirstEnterGame = "GuideView/Prefabs/FirstEnterGame";
inline constexpr std::string_view kFirstEnterGameC = "GuideView/Prefabs/FirstEnterGameC";
inline constexpr std::string_view kFirstEnterGameScroll = "GuideView/Prefabs/FirstEnterGameScroll";
inline constexpr std::string_view kLinkModeGuide = "GuideView/Prefabs/LinkModeGuide";
inline constexpr std::string_view kUseShuffleGuide = "GuideView/Prefabs/UseShuffleGuide";
inline constexpr std::string_view kUseHintGuide = "GuideView/Prefabs/UseHintGuide";
inline constexpr std::string_view kUseFanGuide = "GuideView/Prefabs/UseFanGuide";
inline constexpr std::string_view kHideModeGuide = "GuideView/Prefabs/HideModeGuide";
inline constexpr std::string_view kCleartextGuide = "GuideView/Prefabs/CleartextGuide";
inline constexpr std::string_view kBonusWordFirstFoundGuide = "GuideView/Prefabs/BonusWordFirstFoundGuide";
inline constexpr std::string_view kFirstCompleteOneSeries = "GuideView/Prefabs/FirstCompleteOneSeries";

/// "{path}_{theme}".
std::string Themed(std::string_view path, int theme);
/// The first-level tutorial of a mode: its own template where it has one, else the plain one, in that theme. A mode's
/// tutorial comes into play by registering its template under this path.
std::string FirstLevelTemplate(Mode mode, int theme);
}  // namespace guide

/// Decides which tutorial to show, and when, and puts it on the tutorial canvas, where it lives itself. Each is shown
/// once in an installation. Leaving a play screen ends the tutorial that it has open and forgets the one it was about
/// to show. The Link screen brings its own trigger, which puts its tutorial here too.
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

    /// With one of the names of `guide`.
    Event<std::string_view> onGuideViewPresent;
    Event<std::string_view> onGuideViewDismiss;

    /// Before a play screen's tutorial appears.
    float guideDelay = 0.6f;
    /// The free-coin panel, once it has been shown.
    Handle<Node> rewardVideoPanel;

    void GuideViewPresent(std::string_view type) { onGuideViewPresent(type); }
    void GuideViewDismiss(std::string_view type) { onGuideViewDismiss(type); }

    // Each puts its template on the tutorial canvas, and answers it; null when the template is missing.
    Node* ShowPlayGuideView_1();
    Node* ShowUseShuffleGuideView();
    Node* ShowUseHintGuideView();
    Node* ShowUseFanGuideView();
    Node* ShowHideModeGuideView();
    Node* ShowCleartextGuideView();
    Node* ShowFirstFoundBonusWordView();
    Node* ShowFirstCompleteOneSeriesView();
    /// Presents the free-coin panel the first time, and shows the same panel again after that.
    Node* ShowRewardVideoPanel();
    /// Takes the tutorial on show off at once.
    void DestroyGuideView();

    // The triggers.
    void onEnterPlayGameView();
    void onFinishSeriesAtChapterSelectPage();
    void onBonusWordReveal();

    /// The tutorial on show, or null.
    Node* GuideView() const;
    /// Its type name; empty when there is none.
    std::string_view GuideViewType() const;

private:
    void OnWake() override { BecomeInstance(); }
    void OnStart() override;

    Node* Present(const std::string& path);
    void Schedule(const char* method, Node* (GuideViewController::*show)(), float delay);
    void OnSceneChange(SceneType source, SceneType destination);
    /// Gives back to the screen what a tutorial had taken from it.
    void EndForLeaving();

    /// The canvas that the tutorials are put on, which holds this controller.
    Node* GuideCanvas() const { return &node(); }
};

}  // namespace lexmoor
