/*
 * Plays through the bar of buttons and counters that stays over the screens, together with popups,
 * tutorials and sound. Tests change the screen, the saved data or the popup stack, let frames pass
 * where something is animated, and then compare what a player would see or hear. Buttons are
 * compared as a string of slot digits, popups as the stack from bottom to top, and sounds as the
 * names of the clips playing.
 */
#include "data/GameData.h"
#include "data/GameSetting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/GUIEventHandler.h"
#include "shell/PopupView.h"
#include "shell/ShellTest.h"
#include "shell/hud/Counters.h"
#include "shell/hud/PriceBadges.h"
#include "shell/hud/UIViewAnimatableButton.h"
#include "shell/sound/CoinSoundControl.h"
#include "shell/sound/SoundManager.h"
#include "shell/uikit/GUIView.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SceneType;

class Hud : public ShellTest {
protected:
    /// The slots that a player sees, as digits.
    static std::string Shown() {
        std::string slots;
        for (size_t slot = 0; slot < hud::kSlotCount; ++slot) {
            const Node& face = *hud().ButtonAnimationController[slot]->node().Find("Face");
            // A button can be hidden in two ways, by being inactive or by being shrunk to nothing,
            // so both are tested.
            if (face.IsActiveInTree() && face.Scale().x > 0) slots += std::to_string(slot);
        }
        return slots;
    }

    template <class Counter>
    static std::string TextOf() {
        // The type of node() depends on Counter here, so the compiler needs the word template
        // before Get.
        return ToUtf8(hud().node().GetInChildren<Counter>()->node().template Get<Label>()->GetText());
    }

    Node& OpenPopup(PopupTiming timing = {}) {
        return scene().Instantiate([timing](Node& node) { node.Add<PopupView>(timing); });
    }
};

TEST_F(Hud, ButtonsFollowTheScreens) {
    EXPECT_EQ(Shown(), "013");
    // One continuous walk: each screen is entered from the one before it, and the last step
    // returns to the buttons seen at the start.
    const std::pair<SceneType, const char*> walk[] = {
        {GamePlay, "12345689"}, {GameComplete, "367"}, {GameHide, "12345689"}, {ChapterSelect, "23"},
        {GameCross, "1234569"}, {Calendar, "123"},     {GameLink, "123459"},   {Home, "013"}};
    for (const auto& [screen, slots] : walk) {
        GoTo(screen);
        EXPECT_EQ(Shown(), slots) << SceneTypeName(screen);
    }
}

TEST_F(Hud, APlainPopupIsOnTheStackWhileItIsEnabled) {
    Node& popup = scene().Instantiate([](Node& node) { node.Add<GuiPopStackView>(); });
    EXPECT_THAT(hud().PresendingViews(), ElementsAre(&popup));
    popup.SetActive(false);
    EXPECT_THAT(hud().PresendingViews(), IsEmpty());
}

TEST_F(Hud, ToolsAreEarnedOneALevel) {
    GoTo(GamePlay);
    const std::pair<int, const char*> cases[] = {
        {1, "1236"}, {2, "12346"}, {3, "123456"}, {4, "1234568"}, {5, "12345689"}};
    for (const auto& [level, slots] : cases) {
        prefs().SetInt(GameData::UnlockLevelKey(Mode::Hide), level);
        // Entering the play view again makes the buttons follow the new level. Levels 2 to 5 add
        // slots 4, 5, 8 and 9 in turn.
        GUIEventHandler::Instance()->onEnterPlayGameView();
        EXPECT_EQ(Shown(), slots) << level;
    }
}

TEST_F(Hud, ATutorialLiftsItsToolAndClosesTheGate) {
    GuideViewController& guides = *GuideViewController::Instance();
    GoTo(GamePlay);
    guides.onGuideViewPresent(guide::kHint);
    // While the hint's guide is up, going back does nothing but the hint can still be taken, so
    // "hint" is the sole note.
    hud().GoBack();
    hud().TakeTheHint();
    EXPECT_EQ(TakeNotes(), "hint");
    EXPECT_EQ(hud().GetHintBtnTran().GetInParents<Canvas>()->SortingOrder(), guide::kLiftedOrder);

    guides.onGuideViewDismiss(guide::kHint);
    // The canvas that lifted the button goes away with the guide.
    EXPECT_EQ(hud().GetHintBtnTran().Get<Canvas>(), nullptr);
    EXPECT_TRUE(hud().buttonCanResponse());

    guides.onGuideViewPresent(guide::kFirstEnterGame1);
    // Unlike the hint's guide, this one leaves the buttons without response after it is dismissed.
    guides.onGuideViewDismiss(guide::kFirstEnterGame1);
    EXPECT_FALSE(hud().buttonCanResponse());
}

TEST_F(Hud, TheBackKeyClosesOnlyTheTopPopupAndOnlyIfItAccepts) {
    Node& lower = OpenPopup();
    Node& upper = OpenPopup({.closesWhileOpening = false});
    // The upper popup is still opening and refuses. The key must not fall through to the lower
    // one, which is hidden while covered.
    PressBack();
    EXPECT_THAT(hud().PresendingViews(), ElementsAre(&lower, &upper));
    EXPECT_TRUE(lower.IsHidden());

    // Time for the popup to finish opening; the wait after the key lets it finish closing.
    Wait(0.4f);
    PressBack();
    Wait(0.4f);
    EXPECT_THAT(hud().PresendingViews(), ElementsAre(&lower));
    EXPECT_FALSE(lower.IsHidden());
    EXPECT_FALSE(upper.IsActive());
    EXPECT_FALSE(engine().QuitRequested());
}

TEST_F(Hud, APopupLeavesTheStackWhereverItLiesAndTheLastClearsTheBoard) {
    bool covered = false;
    const Lifetime listener;
    hud().onPopupViewOnScreen.Add(&listener, [&] { covered = true; });
    hud().onPopupViewClear.Add(&listener, [&] { covered = false; });

    Node& lower = OpenPopup();
    Node& upper = OpenPopup();
    // Leaves from beneath the top one. The board stays covered, as one popup remains.
    lower.SetActive(false);
    EXPECT_THAT(hud().PresendingViews(), ElementsAre(&upper));
    EXPECT_TRUE(covered);

    upper.Destroy();
    // The destroyed popup is off the stack by the next frame.
    Step();
    EXPECT_THAT(hud().PresendingViews(), IsEmpty());
    EXPECT_FALSE(covered);
    // It was hidden beneath the other popup when it was disabled, and must not come back that way.
    EXPECT_FALSE(lower.SetActive(true).IsHidden());
}

TEST_F(Hud, CountersEndOnTheTotal) {
    GameData::GetCoin(50);
    EXPECT_EQ(TextOf<PlayerCoinText>(), "350");

    GameData::UpdateBrilliancePoint(37);
    // The counter climbs by a tenth of the gain in whole points: 37 / 10 gives 3 at once, 30 after
    // nine more frames, and the last step jumps to 37 to make up the remainder.
    EXPECT_EQ(TextOf<BrilliancePointText>(), "3");
    Step(9);
    EXPECT_EQ(TextOf<BrilliancePointText>(), "30");
    Step();
    EXPECT_EQ(TextOf<BrilliancePointText>(), "37");

    GameData::UpdateBrilliancePoint(100);
    Step(2);
    // Arrives while the 100 are still being counted. Neither gain may be lost: 37 + 100 + 5 = 142.
    GameData::UpdateBrilliancePoint(5);
    Wait(0.5f);
    EXPECT_EQ(TextOf<BrilliancePointText>(), "142");
}

TEST_F(Hud, TheHintsBadgeShowsFreeUsesThenThePrice) {
    const HintPriceObject& badge = *hud().node().GetInChildren<HintPriceObject>();
    const auto shown = [&badge] {
        std::vector<Text> texts;
        for (const Label* label : badge.node().GetAllInChildren<Label>()) {
            // Labels that are not running are left out, so the text holds just what the badge
            // currently displays.
            if (label->IsRunning()) texts.push_back(label->GetText());
        }
        return ToUtf8(Join(texts, u" "));
    };

    GameData::SetFreeHint(2);
    GameData::StartHalfPriceCountdown(250);
    Wait(3.5f);
    EXPECT_EQ(shown(), "X2");
    GameData::SetFreeHint(0);
    // Of 250 seconds, 3.5 have passed, leaving 246.5, so either second may be on display. The free
    // uses had hidden the half price until now.
    EXPECT_THAT(shown(), testing::MatchesRegex("50 04:0[67]"));
    Wait(250);
    EXPECT_EQ(shown(), "100");
}

TEST_F(Hud, SoundsShareTheirVoicesAndObeyTheSwitches) {
    sound().PlayAudioEffect("hint");
    sound().PlayUISoundEffect(UIAFX::next_click);
    sound().PlayAudioEffect("fan");
    // The hint's sound has given up its voice to a later one, while the music plays on. The
    // next_click effect is heard as the clip "play".
    EXPECT_THAT(audio.Sounding(), ElementsAre("background_music", "play", "fan"));

    audio.TakeStarted();
    for (int coin = 0; coin < 30; ++coin) CoinSoundControl::Instance()->PlayCoinSound();
    Step();
    // Thirty requests before one frame start just eight coins.
    EXPECT_EQ(audio.TakeStarted(), std::vector<std::string>(8, "coin"));

    // Gives the coins time to fade out, so that the check below hears what the switch lets
    // through.
    Wait(2);
    GameSetting::SetSoundOn(false);
    sound().PlayAudioEffect("hint");
    sound().PlayUIAudio("click");
    CoinSoundControl::Instance()->PlayCoinDoneSound();
    Step();
    EXPECT_THAT(audio.Sounding(), ElementsAre("background_music"));
    GameSetting::SetMusicOn(false);
    // Switching the music off silences it at once, with no frame in between.
    EXPECT_THAT(audio.Sounding(), IsEmpty());
}

}  // namespace
}  // namespace lexmoor
