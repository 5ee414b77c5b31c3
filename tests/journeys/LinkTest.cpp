/*
 * Plays the word-pairing mode as a player would, with taps, drags and waits, and checks the result
 * on screen, in the saved settings and in the live scene objects. The tests bring the game to a
 * Link board, take a snapshot of its words and card positions, act on it, and look again once the
 * animations have had time to end. A snapshot does not follow the game, so a new one is needed
 * after moves that shift cards or find pairs. The panel, the ropes and the tray are reached
 * through the open scene, so their helpers need a Link board on screen.
 */
#include <gmock/gmock.h>

#include "board/trays/LetterTrayLink.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/Strategy.h"
#include "engine/PointerInput.h"
#include "engine/ui/Image.h"
#include "matching/MatchedWordHandler.h"
#include "matching/WordCard.h"
#include "matching/lines/LinesControllerLink.h"
#include "panels/link/LetterGridLayoutLink.h"
#include "play/GameController.h"
#include "play/tutorials/GuideViewController.h"
#include "play/tutorials/LinkModeGuide.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/hud/UIViewController.h"
#include "support/Journey.h"
#include "support/JourneyLink.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The level must have at least three pairs, because the drags below use the first three left
// words.
constexpr int kLevel = 12;
/// Long enough for a pair's pulse, or a shuffle, to end.
constexpr double kSettle = 1.5;

// The cast yields null for another mode's layout, so this may be called only while a Link board is
// open.
LetterGridLayoutLink& Panel() { return *dynamic_cast<LetterGridLayoutLink*>(LetterGridLayout::Instance()); }

size_t Ropes() { return LinesControllerLink::Instance()->ropes().size(); }

/// Where a rope begins and ends on screen, against the eyelets of the cards that it should join.
void ExpectRopeJoins(const RepeatRope& rope, const WordCard& first, const WordCard& second) {
    const Node& node = rope.node();
    const Rect rect = node.LocalRect();
    // Positions pass through rotation and scaling, so they are compared with a small tolerance in
    // world units and not for equality.
    const auto near = [](Vec2 a, Vec2 b) { return Distance(a, b) < 0.01f; };
    // The middle of the rope's left edge is its start and the middle of its right edge its end.
    // Both go through the node's transform, so a tilted rope is measured correctly, and swapping
    // the two cards makes the check fail.
    EXPECT_TRUE(near(node.ToWorld({rect.min.x, rect.Centre().y}), first.highlight->node().WorldPosition()));
    EXPECT_TRUE(near(node.ToWorld({rect.max.x, rect.Centre().y}), second.highlight->node().WorldPosition()));
}

// Keyed by word, so that two boards can be compared whatever order their cards are listed in. It
// relies on no word standing on two cards, since the later one would replace the earlier.
std::map<Text, Vec2> Places(const Look& look) {
    std::map<Text, Vec2> places;
    for (const Look::Card& card : look.cards) places[card.word] = card.centre;
    return places;
}

class Link : public Journey {
protected:
    // A failed ASSERT here returns from this helper only. The calling test goes on, with the
    // failure recorded.
    void Open(int level = kLevel) {
        OpenLevel(game(), Mode::Link, level);
        ASSERT_EQ(game().TakeLook().scene, "GameLink");
    }

    void Leave() {
        ApplicationSceneManager::Instance()->SwitchToHomeScene();
        game().Wait(0.1);
    }

    // The first wait lets the switch to the home scene finish before the next switch is asked for,
    // and the second lets the board settle. It names no level, so the board that opens is the one
    // the game data already point to.
    void Return() {
        game().Wait(kSettle);
        ApplicationSceneManager::Instance()->SwitchTo(SceneType::GameLink);
        game().Wait(kSettle);
    }

    /// A left word and the right word of another pair.
    std::pair<Text, Text> WrongPair() {
        // Needs two pairs or more. With left words A and B whose partners are a and b, it gives A
        // and b, which sit in opposite columns and so count as a real attempt, not as a stray
        // release.
        const Look look = game().TakeLook();
        return {look.targets[0], CardOf(look, look.targets[1]).partner};
    }
};

// One long run on a single board, in which each stage builds on the one before: the number of
// found pairs goes from none to one by hand, then to two by the hint, and the restart must bring
// both back.
TEST_F(Link, APlayerJoinsThePairsThroughAMistakeAShuffleAHintAndARestart) {
    options.prefs = {{segment::kEnglishLinkModeUser, 1}, {"current_unlock_level", 8}, {"Link_First_Play_Level_1", 1}};
    ReachHome(game());
    TapWhenReady(game(), "HomeViewManager.Play", static_cast<int>(Mode::Link));
    game().Wait(kSettle);
    Look look = game().TakeLook();
    ASSERT_EQ(look.scene, "GameLink");
    const size_t pairs = look.targets.size();
    ASSERT_THAT(look.cards, SizeIs(2 * pairs));
    for (const Look::Card& card : look.cards) {
        EXPECT_EQ(CardOf(look, card.partner).partner, card.word);
        // The targets are the left words: a left card's word must be listed exactly once and a
        // right card's word must not be.
        EXPECT_EQ(card.side == "left", std::ranges::count(look.targets, card.word) == 1);
    }

    const auto [left, wrongRight] = WrongPair();
    // The events gathered so far are thrown away, so that the sound checked next can only come
    // from the drag.
    game().TakeEvents();
    DragCard(game(), left, wrongRight);
    EXPECT_THAT(game().TakeEvents().sounds, Contains("word_wrong"));
    EXPECT_THAT(game().TakeLook().found, IsEmpty());
    // Long enough for the shake to have moved the face, and short enough that it has not come to
    // rest again.
    game().Wait(0.1);
    EXPECT_NE(Panel().leftDic.at(left)->face->Position(), Vec2()) << "it shakes";

    // From the right column to the left one counts the same.
    DragCard(game(), CardOf(game().TakeLook(), look.targets[0]).partner, look.targets[0]);
    EXPECT_THAT(game().TakeEvents().sounds, Contains("word_right"));
    EXPECT_EQ(Ropes(), 0u) << "the rope waits for the pulse";
    game().Wait(kSettle);
    EXPECT_THAT(game().TakeLook().found, ElementsAre(look.targets[0]));
    ASSERT_EQ(Ropes(), 1u);
    const WordCard& leftCard = *Panel().leftDic.at(look.targets[0]);
    // The two cards of a pair share an index, whatever rows they stand in; the flag picks the
    // column, with false for the right one.
    const WordCard& rightCard = *Panel().GetWordCard(leftCard.Index, false);
    // The drag began on the right card, so the rope begins there too.
    ExpectRopeJoins(*LinesControllerLink::Instance()->ropes()[0], rightCard, leftCard);
    // The colour follows the pair's index and not its row, so a shuffle does not change it.
    EXPECT_EQ(LinesControllerLink::Instance()->ropes()[0]->img->GetColor(),
              LinesControllerLink::ColorOf(leftCard.Index));

    const std::string orderBefore = prefs().GetString(GameData::LinkOrderSaveKey());
    game().Tap(toolbar::kShuffle);
    game().Wait(0.1);
    // The counter is above zero while something moves on the board. Checking it in mid-shuffle
    // shows that the zero expected afterwards is a real release.
    EXPECT_GT(GameController::io, 0);
    EXPECT_EQ(Ropes(), 0u);
    game().Wait(kSettle);
    EXPECT_EQ(GameController::io, 0);
    ASSERT_EQ(Ropes(), 1u) << "the found pair gets its rope back in its new rows";
    // The rope is drawn anew after the shuffle and now runs from left to right, although the
    // player's drag went the other way. That is why the cards are swapped against the earlier
    // check.
    ExpectRopeJoins(*LinesControllerLink::Instance()->ropes()[0], leftCard, rightCard);
    const std::string orderAfter = prefs().GetString(GameData::LinkOrderSaveKey());
    EXPECT_TRUE(LinkOrder::Read(orderAfter, static_cast<int>(pairs)));

    const int coins = game().TakeLook().coins;
    game().Tap(toolbar::kHint);
    game().Wait(kSettle);
    look = game().TakeLook();
    // One pair was joined by hand and the hint joined the other.
    EXPECT_THAT(look.found, SizeIs(2));
    EXPECT_LT(look.coins, coins);
    EXPECT_EQ(Ropes(), 2u);

    // Taken after the shuffle and the hint, so the restart has to restore the shuffled rows and
    // not the order first dealt.
    const std::map<Text, Vec2> places = Places(look);
    Restart();
    ReachHome(game());
    Return();
    const Look again = game().TakeLook();
    EXPECT_EQ(Places(again), places);
    // The matcher compares order as well, so the pairs must come back in the order in which they
    // were found.
    EXPECT_THAT(again.found, ElementsAreArray(look.found));
    EXPECT_EQ(Ropes(), 2u);
    EXPECT_EQ(prefs().GetString(GameData::LinkOrderSaveKey()), orderAfter);

    // PairCards is handed over as the way to find a word, since here a word is found by dragging
    // between cards.
    WinLevel(game(), PairCards);
    EXPECT_FALSE(prefs().HasKey(GameData::LinkOrderSaveKey())) << "the next level draws its own order";
}

// Separates a wrong answer, which sounds and shakes, from a release that is no answer at all. The
// latter must leave no sound, no new find and no half-finished drag.
TEST_F(Link, ReleasingAnywhereButOnAnOpenPartnerOnlyClearsTheDrag) {
    Open();
    const Look look = game().TakeLook();
    // One pair is found first, because two of the drags need a found card to start from or end on.
    PairCards(game(), look.targets[0]);
    game().Wait(kSettle);
    game().TakeEvents();

    const Look::Card& open = CardOf(look, look.targets[1]);
    // Halfway between the columns at the height of the open card: with centres at x 100 and 400,
    // the finger lifts at x 250, where there is no card.
    const Vec2 gap{(open.centre.x + CardOf(look, open.partner).centre.x) / 2, open.centre.y};
    const std::vector<std::pair<Text, std::optional<Text>>> drags{
        {look.targets[1], look.targets[2]},                         // the same column
        {look.targets[1], look.targets[1]},                         // the same card
        {look.targets[1], std::nullopt},                            // the gap between the columns
        {CardOf(look, look.targets[0]).partner, look.targets[1]},   // a found card
        {look.targets[1], CardOf(look, look.targets[0]).partner}};  // the partner of a found card
    for (const auto& [from, to] : drags) {
        SCOPED_TRACE(ToUtf8(from));
        if (to) {
            DragCard(game(), from, *to);
        } else {
            game().Swipe({CardOf(look, from).centre, gap});
        }
        EXPECT_THAT(game().TakeEvents().sounds, Not(Contains("word_wrong")));
        EXPECT_THAT(game().TakeLook().found, ElementsAre(look.targets[0]));
        // No card may stay remembered as the start of a drag, or the next round would begin with
        // it.
        EXPECT_EQ(LetterTrayLink::FirstEntry(), nullptr);
    }
}

TEST_F(Link, TheLineFollowsTheFingerAndSnapsToACardOfTheOtherColumn) {
    Open();
    const Look look = game().TakeLook();
    const Look::Card& left = CardOf(look, look.targets[0]);
    const Look::Card& right = CardOf(look, left.partner);
    const Node& line = *dynamic_cast<LetterTrayLink*>(LetterTray::Instance())->Line;
    // The middle of the line's right edge, taken through its transform, so that it follows both
    // the length and the tilt. It is computed afresh at every call.
    const auto lineEnd = [&line] { return line.ToWorld({line.LocalRect().max.x, line.LocalRect().Centre().y}); };

    game().Down(left.centre);
    // Screen positions grow downwards, so adding 60 puts the finger lower. In the world the same
    // line turns clockwise, which is a negative angle.
    const Vec2 below{(left.centre.x + right.centre.x) / 2, left.centre.y + 60};
    game().Move(below);
    game().Wait(0.05);
    ASSERT_TRUE(line.IsActive());
    EXPECT_LT(line.Rotation(), 0) << "the finger is below the card";
    EXPECT_LT(Distance(lineEnd(), engine().Pointer().WorldPosition()), 0.01f);

    game().Move(right.centre);
    game().Wait(0.05);
    // The finger rests on the card's centre, but the line must end at the card's eyelet. That
    // difference is what shows the snap.
    EXPECT_LT(Distance(lineEnd(), Panel().rightDic.at(right.word)->highlight->node().WorldPosition()), 0.01f);
    EXPECT_TRUE(Panel().rightDic.at(right.word)->frame->node().IsActive());
    game().Up(right.centre);
    EXPECT_FALSE(line.IsActive());

    // While the pair pulses, no card takes a press.
    PairCards(game(), look.targets[1]);
    // Only the pair joined by the finger counts. The same call is repeated once the pulse is over
    // and then succeeds, so it was the timing that blocked it and not the words.
    EXPECT_THAT(game().TakeLook().found, SizeIs(1));
    game().Wait(kSettle);
    PairCards(game(), look.targets[1]);
    EXPECT_THAT(game().TakeLook().found, SizeIs(2));
}

TEST_F(Link, LeavingDuringAShuffleOrAPulseLeavesTheBoardFree) {
    Open();
    const Look look = game().TakeLook();
    // Both movers act through the words or the toolbar and use no stored position, so the snapshot
    // stays good after the first round has shuffled the cards.
    const std::pair<const char*, std::function<void()>> movers[] = {
        {"a shuffle", [&] { game().Tap(toolbar::kShuffle); }},
        {"a pair's pulse", [&] { PairCards(game(), look.targets[0]); }}};
    for (const auto& [name, startMoving] : movers) {
        SCOPED_TRACE(name);
        startMoving();
        game().Wait(0.1);
        // Makes sure the scene is left in the middle of a movement. Otherwise the zero after
        // leaving would prove nothing.
        ASSERT_GT(GameController::io, 0);
        Leave();
        EXPECT_EQ(GameController::io, 0);
        Return();
    }
    EXPECT_EQ(Ropes(), 1u) << "the pair that was pulsing is joined on return";
    // A hint that works shows that the board takes input again after both interruptions.
    game().Tap(toolbar::kHint);
    game().Wait(kSettle);
    EXPECT_THAT(game().TakeLook().found, SizeIs(2));
}

TEST_F(Link, AStoredOrderThatDoesNotFitTheLevelIsDrawnAgain) {
    Open();
    const int pairs = static_cast<int>(game().TakeLook().targets.size());
    for (const char* stored : {"0;1;2;3;3;2;1;0;4", "0;0;1;1;2;2;3;3", "a;b", ""}) {
        SCOPED_TRACE(stored);
        // The text is written while the board is closed, so that opening the board is what reads
        // it.
        Leave();
        prefs().SetString(GameData::LinkOrderSaveKey(), stored);
        Return();

        EXPECT_TRUE(LinkOrder::Read(prefs().GetString(GameData::LinkOrderSaveKey()), pairs));
        // Left and right cards of one row share a height, so the set holds one entry per row: with
        // four pairs, eight cards must give four heights.
        std::set<float> rows;
        for (const Look::Card& card : game().TakeLook().cards) rows.insert(card.centre.y);
        EXPECT_THAT(rows, SizeIs(pairs)) << "every card has a row of its own in its column";
    }
}

TEST_F(Link, TheFirstLevelTeachesOnePairAtATime) {
    ReachHome(game());
    JumpToLevel(Mode::Link, 1);
    // The tutorial runs only while this key is missing, so it is removed before the board opens.
    prefs().DeleteKey(GuideViewController::FirstPlayLevel1());
    Return();
    Look look = game().TakeLook();
    ASSERT_EQ(look.guide, guide::kLinkMode);
    EXPECT_TRUE(look.Shows(u"Match words on the left to words on the right."));
    game().Back();
    game().Wait(kSettle);
    EXPECT_EQ(game().TakeLook().scene, "GameLink") << "the tutorial keeps the player on its level";
    // The first tap anywhere only moves on to the first pair.
    PairCards(game(), look.targets[0]);
    EXPECT_THAT(game().TakeLook().found, IsEmpty());

    const LinkModeGuide& guide = *GuideViewController::Instance()->GuideView()->Get<LinkModeGuide>();
    const Node& panel = *guide.panel;

    // A shuffle sends the hand after the pair's cards.
    const auto* cards = dynamic_cast<LetterGridLayoutLink*>(LetterGridLayout::Instance());
    const Vec2 before = cards->GetWordCard(0, true)->node().WorldPosition();
    // A shuffle may by chance leave the card in its row, so it is tried up to five times, and the
    // assertion after the loop stops the test if the card never moved.
    for (int tries = 0; tries < 5 && cards->GetWordCard(0, true)->node().WorldPosition() == before; ++tries) {
        game().Tap(toolbar::kShuffle);
        game().Wait(2 * kSettle);
    }
    ASSERT_NE(cards->GetWordCard(0, true)->node().WorldPosition(), before);
    for (const bool left : {true, false}) {
        const Node& marker = left ? *guide.leftGuide : *guide.rightGuide;
        EXPECT_LT((marker.WorldPosition() - cards->GetWordCard(0, left)->node().WorldPosition()).Length(), 0.01f);
    }
    look = game().TakeLook();
    for (size_t pair = 0; pair < LinkModeGuide::tipContent.size(); ++pair) {
        SCOPED_TRACE(pair);
        look = game().TakeLook();
        EXPECT_TRUE(look.Shows(LinkModeGuide::tipContent[pair]));
        // The next pair is tried too early, and the count must stay at the pairs already joined:
        // none in the first round, one in the second. The last pair has no next one to try.
        if (pair + 1 < look.targets.size()) {
            PairCards(game(), look.targets[pair + 1]);
            EXPECT_THAT(game().TakeLook().found, SizeIs(pair)) << "only the pair of the tip can be joined";
        }
        game().Down(CardOf(look, look.targets[pair]).centre);
        EXPECT_FALSE(panel.IsActive()) << "the finger is down";
        game().Up(CardOf(look, look.targets[pair]).centre);
        EXPECT_TRUE(panel.IsActive());

        PairCards(game(), look.targets[pair]);
        game().Wait(kSettle);
        EXPECT_THAT(game().TakeLook().found, SizeIs(pair + 1));
    }
    EXPECT_EQ(game().TakeLook().guide, std::nullopt);
    EXPECT_TRUE(prefs().HasKey(GuideViewController::FirstPlayLevel1()));
    // The tips cover every pair of this level, so joining the last one also wins it.
    game().WaitUntil([](const Look& seen) { return seen.scene == "GameComplete"; });
}

TEST_F(Link, TheTutorialPutsAnOpenDialogBehindItUntilItEnds) {
    ReachHome(game());
    JumpToLevel(Mode::Link, 1);
    prefs().DeleteKey(GuideViewController::FirstPlayLevel1());
    // The delay leaves a gap in which the settings can be opened: after one second the tutorial is
    // not there yet, and two seconds later it is.
    GuideViewController::Instance()->guideDelay = 2;
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::GameLink);
    game().Wait(1);
    ASSERT_EQ(game().TakeLook().guide, std::nullopt);
    game().Tap("UIViewController.OpenSettingPage");
    game().Wait(2);
    Look look = game().TakeLook();
    ASSERT_EQ(look.guide, guide::kLinkMode);
    ASSERT_THAT(look.popups, ElementsAre("SettingViewController"));
    const Node& dialog = *UIViewController::Instance()->PresendingViews().back();
    EXPECT_TRUE(dialog.IsHidden());

    // The first press is spent on closing the opening message and joins nothing, so the loop
    // starts again with the same word.
    PairCards(game(), look.targets[0]);
    for (const Text& left : look.targets) {
        PairCards(game(), left);
        game().Wait(kSettle);
    }
    EXPECT_EQ(game().TakeLook().guide, std::nullopt);
    EXPECT_FALSE(dialog.IsHidden()) << "it comes back";
}

}  // namespace
}  // namespace lexmoor
