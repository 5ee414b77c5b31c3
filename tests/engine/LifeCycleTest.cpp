/*
 * Checks the order in which components wake, start, stop and end, and what ends along with them.
 * Teller components write each callback into a story that the fixture owns, and a test compares
 * the lines in order. Told empties the story as it returns it, so an expectation covers what
 * happened since the previous one. Time passes in steps of a sixtieth of a second, which decides
 * the step in which delayed calls and routines fall due.
 */
#include <gmock/gmock.h>

#include "engine/ResetEachRun.h"
#include "support/EngineTest.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Story = std::vector<std::string>;

class Teller : public Component {
public:
    Teller(Story& story, std::string name) : story_(story), name_(std::move(name)) {}

    void Tell(const std::string& what) { story_.push_back(name_ + " " + what); }
    void Ring() { Tell("rings"); }

    Routine Inner() {
        Tell("enters");
        AWAIT(Wait::Seconds(0.5f));
        Tell("leaves");
    }
    // The string is taken by value, so the routine keeps its own copy across the waits after the
    // caller's temporary is gone.
    Routine Outer(std::string last) {
        AWAIT(Inner());
        AWAIT(Wait::EndOfFrame());
        Tell(last);
    }
    Routine StopsItself() {
        // Stopping takes hold at the next wait: the running step still finishes, and the line
        // after AWAIT is not reached.
        StopAllRoutines();
        Tell("finishes the step");
        AWAIT(Wait::NextFrame());
        Tell("goes on");
    }

private:
    void OnWake() override { Tell("wakes"); }
    void OnEnable() override { Tell("on"); }
    void OnStart() override { Tell("starts"); }
    void OnDisable() override { Tell("off"); }
    void OnDestroy() override { Tell("ends"); }

    Story& story_;
    std::string name_;
};

/// A base, so that the story outlives the engine that tells its end.
struct StoryHolder {
    Story story;
};

// StoryHolder is listed first, so it is constructed before EngineTest and destroyed after it.
class LifeCycleTest : public StoryHolder, public EngineTest {
protected:
    Story Told() { return std::exchange(story, {}); }

    Teller& Started(std::string name) {
        Teller& teller = scene().AddChild(name).Add<Teller>(story, name);
        Step();
        // Drops the lines about waking and starting, along with anything told earlier, so that a
        // test begins with an empty story.
        Told();
        return teller;
    }
};

TEST_F(LifeCycleTest, ATemplateWakesWholeAndInTreeOrder) {
    Node& node = scene().Instantiate([&](Node& root) {
        root.AddChild("child").Add<Teller>(story, "b");
        root.AddChild("asleep").SetActive(false).Add<Teller>(story, "c");
        root.Add<Teller>(story, "a");
        // Nothing wakes while the builder still runs, so a component can count on the whole tree
        // being there when it wakes.
        EXPECT_THAT(story, IsEmpty());
    });
    // Order follows the tree and not the calls: the root's component was added last but wakes
    // first. The inactive node's component stays silent.
    EXPECT_THAT(Told(), ElementsAre("a wakes", "a on", "b wakes", "b on"));

    node.Reactivate();
    Step(2);
    // Start waits for a step and comes once, even though the node was switched off and on before
    // it.
    EXPECT_THAT(Told(), ElementsAre("a off", "b off", "a on", "b on", "a starts", "b starts"));

    const Handle<Node> child = node.Find("child");
    child->Destroy();
    // The child is destroyed twice over, by itself and with its parent, yet must tell its end
    // once.
    node.Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_FALSE(child);
    EXPECT_THAT(Told(), ElementsAre("b off", "b ends", "a off", "a ends"));
}

TEST_F(LifeCycleTest, ARemovedComponentTakesAllThatBelongsToItAlong) {
    Teller& teller = Started("a");
    Node& node = teller.node();
    const Handle<Teller> handle = &teller;
    Event<> event;
    event.Add(&teller, &Teller::Ring);
    teller.CallLater("Ring", 0.1f, &Teller::Ring);
    teller.Animate().MoveTo(node, {100, 0}, 0.1f);
    // The routine runs at once up to its first wait, which is why "a enters" is told before the
    // removal.
    teller.StartRoutine(teller.Inner());

    // Removal acts immediately, without a step, and must take the listener, the delayed call, the
    // tween and the routine along.
    node.Remove(&teller);
    node.Add<Component>();  // Takes the freed slot.
    EXPECT_FALSE(handle);
    event();
    Wait(1);
    EXPECT_THAT(Told(), ElementsAre("a enters", "a off", "a ends"));
    EXPECT_EQ(node.Position(), Vec2());
}

TEST_F(LifeCycleTest, AnEventSurvivesListenersThatChangeIt) {
    Teller &a = Started("a"), &b = Started("b"), &c = Started("c");
    Event<int> event;
    // During round 1 this removes a listener that is still to come and adds another. The removed
    // one must be skipped in the same round, while the added one is first heard in round 2.
    event.Add(&a, [&](int round) {
        if (round > 1) return;
        event.Remove(&b);
        event.Add(&a, &Teller::Ring);
    });
    event.Add(&b, &Teller::Ring);
    event.AddWhileEnabled(&c, &Teller::Ring);

    event(1);
    EXPECT_THAT(Told(), ElementsAre("c rings"));
    // AddWhileEnabled ends with the first disabling; switching the node on again does not bring
    // the listener back.
    c.node().Reactivate();
    event(2);
    EXPECT_THAT(Told(), ElementsAre("c off", "c on", "a rings"));
}

TEST_F(LifeCycleTest, DelayedCallsKeepTimeWhileInactiveAndCancelByName) {
    Teller& teller = Started("a");
    teller.node().SetActive(false);
    Told();
    teller.CallLater("late", 0.5f, [&] { teller.Tell("late"); });
    teller.CallLater("early", 0.495f, [&] { teller.Tell("early"); });
    teller.CallLater("never", 0.1f, &Teller::Ring);
    teller.CancelCall("never");

    // 29 steps make about 0.483 seconds, so neither call is due. The next step reaches 0.5 and
    // makes both, in order of their times and not of their registration.
    Step(29);
    EXPECT_THAT(Told(), IsEmpty());
    Step();
    EXPECT_THAT(Told(), ElementsAre("a early", "a late"));

    engine().SetTimeScale(2);
    teller.CallRepeating("Ring", 1, 0.5f, &Teller::Ring);
    Wait(1);
    // At double speed one second covers two, with calls at 1, 1.5 and 2.
    EXPECT_EQ(Told().size(), 3);
}

TEST_F(LifeCycleTest, RoutinesNestAndStop) {
    Teller& teller = Started("a");
    const LifeId routine = teller.StartRoutine(teller.Outer("a string too long to be stored in place"));
    Step(29);
    EXPECT_THAT(Told(), ElementsAre("a enters"));
    Step();
    // The inner routine's end, the wait for the end of the frame and the last line all fall into
    // step 30.
    EXPECT_THAT(Told(), ElementsAre("a leaves", "a a string too long to be stored in place"));
    EXPECT_FALSE(routine.IsAlive());

    teller.StartRoutine(teller.StopsItself());
    teller.StartRoutine(teller.Outer("done"));
    // Disabling stops the routine for good, so neither "leaves" nor "done" follows after the node
    // is back on.
    teller.node().Reactivate();
    Wait(1);
    EXPECT_THAT(Told(), ElementsAre("a finishes the step", "a enters", "a off", "a on"));
}

TEST_F(LifeCycleTest, AHeldSceneWaitsAndKeptNodesSurviveIt) {
    Started("old");
    const Handle<Node> kept = &engine().KeptRoot().AddChild("kept");
    engine().RegisterScene("next", [&](Node& root) { root.Add<Teller>(story, "new"); });
    engine().LoadScene("next", Engine::Activation::Held);
    Step(3);
    EXPECT_THAT(Told(), IsEmpty());

    engine().AllowSceneActivation();
    Step();
    // The old scene ends completely before the new one wakes, all within one step.
    EXPECT_THAT(Told(), ElementsAre("old off", "old ends", "new wakes", "new on", "new starts"));
    EXPECT_EQ(engine().SceneName(), "next");
    EXPECT_TRUE(kept);
}

TEST_F(LifeCycleTest, StaticStateEndsWithTheRun) {
    static int counter = 7;
    // Remembers the value at its construction, so it must come after the counter is set to 7 and
    // before it becomes 99. Being static, it is still there when the run ends.
    static const ResetEachRun reset{counter};
    counter = 99;
    Restart();
    EXPECT_EQ(counter, 7);
}

}  // namespace
}  // namespace lexmoor
