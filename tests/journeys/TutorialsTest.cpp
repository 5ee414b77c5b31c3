/*
 * Drives the game through its tutorials and checks when one comes, what it asks for, and that it
 * gives back the words, the tool buttons and the clock when it ends. The Tutorials fixture holds
 * the shared steps: it waits for a tutorial and notes its name, answers it in the way its kind
 * needs, and then wins the level as a player would. Whether a tutorial was seen is kept under a
 * preference key, so a test that wants it again deletes the key and then enters the scene. The
 * parameterized suites repeat such checks over modes, levels and screen shapes.
 */
#include <gmock/gmock.h>

#include "board/trays/LetterTray.h"
#include "board/trays/LetterTrayScroll.h"
#include "data/GameData.h"
#include "data/LanguageService.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"
#include "panels/LetterGridLayout.h"
#include "panels/WordChip.h"
#include "play/tutorials/GuideAnim.h"
#include "play/tutorials/GuideViewController.h"
#include "screens/chapters/ChapterSelectView.h"
#include "screens/chapters/WordSetBtn.h"
#include "services/ADClient.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/hud/UIViewController.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"
#include "support/JourneyScroll.h"
#include "support/JourneyWheel.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// AwaitGuide() looks once after this many seconds, so a tutorial that is due later counts as none.
constexpr double kGuideDelay = 1;
// Waited after an answer, so that the tutorial has moved to its next step or closed before it is
// read again.
constexpr double kFlight = 1.5;

class Tutorials : public Journey {
protected:
    Look look() { return game().TakeLook(); }
    std::string Guide() { return look().guide.value_or(""); }

    /// Waits for the tutorial, if one is coming, and notes its name once.
    std::string AwaitGuide() {
        game().Wait(kGuideDelay);
        const std::string guide = Guide();
        // A call that finds no tutorial leaves no entry, while two calls during one tutorial would
        // enter its name twice.
        if (!guide.empty()) seen.push_back(guide);
        return guide;
    }

    /// Swipes each word that the tutorial asks for, and checks that no other word counts meanwhile.
    void FollowWordSteps(const WordFinder& find = SwipeWord) {
        // The tutorial keeps its name from step to step, so the loop ends when it closes. A failed
        // ASSERT returns from this helper only, and the calling test goes on.
        while (Guide() == guide::kFirstEnterGame1) {
            const Look now = look();
            ASSERT_FALSE(now.asked.empty());
            const std::vector<Text> open = OpenWords(now);
            // Tries a wrong word first, as long as one is open; at the last step the asked word
            // may be the only one left.
            if (const auto other = std::ranges::find_if(open, [&](const Text& word) { return word != now.asked; });
                other != open.end()) {
                find(game(), *other);
                game().Wait(kFlight);
                EXPECT_THAT(OpenWords(look()), testing::Contains(*other)) << "only the asked word counts";
            }
            find(game(), now.asked);
            game().Wait(kFlight);
        }
    }

    /// Does what the tutorial of this level asks, then wins the level as any player would.
    void PlayLevel() {
        const std::string guide = AwaitGuide();
        if (guide == guide::kFirstEnterGame1) FollowWordSteps();
        if (guide == guide::kShuffle) game().Tap(toolbar::kShuffle);
        if (guide == guide::kHint) {
            // The tutorial gives one free use on top of the count noted before the first level, so
            // this has to be read before the tap.
            EXPECT_EQ(GameData::FreeHint(), freeHints + 1);
            game().Tap(toolbar::kHint);
        }
        if (guide == guide::kFan) {
            EXPECT_EQ(GameData::FreeFan(), freeFans + 1);
            game().Tap(toolbar::kFan);
        }
        if (guide == guide::kHideMode) FollowHiddenWordSteps();
        game().Wait(kFlight);
        EXPECT_EQ(Guide(), "") << "the tutorial closed on its answer";
        // The taught words can be the whole level, as with the three words of a first level, and
        // then it is already won.
        if (look().scene != "GameComplete") WinLevel(game());
    }

    void FollowHiddenWordSteps() {
        TapWhenReady(game(), "HideModeGuide.OnGotItBtnClick");
        const Text asked = look().asked;
        ASSERT_FALSE(asked.empty());
        SwipeWord(game(), asked);
        // Half the delay is 1.5 seconds; with the 0.5 below that makes 2 of the 3, which leaves
        // time for the swipe inside the pause.
        game().Wait(HideModeGuideDelay() / 2);
        EXPECT_EQ(look().asked, u"");
        EXPECT_FALSE(look().FindButton("HideModeGuide.OnGotItBtnClick")) << "a pause before the last tip";
        // In which the board takes no swipe.
        const std::vector<Text> open = OpenWords(look());
        game().Swipe(StraightSwipeFor(look(), open.front()));
        game().Wait(0.5);
        EXPECT_EQ(OpenWords(look()), open);
        TapWhenReady(game(), "HideModeGuide.OnGotItBtnClick");
    }

    static double HideModeGuideDelay() { return 3; }

    /// The back key leaves the level and its tutorial, and the tutorial gives back what it held.
    void LeaveAndExpectAllGivenBack() {
        game().Back();
        WaitForScene(game(), "Home");
        EXPECT_EQ(Guide(), "");
        // While a word is requested here, no other counts, so a request left behind would block
        // the player's own words.
        EXPECT_EQ(PickupedLetterHandler::Instance()->RequestMatchWord, u"");
        EXPECT_TRUE(UIViewController::Instance()->buttonCanResponse());
        EXPECT_EQ(TweenTimeScale(), 1);
    }

    /// The first Scroll level, from an empty data folder.
    void OpenScrollAsNewPlayer() {
        ReachHomeAsNewPlayer(game());
        JumpToLevel(Mode::Scroll, 1);
        // The key depends on the current mode, so it can be deleted only after JumpToLevel() has
        // set that mode. Deleting it before could clear another mode's key, and the tutorial might
        // not come.
        prefs().DeleteKey(GuideViewController::FirstPlayLevel1());
        ApplicationSceneManager::Instance()->SwitchTo(SceneType::GameScroll);
    }

    std::vector<std::string> seen;
    // Counts noted before the first level; PlayLevel() expects one more of each when its tutorial
    // shows.
    int freeHints = 0;
    int freeFans = 0;
};

TEST_F(Tutorials, ANewPlayerSeesEachTutorialOnceThroughLevelSeven) {
    ReachHomeAsNewPlayer(game());
    GameData::RateCompleted();
    freeHints = GameData::FreeHint();
    freeFans = GameData::FreeFan();
    TapWhenReady(game(), "HomeViewManager.Play");
    const Mode mode = GameData::CurrentMode();

    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(level);
        WaitForScene(game(), SceneTypeName(PlaySceneOf(mode)));
        ASSERT_EQ(look().level, level);
        PlayLevel();
        Continue(game());
        if (look().scene == "ChapterSelect") {
            // The tutorial lifts the series in play, and a tap on it goes on.
            ASSERT_EQ(AwaitGuide(), guide::kFirstCompleteOneScript);
            // The argument is the first level of the next series: after level 4 it is 5.
            TapWhenReady(game(), "WordSetBtn.GoToThisSet", level + 1);
            game().Wait(1);
            EXPECT_EQ(Guide(), "");
            if (look().scene == "LevelSelect") TapWhenReady(game(), "LevelSelectCell.Play", level + 1);
        }
    }
    EXPECT_THAT(seen, ElementsAre(guide::kFirstEnterGame1, guide::kShuffle, guide::kHint, guide::kFan,
                                  guide::kFirstCompleteOneScript, guide::kHideMode));

    // None comes again, nor its free tool.
    seen.clear();
    const int hints = GameData::FreeHint(), fans = GameData::FreeFan();
    for (const int level : {1, 2, 3, 4, 6}) {
        JumpToLevel(mode, level);
        // Home comes in between, so that the play scene is truly entered again and has its chance
        // to start a tutorial.
        ApplicationSceneManager::Instance()->SwitchTo(SceneType::Home);
        game().Wait(1);
        ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(mode));
        EXPECT_EQ(AwaitGuide(), "") << level;
    }
    EXPECT_EQ(GameData::FreeHint(), hints);
    EXPECT_EQ(GameData::FreeFan(), fans);
}

TEST_F(Tutorials, TheBackKeyInATutorialGivesEverythingBack) {
    ReachHomeAsNewPlayer(game());
    TapWhenReady(game(), "HomeViewManager.Play");
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    SwipeWord(game(), look().asked);
    game().Wait(kFlight);
    ASSERT_FALSE(look().asked.empty());
    // As a tutorial over a scrolling grid leaves it while it hurries the grid on.
    SetTweenTimeScale(16.65f);

    // A Normal board does not scroll, so the scale was set by hand above; leaving the tutorial
    // must bring it back to 1.
    LeaveAndExpectAllGivenBack();
    EXPECT_TRUE(look().FindButton("UIViewController.OpenSettingPage"));

    // The level goes on with every word open to the player, and no tutorial.
    TapWhenReady(game(), "HomeViewManager.Play");
    game().Wait(2);
    EXPECT_EQ(Guide(), "");
    WinLevel(game());
}

TEST_F(Tutorials, TheBackKeyBeforeATutorialAppearsCancelsIt) {
    ReachHome(game());
    JumpToLevel(GameData::CurrentMode(), 3);
    prefs().DeleteKey(GuideViewController::FirstPlayLevel3);
    // Long enough for the back key, which rests for a moment after each switch.
    GuideViewController::Instance()->guideDelay = 2;
    ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(GameData::CurrentMode()));
    game().Wait(1);
    ASSERT_EQ(look().level, 3);
    game().Back();
    WaitForScene(game(), "Home");
    // Two more seconds go past the moment the tutorial was due, so one that outlived its level
    // would show over Home.
    game().Wait(2);
    EXPECT_EQ(Guide(), "");
    EXPECT_TRUE(UIViewController::Instance()->buttonCanResponse());
}

struct FirstLevel {
    Mode mode;
    std::string guide;  ///< None where the mode teaches nothing on its first level.
};

class FirstLevels : public Tutorials, public testing::WithParamInterface<FirstLevel> {};

TEST_P(FirstLevels, TeachTheirOwnWordsOnceAndAreWon) {
    const auto& [mode, guide] = GetParam();
    ReachHome(game());
    JumpToLevel(mode, 1);
    prefs().DeleteKey(GuideViewController::FirstPlayLevel1());
    ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(mode));
    EXPECT_EQ(AwaitGuide(), guide);

    const bool wheel = mode == Mode::Connect || mode == Mode::Cross;
    FollowWordSteps(wheel ? FindOnWheel : SwipeWord);
    EXPECT_EQ(look().asked, u"");
    // Connect and Cross are played on the wheel. In Scroll the tutorial brings its words into
    // view, so a plain swipe answers it, but once it is over a word has to be waited for.
    const WordFinder free = wheel ? FindOnWheel : mode == Mode::Scroll ? SwipeWhenInView : SwipeWord;
    if (look().scene != "GameComplete") WinLevel(game(), free);
    // The key was deleted above, so its presence shows that the tutorial marked itself as seen; a
    // mode without one leaves it unset.
    EXPECT_EQ(prefs().HasKey(GuideViewController::FirstPlayLevel1()), !guide.empty());
}

TEST_F(Tutorials, WithoutAMaskedWordOnlyTheTitleIsPointedAt) {
    ReachHome(game());
    prefs().DeleteKey(GuideViewController::FirstPlayLevel15);
    JumpToLevel(Mode::Normal, 15);
    GuideViewController::Instance()->guideDelay = 1;
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::GamePlay);
    game().Wait(0.5);
    // The board exists after half a second and the tutorial comes at one second, so it finds the
    // words unmasked. A chip of another type makes the cast throw std::bad_cast instead of being
    // passed over.
    for (auto& [word, chip] : LetterGridLayout::Instance()->PuzzleDic)
        dynamic_cast<WordChip&>(*chip).isCleartext = true;
    ASSERT_EQ(AwaitGuide(), guide::kCleartext);
    const Node& view = *GuideViewController::Instance()->GuideView();
    EXPECT_FALSE(view.Find("Content/DownArrow")->IsActive());
    EXPECT_TRUE(view.Find("Content/UpArrow")->IsActive());
    TapWhenReady(game(), "TipsView.GotIt");
    EXPECT_EQ(Guide(), "");
}

INSTANTIATE_TEST_SUITE_P(Tutorials, FirstLevels,
                         testing::Values(FirstLevel{Mode::Normal, "FirstEnterGame1"},
                                         FirstLevel{Mode::Hide, "FirstEnterGame1"},
                                         FirstLevel{Mode::Connect, "FirstEnterGame1"},
                                         FirstLevel{Mode::Cross, "FirstEnterGame1"},
                                         FirstLevel{Mode::Scroll, "FirstEnterGame1"}, FirstLevel{Mode::Daily, ""}),
                         [](const auto& row) { return std::string(ModeName(row.param.mode)); });

TEST_F(Tutorials, TheMaskedWordAndTheFirstBonusWordArePointedAt) {
    ReachHome(game());
    prefs().DeleteKey(GuideViewController::FirstPlayLevel15);
    prefs().DeleteKey(GuideViewController::FirstBonusWord);
    JumpToLevel(Mode::Normal, 15);
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::GamePlay);
    ASSERT_EQ(AwaitGuide(), guide::kCleartext);
    const Node& view = *GuideViewController::Instance()->GuideView();
    EXPECT_TRUE(view.Find("Content/DownArrow")->IsActive());
    EXPECT_TRUE(view.Find("Content/UpArrow")->IsActive());
    TapWhenReady(game(), "TipsView.GotIt");
    EXPECT_EQ(Guide(), "");

    const std::vector<Vec2> bonus = FindBonusWord(look());
    ASSERT_FALSE(bonus.empty());
    game().Swipe(bonus);
    game().Wait(0.5);
    EXPECT_EQ(Guide(), guide::kFirstFoundBonusWord);
    game().Tap("UIViewController.CheckBonusWord");
    EXPECT_EQ(Guide(), "");
}

/// Opens the first level with its tutorial still to come, and lets `change` alter the board before it starts.
void OpenFirstLevel(Driver& game, Mode mode, const std::function<void()>& change = {}) {
    ReachHome(game);
    JumpToLevel(mode, 1);
    prefs().DeleteKey(GuideViewController::FirstPlayLevel1());
    // Of this one second, half is spent before `change` runs: the board has been filled by then
    // and the tutorial has not yet read it. The other half is left on return, within the second
    // that AwaitGuide() waits.
    GuideViewController::Instance()->guideDelay = 1;
    ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(mode));
    game.Wait(0.5);
    if (change) change();
}

TEST_F(Tutorials, AWordThatIsNotOnTheBoardIsPassedOverAndLeftFree) {
    // Takes out the lookup entry alone; the letters stay on the board, so the word can still be
    // swiped at the end.
    OpenFirstLevel(game(), Mode::Normal, [] { LetterTray::WordLetterDic.erase(u"GOAT"); });
    std::vector<Text> asked;
    while (AwaitGuide() == guide::kFirstEnterGame1) {
        asked.push_back(look().asked);
        SwipeWord(game(), asked.back());
    }
    EXPECT_THAT(asked, ElementsAre(u"BIRD", u"BAT"));
    SwipeWord(game(), u"GOAT");
    EXPECT_TRUE(game().WaitUntil([](const Look& seen) { return seen.scene == "GameComplete"; }));
}

/// Where the hand may be while it walks a path: on the way from one cell to the next, never off it.
float DistanceToPath(Vec2 place, const std::vector<Vec2>& path) {
    // The path needs at least one point; with a single point the loop adds nothing and this
    // distance stands.
    float nearest = Distance(place, path.front());
    for (size_t step = 0; step + 1 < path.size(); ++step) {
        const Vec2 from = path[step], way = path[step + 1] - from;
        const Vec2 off = place - from;
        // The share of the step at which `place` lies nearest, held between its ends. For a step
        // from (0, 0) to (10, 0) the place (4, 3) gives 0.4 and a distance of 3, while (14, 3)
        // gives 1 and a distance of 5. Two neighbouring points must differ, since the squared
        // length of the step divides here.
        const float along = std::clamp((off.x * way.x + off.y * way.y) / (way.x * way.x + way.y * way.y), 0.0f, 1.0f);
        nearest = std::min(nearest, Distance(place, from + way * along));
    }
    return nearest;
}

std::vector<Vec2> PlacesOfCells(const Text& word) {
    std::vector<Vec2> places;
    // Local positions, which can be compared with the hand's only while the grid and the
    // tutorial's panel share their coordinates. A word that is not in the dictionary makes at()
    // throw.
    for (const auto& cell : LetterTray::WordLetterDic.at(word)) places.push_back(cell->node().LocalPosition());
    return places;
}

int OpenHoles(const Node& panel) {
    return static_cast<int>(std::ranges::count_if(
        panel.Children(), [](const Node* child) { return child->Name() == "Hole" && child->IsActive(); }));
}

TEST_F(Tutorials, AtEachTwistStepTheHandWalksOnlyTheAskedWordThroughItsHoles) {
    OpenFirstLevel(game(), Mode::Twist);
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    const Node& panel = *GuideViewController::Instance()->GuideView()->Find("LetterPanel");
    const Node& hand = *panel.Find("Figer");
    int steps = 0;
    for (; Guide() == guide::kFirstEnterGame1; ++steps) {
        const Text asked = look().asked;
        // Ends a tutorial that stays on one word, which would otherwise keep the loop running for
        // ever.
        ASSERT_LT(steps, 10) << "the tutorial still asks for " << ToUtf8(asked);
        const std::vector<Vec2> path = PlacesOfCells(asked);
        // One hole frames two neighbouring letters, so a word of four letters needs three.
        EXPECT_EQ(OpenHoles(panel), std::ssize(path) - 1) << ToUtf8(asked);
        // Twice round the walk, which earlier steps' walks must not disturb.
        float strayed = 0;
        // The hand takes half a second for each letter: with four letters a round lasts 2 seconds,
        // and this samples 4 seconds in steps of 0.1. Keeping the greatest distance catches a
        // single stray moment.
        for (double seconds = 0; seconds < 2 * 0.5 * static_cast<double>(path.size()); seconds += 0.1) {
            strayed = std::max(strayed, DistanceToPath(hand.LocalPosition(), path));
            game().Wait(0.1);
        }
        EXPECT_LT(strayed, 1) << ToUtf8(asked);
        // Along the very cells it frames: the others take no touch meanwhile.
        std::vector<Vec2> swipe;
        for (const auto& cell : LetterTray::WordLetterDic.at(asked))
            swipe.push_back(engine().screen().ToPixels(cell->node().WorldPosition()));
        game().Swipe(swipe);
        game().Wait(kFlight);
    }
    // Without this a tutorial that closed after its first word would pass.
    EXPECT_GE(steps, 3);
}

TEST_F(Tutorials, ATwistWordThatLiesStraightIsStillFramedAndWalkedPairByPair) {
    Text word;
    OpenFirstLevel(game(), Mode::Twist, [&word] {
        // The first word moved onto the top row, left to right.
        word = GuideAnim::Words().front();
        std::vector<Handle<WordGestureReceiver>>& cells = LetterTray::WordLetterDic.at(word);
        // The dictionary's entry is pointed at the cells of row 0, columns 0, 1, 2 and so on. The
        // letters in them do not change and need not spell the word, so this test does not swipe
        // it.
        for (int x = 0; x < std::ssize(cells); ++x) cells[static_cast<size_t>(x)] = LetterTray::LetterDic.at({x, 0});
    });
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    ASSERT_EQ(look().asked, word);
    const Node& panel = *GuideViewController::Instance()->GuideView()->Find("LetterPanel");
    const std::vector<Vec2> path = PlacesOfCells(word);
    EXPECT_EQ(OpenHoles(panel), std::ssize(path) - 1);
    // The walk rests half a second on the last letter before it starts again; a slide would leave it at once.
    double rest = 0, longestRest = 0;
    for (double seconds = 0; seconds < 2 * 0.5 * static_cast<double>(path.size()); seconds += 0.05) {
        // Counts the time without a break on the last letter and falls back to 0 as soon as the
        // hand leaves it.
        rest = Distance(panel.Find("Figer")->LocalPosition(), path.back()) < 1 ? rest + 0.05 : 0;
        longestRest = std::max(longestRest, rest);
        game().Wait(0.05);
    }
    // At 0.05 seconds a sample this takes about eight in a row on the last letter, which leaves a
    // margin under the half second of the true rest.
    EXPECT_GT(longestRest, 0.35);
}

TEST_F(Tutorials, ATutorialTeachesOnlyTheWordsItHasTextsFor) {
    // The text of the second step goes, so the tutorial ends after BIRD and leaves the other words
    // to the player.
    OpenFirstLevel(game(), Mode::Normal, [] { LanguageService::Instance()->LanguageKeyValue.erase("PlayGuide2"); });
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    EXPECT_EQ(look().asked, u"BIRD");
    SwipeWord(game(), u"BIRD");
    game().Wait(kFlight);
    EXPECT_EQ(Guide(), "");
    EXPECT_EQ(look().asked, u"");
    WinLevel(game());
}

TEST_F(Tutorials, WithoutItsGuideWordTheHiddenWordTutorialGoesStraightToItsLastTip) {
    OpenLevel(game(), Mode::Hide, 6);
    prefs().DeleteKey(GuideViewController::FirstPlayLevel6);
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::Home);
    WaitForScene(game(), "Home");
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::GameHide);
    ASSERT_EQ(AwaitGuide(), guide::kHideMode);
    // Sets GuideWord, so it has to come before the erase that uses it.
    GuideAnimHide::SetHideWord();
    LetterTray::WordLetterDic.erase(GuideAnimHide::GuideWord);
    TapWhenReady(game(), "HideModeGuide.OnGotItBtnClick");
    // The first tip is answered and no word is asked for; the last tip follows at once.
    EXPECT_EQ(look().asked, u"");
    EXPECT_TRUE(look().Shows(u"Other words can help"));
    TapWhenReady(game(), "HideModeGuide.OnGotItBtnClick");
    EXPECT_EQ(Guide(), "");
    WinLevel(game());
}

TEST_F(Tutorials, AFirstLevelTutorialThatWasShownIsNotShownAgainAfterAQuit) {
    OpenFirstLevel(game(), Mode::Connect);
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    // Quits after one answered step, with the tutorial unfinished: being shown is enough to mark
    // it as seen.
    FindOnWheel(game(), look().asked);
    game().Wait(kFlight);

    ReachHome(Restart());
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::GameConnect);
    EXPECT_EQ(AwaitGuide(), "");
    EXPECT_EQ(look().asked, u"");
    WinLevel(game(), FindOnWheel);
}

TEST_F(Tutorials, AFirstLevelTutorialThatWasOnlyScheduledComesAtTheNextStart) {
    OpenFirstLevel(game(), Mode::Normal);
    // Half a second into the level the tutorial is still to come, so its key must not have been
    // written yet.
    ASSERT_EQ(Guide(), "");
    Restart();
    ReachHome(game());
    ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(GameData::CurrentMode()));
    EXPECT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
}

TEST_F(Tutorials, TheScrollGridHurriesToEachWordAndStandsWithItsClockWhileTheWordIsSwiped) {
    OpenScrollAsNewPlayer();
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    const std::vector<Text> words = GuideAnim::Words();
    ASSERT_EQ(words.size(), 3u);

    std::vector<Text> asked;
    while (Guide() == guide::kFirstEnterGame1) {
        ASSERT_LT(asked.size(), words.size()) << "never stuck";
        // The grid hurries until the word is in its window.
        ASSERT_TRUE(game().WaitUntil(
            [](const Look& seen) { return TweenTimeScale() == 1 && IsInView(seen, PlaceOf(seen.asked)); }, 5));
        asked.push_back(look().asked);
        // Compared for equality below: with the scale back at 1, a clock that merely ran at its
        // own pace would gain 2 seconds here.
        const float clock = LetterTrayScroll::Elapsed().value_or(-1);
        game().Wait(2);
        EXPECT_EQ(LetterTrayScroll::Elapsed(), clock) << "the clock stands while the word is taught";
        SwipeWord(game(), asked.back());
        game().Wait(kFlight);
    }
    // The third word of the list is asked before the second, so the steps do not follow the order
    // of Words().
    EXPECT_THAT(asked, ElementsAre(words[0], words[2], words[1]));
    EXPECT_TRUE(game().WaitUntil([](const Look& seen) { return seen.scene == "GameComplete"; }));
    EXPECT_TRUE(prefs().HasKey("Scroll_First_Play_Level_1"));
}

TEST_F(Tutorials, AScrollWordThatIsNotOnTheBoardIsPassedOverAndTheClockRunsOn) {
    OpenScrollAsNewPlayer();
    // Lets the board fill its dictionary before a word is taken out of it, ahead of the tutorial's
    // own start.
    game().Wait(0.5);
    const std::vector<Text> words = GuideAnim::Words();
    ASSERT_EQ(words.size(), 3u);
    // This is the word that the full tutorial asks for second, so the gap falls between two steps
    // that must still follow each other.
    LetterTray::WordLetterDic.erase(words[2]);
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    std::vector<Text> asked;
    while (Guide() == guide::kFirstEnterGame1 && asked.size() < words.size()) {
        ASSERT_TRUE(game().WaitUntil([](const Look& seen) { return IsInView(seen, PlaceOf(seen.asked)); }, 5));
        asked.push_back(look().asked);
        SwipeWord(game(), asked.back());
        game().Wait(kFlight);
    }
    EXPECT_THAT(asked, ElementsAre(words[0], words[1]));
    EXPECT_EQ(Guide(), "");
    EXPECT_EQ(look().asked, u"");
    const float clock = LetterTrayScroll::Elapsed().value_or(-1);
    game().Wait(1);
    // One second of waiting must add one to the clock: a held clock would add nothing and a
    // hurried one more.
    EXPECT_NEAR(LetterTrayScroll::Elapsed().value_or(-1), clock + 1, 0.1) << "at its own pace";
}

TEST_F(Tutorials, TheBackKeyInTheScrollTutorialGivesBackTheClock) {
    OpenScrollAsNewPlayer();
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    ASSERT_TRUE(game().WaitUntil([](const Look& seen) { return IsInView(seen, PlaceOf(seen.asked)); }, 5));
    SwipeWord(game(), look().asked);
    // While the grid hurries on to the next word.
    game().Wait(0.1);
    // Makes sure that the back key comes during the hurry; at a scale of 1 the later check for the
    // restored scale would prove nothing.
    ASSERT_NE(TweenTimeScale(), 1);

    LeaveAndExpectAllGivenBack();

    ApplicationSceneManager::Instance()->SwitchTo(SceneType::GameScroll);
    game().Wait(2);
    EXPECT_EQ(Guide(), "");
    const float clock = LetterTrayScroll::Elapsed().value_or(-1);
    game().Wait(1);
    EXPECT_GT(LetterTrayScroll::Elapsed().value_or(-1), clock) << "the clock runs again";
    WinLevel(game(), SwipeWhenInView);
}

struct LevelEntry {
    Mode mode;
    int level;
    // Deleted before the level is entered again, so an empty `guide` means that no tutorial
    // belongs there, not that it was already seen.
    const char* key;
    std::string guide;
};

class LevelEntries : public Tutorials, public testing::WithParamInterface<LevelEntry> {};

TEST_P(LevelEntries, ShowTheirTutorialOnlyInTheirModes) {
    const auto& [mode, level, key, guide] = GetParam();
    OpenLevel(game(), mode, level);
    prefs().DeleteKey(key);
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::Home);
    WaitForScene(game(), "Home");
    ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(mode));
    EXPECT_EQ(AwaitGuide(), guide);
}

// Level 5 is paired with the key of level 4, so a tutorial that came on a later level than its own
// would show up.
INSTANTIATE_TEST_SUITE_P(Tutorials, LevelEntries,
                         testing::Values(LevelEntry{Mode::Normal, 5, GuideViewController::FirstPlayLevel4, ""},
                                         LevelEntry{Mode::Normal, 6, GuideViewController::FirstPlayLevel6, ""},
                                         LevelEntry{Mode::Hide, 15, GuideViewController::FirstPlayLevel15, ""},
                                         LevelEntry{Mode::Hide, 2, GuideViewController::FirstPlayLevel2, "Shuffle"},
                                         LevelEntry{Mode::Normal, 4, GuideViewController::FirstPlayLevel4, "Fan"}),
                         [](const auto& row) { return Format("{0}{1}", ModeName(row.param.mode), row.param.level); });

TEST_F(Tutorials, NormalAndHideShareTheirFirstLevelTutorial) {
    OpenFirstLevel(game(), Mode::Hide);
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    FollowWordSteps();
    JumpToLevel(Mode::Normal, 1);
    // The tutorial was taken in Hide, yet Normal finds its key present; Connect below gets a key
    // with its own prefix.
    EXPECT_TRUE(prefs().HasKey(GuideViewController::FirstPlayLevel1()));
    JumpToLevel(Mode::Connect, 1);
    prefs().DeleteKey(GuideViewController::FirstPlayLevel1());
    EXPECT_EQ(GuideViewController::FirstPlayLevel1(), "Connect_First_Play_Level_1");
}

TEST_F(Tutorials, ALateFirstSeriesIsNeverPointedAt) {
    ReachHome(game());
    prefs().DeleteKey(GuideViewController::FirstFinishSeries);
    JumpToLevel(Mode::Normal, 9);
    ChapterSelectView::FinishSeries = true;
    ApplicationSceneManager::Instance()->SwitchToSelectChapterScene();
    game().Wait(2);
    EXPECT_EQ(Guide(), "");
    // The key is written although nothing was shown, so the chance is used up.
    EXPECT_TRUE(prefs().HasKey(GuideViewController::FirstFinishSeries));
}

TEST_F(Tutorials, AfterTheFirstSeriesOnlyTheNextSeriesTakesATouch) {
    constexpr std::string_view kSeries = "WordSetBtn.GoToThisSet";
    ReachHome(game());
    prefs().DeleteKey(GuideViewController::FirstFinishSeries);
    JumpToLevel(Mode::Normal, 5);
    ChapterSelectView::FinishSeries = true;
    ApplicationSceneManager::Instance()->SwitchToSelectChapterScene();
    ASSERT_TRUE(game().WaitUntil([](const Look& seen) { return seen.guide == guide::kFirstCompleteOneScript; }));
    WaitForButton(game(), kSeries, 5);
    const auto buttons = engine().Root().GetAllInChildren<WordSetBtn>();
    const auto first =
        std::ranges::find_if(buttons, [](const WordSetBtn* button) { return button->btn->Argument() == 1; });
    ASSERT_NE(first, buttons.end());
    const Vec2 finished = engine().screen().ToPixels((*first)->btn->node().WorldPosition());
    const Rect next = look().FindButton(kSeries, 5)->bounds;

    // The finished series lies under the shade, and the list does not scroll.
    game().TapAt(finished);
    game().Wheel(finished, -3);
    game().Wait(1);
    EXPECT_EQ(look().scene, "ChapterSelect");
    EXPECT_EQ(Guide(), guide::kFirstCompleteOneScript);
    ASSERT_NE(look().FindButton(kSeries, 5), nullptr);
    EXPECT_EQ(look().FindButton(kSeries, 5)->bounds, next);

    game().Tap(kSeries, 5);
    WaitForScene(game(), "LevelSelect");
    EXPECT_EQ(Guide(), "");
    EXPECT_EQ(GuideViewController::Instance()->GuideView(), nullptr);
}

TEST_F(Tutorials, TheFreeCoinPanelIsMadeOnce) {
    ReachHome(game());
    GuideViewController& guides = *GuideViewController::Instance();
    Node* first = guides.ShowRewardVideoPanel();
    ASSERT_NE(first, nullptr);
    // Hidden by hand, so the second call must both find the same node and switch it on again.
    first->SetActive(false);
    EXPECT_EQ(guides.ShowRewardVideoPanel(), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(std::ranges::count(guides.node().Children(), first->Name(), &Node::Name), 1);
    EXPECT_EQ(guides.GuideView(), nullptr) << "it is no tutorial";
}

struct ScreenShape {
    Vec2 size;
    bool banner;
};

class ScreenShapes : public Tutorials, public testing::WithParamInterface<ScreenShape> {
protected:
    // Runs before the test body, so the options are set before the body first asks for the game.
    void SetUp() override {
        options.size = GetParam().size;
        if (GetParam().banner) options.settings.ads = "placeholder";
    }

    static bool Covers(const Node& hole, Vec2 pixel) {
        // The pixel is taken into the hole's own coordinates, so the check holds for a hole that
        // is turned or scaled.
        return hole.LocalRect().Contains(hole.ToLocal(engine().screen().ToWorld(pixel)));
    }
    static Vec2 PixelOf(const Node& node) { return engine().screen().ToPixels(node.WorldPosition()); }
};

TEST_P(ScreenShapes, TheHoleFramesTheAskedWordAndTheArrowsPointAtTheirButtons) {
    OpenFirstLevel(game(), Mode::Normal);
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    const Look now = look();
    const Node& view = *GuideViewController::Instance()->GuideView();
    const Node& hole = *view.Find("LetterPanel/Hole");
    const std::vector<Vec2> asked = StraightSwipeFor(now, now.asked);
    for (const Look::Cell& cell : now.cells) {
        // Compares points exactly, which relies on StraightSwipeFor() returning the very centres
        // that the look holds. Cells outside the word are checked too, so a hole that is too large
        // fails.
        const bool inWord = std::ranges::count(asked, cell.centre) > 0;
        EXPECT_EQ(Covers(hole, cell.centre), inWord) << ToUtf8(cell.letter);
    }
    // The hand slides along the word.
    EXPECT_TRUE(Covers(hole, PixelOf(*view.Find("LetterPanel/Figer"))));
    FollowWordSteps();
    WinLevel(game());

    // A later level, where a banner may be shown.
    Continue(game());
    JumpToLevel(Mode::Normal, 27);
    prefs().DeleteKey(GuideViewController::FirstBonusWord);
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::Home);
    WaitForScene(game(), "Home");
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::GamePlay);
    game().Wait(2);
    game().Swipe(FindBonusWord(look()));
    ASSERT_EQ(AwaitGuide(), guide::kFirstFoundBonusWord);
    const Node& arrow = *GuideViewController::Instance()->GuideView()->Find("Arrows/Arrow");
    const Look later = look();
    const Look::Button* button = later.FindButton("UIViewController.CheckBonusWord");
    ASSERT_NE(button, nullptr);
    // Pixel y grows downwards. For a button from 800 to 860 the arrow's y must be less than 830,
    // the button's centre, and more than 740, which is one button height over its top edge.
    EXPECT_NEAR(PixelOf(arrow).x, button->bounds.Centre().x, 1);
    EXPECT_GT(button->bounds.Centre().y, PixelOf(arrow).y) << "it is over its button";
    EXPECT_LT(button->bounds.min.y - PixelOf(arrow).y, button->bounds.Size().y) << "and near it";
}

TEST_P(ScreenShapes, EachWordTipStandsClearOfTheToolbarAndOfItsWord) {
    if (GetParam().banner) options.prefs[GameData::ShowBannerAd_Key] = 1;
    OpenFirstLevel(game(), Mode::Normal);
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    EXPECT_EQ(ADClient::Instance()->ShouldShowBannerAD(), GetParam().banner);
    const auto inPixels = [](const Node& node) {
        const Rect world = node.WorldBounds();
        return Rect::Between(engine().screen().ToPixels(world.min), engine().screen().ToPixels(world.max));
    };
    const auto apart = [](const Rect& a, const Rect& b) { return a.Intersection(b).IsEmpty(); };
    const UIViewController& hud = *UIViewController::Instance();

    int steps = 0;
    for (; Guide() == guide::kFirstEnterGame1; ++steps) {
        const Look now = look();
        const Rect tip = inPixels(*GuideViewController::Instance()->GuideView()->Find("Tip"));
        for (const Node* tool :
             {&hud.GetBonusBtnTran(), &hud.GetShuffleBtnTran(), &hud.GetFanBtnTran(), &hud.GetHintBtnTran()}) {
            EXPECT_TRUE(apart(tip, inPixels(*tool))) << ToUtf8(now.asked) << " over " << tool->Name();
        }
        for (const Vec2 letter : StraightSwipeFor(now, now.asked)) {
            const float side = now.cells.front().size;
            EXPECT_TRUE(apart(tip, Rect::Around(letter, {side, side}))) << ToUtf8(now.asked);
        }
        SwipeWord(game(), now.asked);
        game().Wait(kFlight);
    }
    // A loop that ended early would have checked fewer tips, so the count is checked too.
    EXPECT_EQ(steps, 3);
}

TEST_P(ScreenShapes, TheWheelsStrokesRunFromLetterToLetter) {
    OpenFirstLevel(game(), Mode::Cross);
    ASSERT_EQ(AwaitGuide(), guide::kFirstEnterGame1);
    const Look now = look();
    const std::vector<Vec2> letters = WheelSwipeFor(now, now.asked);
    const std::vector<Node*> strokes =
        GuideViewController::Instance()->GuideView()->Find("Panel/LetterPanel/Strokes")->Children();
    for (size_t gap = 0; gap + 1 < letters.size(); ++gap) {
        const Node& stroke = *strokes.at(gap);
        // A stroke starts on one letter, and its far end, at its own width along its x axis, lies
        // on the next.
        EXPECT_LT(Distance(PixelOf(stroke), letters[gap]), 2) << gap;
        EXPECT_LT(Distance(engine().screen().ToPixels(stroke.ToWorld({stroke.Size().x, 0})), letters[gap + 1]), 2)
            << gap;
    }
    // Four letters need strokes 0 to 2, so stroke 3 must exist and be switched off.
    EXPECT_FALSE(strokes.at(letters.size() - 1)->IsActive());
    FollowWordSteps(FindOnWheel);
}

INSTANTIATE_TEST_SUITE_P(Tutorials, ScreenShapes,
                         testing::Values(ScreenShape{{540, 960}, false}, ScreenShape{{540, 1170}, false},
                                         ScreenShape{{768, 1024}, false}, ScreenShape{{540, 960}, true},
                                         ScreenShape{{540, 1170}, true}, ScreenShape{{768, 1024}, true}),
                         [](const auto& row) {
                             // A size of 540 by 960 with a banner gives 540x960Banner; without the
                             // suffix the two runs of one size would share a name, which
                             // parameterized tests may not.
                             return Format("{0}x{1}{2}", row.param.size.x, row.param.size.y,
                                           row.param.banner ? "Banner" : "");
                         });

}  // namespace
}  // namespace lexmoor
