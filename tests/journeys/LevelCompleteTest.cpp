/*
 * Checks the screen after a won level: its timed reveal, the blurred backdrop, the rating question
 * and the video that pays coins. LevelComplete gives two ways in: Win for a level that is new and
 * WinAgain for one already behind the player. The waits follow the order of the reveal, so
 * changing one shifts what the looks after it find. LevelCompleteVideo runs one journey over a
 * table of cases.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "screens/complete/CompleteGameView.h"
#include "shell/BackgroundControl.h"
#include "shell/GUIEventHandler.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kContinue = "CompleteGameView.Continue";
constexpr const char* kVideo = "CompleteGameView.OnRewardBtnClick";

class LevelComplete : public Journey {
protected:
    Look look() { return game().TakeLook(); }

    void Win(int order) {
        OpenLevel(game(), Mode::Normal, order);
        WinLevel(game());
    }

    void WinAgain(int order) {
        ReachHome(game());
        // Puts the player's progress one level further, so that winning the level counts as a
        // replay: for level 7 the next one to play is already 8.
        JumpToLevel(Mode::Normal, order + 1);
        Win(order);
    }
};

TEST_F(LevelComplete, ANewLevelIsRevealedStepByStepAndLeadsToTheNext) {
    Win(7);
    // Read straight after the win, while it still belongs to the level just played.
    const int points = GameData::PlayingGameBrilliancePoint();
    ASSERT_GT(points, 0);

    game().Wait(2);
    EXPECT_FALSE(look().Shows(u"Well done!"));
    // The points are not added to the total until the screen shows them, 2.8 seconds after the
    // win.
    EXPECT_EQ(GameData::BrilliancePoint(), 0);

    game().Wait(0.8);
    EXPECT_TRUE(look().Shows(u"Well done!"));
    EXPECT_TRUE(look().Shows(Format(u"+{0}", points)));
    EXPECT_TRUE(look().Shows(u"Sprout 2/16"));
    EXPECT_EQ(GameData::BrilliancePoint(), points);
    EXPECT_THAT(game().TakeEvents().sounds, Contains(HasSubstr("welldone")));
    EXPECT_FALSE(look().FindButton(kContinue));

    // On this screen the back key does not leave: the reveal goes on to its end, with the count at
    // 3 and the button there.
    game().Back();
    game().Wait(1);
    EXPECT_TRUE(look().Shows(u"Sprout 3/16"));
    EXPECT_FALSE(look().FindButton(kVideo));
    game().Tap(kContinue);
    WaitForScene(game(), "GamePlay");
    EXPECT_EQ(look().level, 8);
    EXPECT_TRUE(look().found.empty());
}

TEST_F(LevelComplete, TheBackdropBlursBehindTheFlyingLinesAndIsSharpAgainOnTheNextScreen) {
    Win(7);
    BackgroundControl& backdrop = *BackgroundControl::Instance();
    std::vector<float> amounts{backdrop.Blur()};
    // Samples the blur every 0.05 seconds. It must start below 5, never fall, pass through more
    // than three values in between and end at 5, so a sudden jump would fail.
    for (float seconds = 0; seconds < 0.8f; seconds += 0.05f) {
        game().Wait(0.05);
        amounts.push_back(backdrop.Blur());
        if (amounts.back() > 0 && amounts.back() < 5) {
            ASSERT_TRUE(backdrop.BlurredPicture());
            const Node& copy = *backdrop.backgroundImage->node().Children().front();
            // The blurred copy lies over the sharp picture and fades in with the amount: a blur of
            // 2.5 gives an alpha of 0.5.
            EXPECT_FLOAT_EQ(copy.Get<Image>()->Alpha(), amounts.back() / 5);
        }
    }
    EXPECT_TRUE(std::ranges::is_sorted(amounts));
    EXPECT_LT(amounts.front(), 5);
    EXPECT_GT(std::ranges::count_if(amounts, [](float amount) { return amount > 0 && amount < 5; }), 3);
    EXPECT_EQ(amounts.back(), 5);

    // A new series' picture gets a copy of its own, and the last one is let go of.
    const PictureRef sharp = backdrop.backgroundImage->GetPicture();
    // A weak pointer does not keep the picture alive, so expired() tells whether the backdrop has
    // let go of it.
    const std::weak_ptr<const Picture> blurred = backdrop.BlurredPicture();
    // Level 21 belongs to a series with another picture, which the check below confirms.
    JumpToLevel(Mode::Normal, 21);
    backdrop.SetBackgrounImage();
    ASSERT_NE(backdrop.backgroundImage->GetPicture(), sharp);
    game().Wait(0.1);
    EXPECT_TRUE(blurred.expired());
    const std::weak_ptr<const Picture> reblurred = backdrop.BlurredPicture();
    EXPECT_FALSE(reblurred.expired());
    // Goes back to the level after the one just won, so that Continue leads on as usual.
    JumpToLevel(Mode::Normal, 8);

    game().Wait(3);
    TapWhenReady(game(), kContinue);
    WaitForScene(game(), "GamePlay");
    EXPECT_EQ(backdrop.Blur(), 0);
    EXPECT_FALSE(backdrop.BlurredPicture());
    EXPECT_TRUE(reblurred.expired());
}

TEST_F(LevelComplete, AReplayEarnsNothingAndATapThatComesTooSoonIsIgnored) {
    WinAgain(7);
    game().Wait(0.5);
    // The lines shrink where they are, and the backdrop stays sharp.
    EXPECT_EQ(BackgroundControl::Instance()->Blur(), 0);
    // Half a second in, the buttons are not ready, so the tap must leave the scene as it is.
    game().Tap(kContinue);
    EXPECT_EQ(look().scene, "GameComplete");

    TapWhenReady(game(), kContinue);
    WaitForScene(game(), "GamePlay");
    EXPECT_EQ(look().level, 8);
    EXPECT_EQ(GameData::BrilliancePoint(), 0);
    EXPECT_THAT(game().TakeEvents().sounds, Not(Contains(HasSubstr("welldone"))));
}

TEST_F(LevelComplete, AsksForARatingOnlyAfterTheChosenLevels) {
    int asked = 0;
    Lifetime listener;
    OpenLevel(game(), Mode::Normal, 15);
    GUIEventHandler::Instance()->onRateViewDisplay.Add(&listener, [&] { ++asked; });
    // The first pass wins level 15, after which nothing is asked; Continue leads to 16, and that
    // win brings the question.
    for (const int expected : {0, 1}) {
        WinLevel(game());
        TapWhenReady(game(), kContinue);
        game().Wait(1);
        EXPECT_EQ(asked, expected);
    }
}

TEST_F(LevelComplete, AVideoThatCannotStartBringsTheButtonsBack) {
    Win(7);
    WaitForButton(game(), kContinue);
    // The button is not on show without videos, so its handler is called directly. Continue must
    // come back, or the player would be stuck here.
    engine().Root().GetInChildren<CompleteGameView>()->OnRewardBtnClick();
    TapWhenReady(game(), kContinue);
    EXPECT_EQ(look().level, 8);
}

struct VideoCase {
    const char* name;
    int level;
    bool watched;
    // What the balance gains between the tap on the video button and the next scene.
    int coins;
    const char* scene;
};

class LevelCompleteVideo : public LevelComplete, public testing::WithParamInterface<VideoCase> {};

TEST_P(LevelCompleteVideo, PaysOnceAndLeadsOn) {
    options.settings.ads = "placeholder";
    Win(GetParam().level);
    WaitForButton(game(), kVideo);
    EXPECT_TRUE(look().FindButton(kContinue));
    // Read before the tap. The last case gains 125 even with the video cut short, so a series' own
    // reward is not yet in this balance.
    const int before = look().coins;

    game().Tap(kVideo);
    // A video that is watched needs no tap: waiting for the next scene lets it run out.
    if (!GetParam().watched) TapWhenReady(game(), "AdOverlay.Close");
    WaitForScene(game(), GetParam().scene);
    EXPECT_EQ(look().coins - before, GetParam().coins);
    EXPECT_EQ(look().level, GetParam().level + 1);
}

INSTANTIATE_TEST_SUITE_P(, LevelCompleteVideo,
                         testing::Values(VideoCase{"Watched", 7, true, 35, "GamePlay"},
                                         VideoCase{"Interrupted", 7, false, 0, "GamePlay"},
                                         VideoCase{"WatchedAfterASeries", 4, true, 250, "ChapterSelect"},
                                         VideoCase{"InterruptedAfterASeries", 4, false, 125, "ChapterSelect"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lexmoor
