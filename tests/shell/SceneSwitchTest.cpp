/*
 * Drives the shell's scene switches, back key and HUD buttons over screens that only note what
 * they are told. The tests act through the manager, the HUD or the engine's back key, let frames
 * pass, and then check the notes, the current scene or the state of the nodes. Settle and
 * TakeNotes both empty the notes, so an expectation on them covers just what came after the last
 * of these calls.
 */
#include "data/GameData.h"
#include "shell/ApplicationController.h"
#include "shell/ShellTest.h"

namespace lexmoor {
namespace {

using enum SceneType;
using SceneSwitch = ShellTest;

// The enum value doubles as the index into SceneObjects.
Node& RootOf(SceneType type) { return *ApplicationSceneManager::Instance()->SceneObjects[static_cast<size_t>(type)]; }

TEST_F(SceneSwitch, TheOldScreenGoesAtOnceAndTheNewOneAppearsAMomentLater) {
    manager().SwitchToTwistGameScene();
    EXPECT_EQ(TakeNotes(), "-Home");
    EXPECT_EQ(GameData::CurrentView(), "TwistGameView");
    // Leaving is noted before a frame has run, while arriving needs these 9 frames. The switch to
    // the chapters below notes both without waiting.
    Wait(0.15f);
    EXPECT_EQ(TakeNotes(), "+GameTwist");
    Settle();
    EXPECT_FALSE(RootOf(Home).IsActive());

    manager().SwitchToSelectChapterScene();
    EXPECT_EQ(TakeNotes(), "-GameTwist +ChapterSelect");
    Settle();

    manager().SwitchToSelectChapterScene();
    // No "-ChapterSelect" comes first: a switch to the scene already shown tells it to appear
    // again and logs the repetition.
    EXPECT_EQ(TakeNotes(), "+ChapterSelect");
    EXPECT_TRUE(log.Has("same scene twice"));
}

TEST_F(SceneSwitch, ARefusedSwitchChangesNothing) {
    manager().SwitchToPlayGameScene();
    // No frame has run since the switch above, so that one is still under way and this one is
    // refused.
    manager().SwitchToCalerdarScene();
    Settle();
    manager().OnWordFlying();
    manager().SwitchToCalerdarScene();
    manager().OnWordStopFlying();
    // The flight is over by now, so a request that had been postponed instead of refused would
    // show the calendar during this wait.
    Settle();

    EXPECT_EQ(manager().CurrentScene(), GamePlay);
    EXPECT_EQ(GameData::CurrentView(), "GamePlayView");
    EXPECT_FALSE(RootOf(Calendar).IsActive());
}

TEST_F(SceneSwitch, ALevelThatEndsDuringAFlightIsCompletedOnceWhenTheWordLands) {
    GoTo(GameScroll);
    manager().OnWordFlying();
    manager().SwitchToCompleteGameScene();
    Wait(1);
    EXPECT_EQ(TakeNotes(), "");

    manager().OnWordStopFlying();
    Wait(0.3f);
    // The repeated request must not add a second pair of notes to the one that the landing
    // released.
    manager().SwitchToCompleteGameScene();
    Wait(0.3f);
    EXPECT_EQ(TakeNotes(), "-GameScroll +GameComplete");
}

TEST_F(SceneSwitch, AWaitingCompletionIsDroppedWhenThePlayerLeaves) {
    GoTo(GameScroll);
    manager().OnWordFlying();
    manager().SwitchToCompleteGameScene();
    manager().OnWordStopFlying();
    // The 0.8 s that GoTo waits outlast the 0.6 s in which the test above sees a completion
    // through, so one still waiting would show.
    GoTo(Home);
    EXPECT_EQ(manager().CurrentScene(), Home);
}

TEST_F(SceneSwitch, EachScreenRoutesItsOwnButtons) {
    const struct {
        SceneType screen;
        Mode mode;
        std::string heard;
        // Where the back key should lead. GameConnect goes Home even in Daily mode, and
        // GameComplete names itself because the key does nothing there.
        SceneType back;
    } cases[] = {
        {GamePlay, Mode::Normal, "hint shuffle fan dictionary bonus", Home},
        {GamePlay, Mode::Daily, "hint shuffle fan dictionary bonus", Calendar},
        {GameCross, Mode::Daily, "hint shuffle dictionary bonus", Calendar},
        {GameConnect, Mode::Daily, "hint shuffle dictionary bonus", Home},
        {GameLink, Mode::Normal, "hint shuffle fan dictionary bonus", Home},
        {GameComplete, Mode::Normal, "dictionary", GameComplete},
        {LevelSelect, Mode::Normal, "", ChapterSelect},
        {ChapterSelect, Mode::Normal, "", Home},
        {Calendar, Mode::Daily, "", Home},
    };
    for (const auto& [screen, mode, heard, back] : cases) {
        SCOPED_TRACE(SceneTypeName(screen));
        GameData::SetCurrentMode(mode);
        GoTo(screen);
        hud().TakeTheHint();
        hud().ShuffleWord();
        hud().TakeTheFan();
        hud().OpenDictionary();
        hud().CheckBonusWord();
        EXPECT_EQ(TakeNotes(), heard);
        PressBack();
        EXPECT_EQ(manager().CurrentScene(), back);
        // Without this wait the next GoTo could fall into the switch that the back key began, and
        // be refused.
        Settle();
    }
}

TEST_F(SceneSwitch, TheBackKeyIsDeadWhileAnyoneHoldsIt) {
    ApplicationController& application = *ApplicationController::Instance();
    Node& first = scene().AddChild("First").Add<DisableApplicationEscape>().node();
    scene().AddChild("Second").Add<DisableApplicationEscape>();
    GoTo(Calendar);
    // Two nodes hold the key, so releasing one must not free it.
    first.SetActive(false);
    PressBack();
    EXPECT_EQ(manager().CurrentScene(), Calendar);

    manager().SwitchToPlayGameScene();
    scene().Find("Second")->SetActive(false);
    // The switch and the last release happen in the same frame. The key is still dead 0.65 s later
    // and works by 0.75 s, within the 0.8 s that Settle allows.
    Wait(0.65f);
    EXPECT_TRUE(application.disableEscape());
    Wait(0.1f);
    EXPECT_FALSE(application.disableEscape());
}

TEST_F(SceneSwitch, ThereIsNoWayBackFromAWonLevel) {
    GoTo(GamePlay);
    manager().OnLevelCompleted();
    PressBack();
    hud().GoBack();
    EXPECT_EQ(manager().CurrentScene(), GamePlay);
}

}  // namespace
}  // namespace lexmoor
