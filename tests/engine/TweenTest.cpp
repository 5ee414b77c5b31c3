/*
 * Checks that tweens reach the right value at the right time and report their end once, alone and
 * in sequences. The fixture moves one node with linear motion, so expected positions can be worked
 * out by hand, and Note collects callbacks in the order they come. Ease and path functions are
 * tested directly, without an engine. The last test looks at which kinds of motion may delay a
 * frame.
 */
#include <gmock/gmock.h>

#include "engine/tween/Path.h"
#include "support/EngineTest.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Tween MoveX(float x, float seconds) { return animate.MoveXTo(node, x, seconds).SetEase(Ease::Linear); }
    Tween::Callback Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    void ExpectX(float x) { EXPECT_NEAR(node.Position().x, x, 0.01); }

    Node& node = scene().AddChild("node");
    Animator animate = scene().Add<Component>().Animate();
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // The loop counts on Linear being the last ease in the enumeration; one placed after it would
    // go untested.
    for (int id = 0; id <= static_cast<int>(Ease::Linear); ++id) {
        float last = 0;
        for (int step = 1; step <= 2000; ++step) {
            const float value = Evaluate(static_cast<Ease>(id), step / 2000.f);
            ASSERT_NEAR(value, last, 0.04) << "ease " << id << " at step " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
}

TEST(PathTest, IsWalkedAtAnEvenSpeed) {
    // The lengths are 1, 0 and 3, so halfway is 2 along: 1 to the right, then 1 up. The repeated
    // point makes a piece of no length, which must not upset the result.
    EXPECT_EQ(Path({{0, 0}, {1, 0}, {1, 0}, {1, 3}}).At(0.5f), Vec2(1, 1));
    EXPECT_EQ(Path({{2, 2}}).At(0.5f), Vec2(2, 2));
}

TEST_F(TweenTest, StartsFromWhereItsTargetIsWhenTheDelayEnds) {
    MoveX(200, 1).SetDelay(0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Wait(0.25f);
    // Moved during the delay, the node sets a new starting point of 100. Being inactive does not
    // hold the tween up.
    node.SetPosition({100, 0}).SetActive(false);
    Wait(0.75f);
    // One second has passed, half of it after the delay, so x is halfway from 100 to 200.
    ExpectX(150);
    Wait(0.5f);
    EXPECT_EQ(node.Position().x, 200);
    EXPECT_THAT(notes, ElementsAre("complete", "kill"));
}

TEST_F(TweenTest, EveryWayOfEndingReleasesOnce) {
    MoveX(100, 1).OnComplete(Note("complete")).OnKill(Note("completed"));
    // Completing jumps to the end value and makes both callbacks, while killing leaves the node
    // where it is and makes the kill callback alone.
    CompleteTweens(node);
    ExpectX(100);
    MoveX(0, 1).OnComplete(Note("complete")).OnKill(Note("killed"));
    KillTweens(node);
    MoveX(0, 1).OnComplete(Note("complete")).OnKill(Note("orphaned"));
    // The tween ends with its target and must still release what its callbacks hold.
    node.Destroy();
    Wait(2);
    EXPECT_THAT(notes, ElementsAre("complete", "completed", "killed", "orphaned"));
}

TEST_F(TweenTest, TurnsThatOverlapAddUp) {
    animate.RotateBy(node, 180, 0.5f);
    Wait(0.2f);
    // Each turn adds its own change instead of setting an angle, so starting 0.2 seconds into the
    // first one loses nothing: 180 + 180 = 360. The punch swings back and adds nothing in the end.
    animate.RotateBy(node, 180, 0.5f);
    animate.PunchRotation(node, 20, 0.4f);
    Wait(1);
    EXPECT_NEAR(node.Rotation(), 360, 0.01);
}

TEST_F(TweenTest, ASequenceLoopsFromItsStartAndRepeatsItsCallbacks) {
    // A round takes two seconds, since the joined scaling runs alongside the first move. At 1.5
    // seconds x is halfway from 100 to 300.
    animate.Sequence()
        .Append(MoveX(100, 1))
        .Join(animate.ScaleTo(node, 2, 0.5f))
        .AppendCallback(Note("turn"))
        .Append(MoveX(300, 1))
        .SetLoops(2)
        .OnComplete(Note("end"));
    Wait(1.5f);
    ExpectX(200);
    Wait(0.75f);
    // This is 0.25 seconds into the second round, a quarter of the way from 0 to 100, so the node
    // went back to its first start and not on from 300. The scale was reset as well.
    ExpectX(25);
    EXPECT_LT(node.Scale().x, 2);
    Wait(1.75f);
    ExpectX(300);
    EXPECT_THAT(notes, ElementsAre("turn", "turn", "end"));
}

TEST_F(TweenTest, AYoyoSequenceRunsItsStepsBackwards) {
    animate.Sequence().Append(MoveX(100, 1)).Append(MoveX(300, 1)).SetLoops(kForever, LoopType::Yoyo);
    // Going back, the steps keep their own speeds: 300 to 100 takes a second, and so does 100 to
    // 0, before it turns again.
    for (const float x : {50, 100, 200, 300, 200, 100, 50, 0, 50, 100, 200}) {
        Wait(0.5f);
        ExpectX(x);
    }
}

TEST_F(TweenTest, PausesSeeksAndFollowsItsOwnTimeScale) {
    const Tween tween = MoveX(100, 10);
    tween.Pause();
    // Seeking moves the node at once, even while the tween is paused, and the wait after it
    // changes nothing.
    tween.Seek(5);
    Wait(1);
    ExpectX(50);
    tween.Seek(2);
    tween.Play();
    SetTweenTimeScale(3);
    Wait(1);
    ExpectX(50);
    // Positions count the tween's own seconds: from 2, one second at three times the speed leads
    // to 5, which is x = 50 of 100 in ten seconds.
    EXPECT_NEAR(tween.Position(), 5, 0.001);
}

TEST_F(TweenTest, AStepMayKillItsSequence) {
    const Tween sequence = animate.Sequence().OnComplete(Note("end"));
    sequence.Append(MoveX(100, 1).OnUpdate([&] {
        // Steps advance x by about 1.67, so 48.33 is still too low and 50 is the first value to
        // pass. Killing from inside the update must stop the motion there and leave out the
        // completion callback.
        if (node.Position().x > 49) sequence.Kill();
    }));
    Wait(2);
    ExpectX(50);
    EXPECT_TRUE(notes.empty());
}

// What moves by itself for ever may wait a frame; anything else that changes is drawn at once.
TEST_F(TweenTest, OnlyEndlessOrAmbientMotionMayWaitAFrame) {
    Node& scenery = scene().AddChild("scenery").SetAmbient(true);
    Node& cloud = scenery.AddChild("cloud");
    const auto afterAFrame = [&](const std::function<void()>& change) {
        // Painting clears earlier requests, so the result reflects this change and the tweens
        // still running from earlier calls.
        engine().Paint();
        change();
        Step();
        return std::pair(engine().NeedsDrawing(), engine().OnlyAmbientChanged());
    };
    EXPECT_EQ(afterAFrame([&] { MoveX(100, 1).SetLoops(kForever, LoopType::Yoyo); }), std::pair(true, true));
    // The cloud is ambient through its parent, though it was not marked itself.
    EXPECT_EQ(afterAFrame([&] { cloud.SetPosition({3, 0}); }), std::pair(true, true));
    // A move with an end counts as a real change, even beside the endless one on the same node.
    EXPECT_EQ(afterAFrame([&] { animate.MoveYTo(node, 50, 1); }), std::pair(true, false));
    // Nothing shows now: both tweens move a node that is out of the tree.
    EXPECT_EQ(afterAFrame([&] { node.SetActive(false); }), std::pair(false, false));
}

}  // namespace
}  // namespace lexmoor
