/*
 * Checks which object hears a touch and what it hears, by feeding taps, swipes, keys and single
 * pointer motions to the engine. Buttons and colliders get callbacks from Note, which append a
 * word to a shared list, and Heard returns that list and empties it. Touches are given in pixels
 * of a 540 by 960 window with y downwards, while nodes are placed in canvas units, two to a pixel.
 */
#include <gmock/gmock.h>

#include "engine/Collider.h"
#include "engine/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/TextField.h"
#include "support/EngineTest.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{270, 480};

class TouchTest : public EngineTest {
protected:
    auto Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    Node& Square(Node& parent, Vec2 position = {}) {
        return parent.AddChild("square").Place(anchor::kCentre, position, {200, 200});
    }
    Button& AddButton(Node& node, const std::string& name) {
        Button& button = node.Add<Button>();
        return button.Bind(name, &button, Note(name));
    }

    std::vector<std::string> heard;
};

TEST_F(TouchTest, TheFrontmostAreaTakesTheTap) {
    Button& back = AddButton(Square(scene()), "back");
    Button& front = AddButton(Square(scene()), "front");
    Tap(kMiddle);
    // Both squares cover the same spot and the later sibling is in front. A canvas with order 12
    // lifts the earlier one above it.
    Canvas& lift = back.node().Add<Canvas>(12);
    Tap(kMiddle);
    EXPECT_THAT(Heard(), ElementsAre("front", "back"));
    // A button that is fully covered is not listed as visible.
    ASSERT_EQ(engine().VisibleButtons().size(), 1);
    EXPECT_EQ(engine().VisibleButtons()[0].button, &back);

    back.node().Remove(&lift);
    // A disabled button still takes the touch, so the one behind it hears nothing.
    front.SetInteractable(false);
    Tap(kMiddle);
    EXPECT_THAT(Heard(), IsEmpty());

    // At zero opacity the front square lets touches through. The swipe starts on the back button
    // but ends away from it and must not count as a click, so "back" is heard once, from the tap.
    front.node().Add<CanvasGroup>(0.f);
    Swipe({kMiddle, {10, 10}});
    Tap(kMiddle);
    EXPECT_THAT(Heard(), ElementsAre("back"));
}

TEST_F(TouchTest, CollidersHearEveryMotionOfAFrame) {
    for (const int index : {0, 1, 2}) {
        Collider& collider = Square(scene(), {index * 200, 0}).Add<Collider>();
        // The radius of 100 is 50 pixels, and the centres lie 100 pixels apart, so the circles
        // just touch.
        collider.SetRadius(100);
        collider.onPress.Add(&collider, Note("press " + std::to_string(index)));
        collider.onEnter.Add(&collider, Note("enter " + std::to_string(index)));
        collider.onRelease.Add(&collider, Note("release " + std::to_string(index)));
    }
    PointerInput& pointer = engine().Pointer();
    // Moving over a collider without pressing is not heard as entering it.
    pointer.Move(kMiddle + Vec2{100, 0});
    pointer.Down(kMiddle);
    // The last centre is at 200, so this point is (-45, 45) from it: within 50 both ways, but
    // about 64 away.
    pointer.Move(kMiddle + Vec2{155, 45});  // Inside the last square, but outside its circle.
    pointer.Move(kMiddle + Vec2{100, 0});
    pointer.Move(kMiddle + Vec2{200, 0});
    // Pausing ends the press, and the release goes to the collider that was pressed, not to the
    // one under the finger. No step has run, so all these motions belong to one frame.
    engine().SetPaused(true);
    EXPECT_THAT(Heard(), ElementsAre("press 0", "enter 1", "enter 2", "release 0"));
}

TEST_F(TouchTest, ATextFieldTakesKeysOnlyWhileItIsChosen) {
    Node& node = Square(scene());
    TextField& field = node.Add<TextField>(node.Add<Label>(), u"Level");
    engine().Type("9");
    Tap(kMiddle);
    // The backspace takes the 2 away again, which leaves "1ß". The tap in the corner that follows
    // gives up the field.
    engine().Type("12\bß");
    Tap({5, 5});
    engine().Type("9");
    EXPECT_EQ(field.GetText(), u"1ß");
}

struct NumberedRow : Component, ListRow {
    void ScrollCellIndex(int row) override { index = row; }
    // Minus one marks a row that has not yet been given its place in the list.
    int index = -1;
};

TEST_F(TouchTest, AListScrollsWithoutClickingAndRecyclesItsRows) {
    Node& view = scene().AddChild("list").Stretch();
    RecyclingList& list = view.Add<RecyclingList>(
        view.AddChild("content"),
        [this](Node& row) {
            AddButton(row.SetSize({1080, 400}), "row").node().Add<NumberedRow>();
        },
        400.f);
    list.SetTotalCount(100);
    list.RefillCells();

    // The finger travels 300 pixels, or 600 units, which is the least the list must have moved. It
    // then glides on by more than a row.
    Swipe({{270, 900}, {270, 800}, {270, 700}, {270, 600}});
    const float released = list.Offset();
    EXPECT_GE(released, 600);
    Wait(4);
    EXPECT_GT(list.Offset(), released + 400);
    // The swipe began on a row's button, but once it scrolls the list it must not click.
    EXPECT_THAT(Heard(), IsEmpty());

    list.SetFraction(1);
    // Pulls past the end, from where the list has to return by itself to the last valid offset.
    Swipe({{270, 900}, {270, 700}, {270, 300}});
    Wait(2);
    // All the rows take 100 * 400 units, less the 1920 that show at once.
    EXPECT_NEAR(list.Offset(), 100 * 400 - 1920, 0.1);
    EXPECT_LE(list.Content().ChildCount(), 6);
    for (const Node* row : list.Content().Children()) {
        if (!row->IsHidden()) {
            // The last row is 200 pixels high and ends at the bottom, so its centre is at 960 -
            // 100 = 860, with each row before it 200 higher. Hidden rows are spares without a
            // meaningful position.
            EXPECT_NEAR(PixelOf(*row).y, 860 - (99 - row->Get<NumberedRow>()->index) * 200, 0.1);
        }
    }
    engine().Paint();
    Step(5);
    // A list at rest must stop asking for frames, or the screen would be redrawn without end.
    EXPECT_FALSE(engine().NeedsDrawing());

    engine().Pointer().Wheel(kMiddle, {0, 1});
    EXPECT_LT(list.Fraction(), 1);
}

}  // namespace
}  // namespace lexmoor
