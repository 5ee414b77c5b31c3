/*
 * Checks the interface kit piece by piece: curves, key-frame animations, pager, table, popups,
 * screen ratios, letter spacing and buttons. Most tests build a few nodes in the empty scene, run
 * frames with Step, Wait or Swipe, and look at the resulting positions, alphas and active states.
 * Since the clock moves with the frames, the waits bracket each duration from both sides. The
 * curve test needs no engine, and the screen ratio test starts its own for each screen size.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "shell/uikit/GUIBezierPathTool.h"
#include "shell/uikit/GUITableView.h"
#include "shell/uikit/GUIView.h"
#include "shell/uikit/ScreenFit.h"
#include "shell/uikit/ScrollViews.h"
#include "shell/uikit/SequenceAnimations.h"
#include "shell/uikit/TextSpacing.h"
#include "shell/uikit/UIViewButton.h"
#include "support/EngineTest.h"

namespace lexmoor {
namespace {

using UiKitTest = EngineTest;

TEST(BezierPathTest, PassesThroughItsAnchorsWithoutTheFirst) {
    // Two samples for each of the two segments make four. Each segment's second sample is its end
    // anchor, (2, 2) and then (6, 0), and the starting anchor (0, 0) is left out.
    const std::vector<Vec2> expected{{0.5641, 1}, {2, 2}, {4.6891, 1}, {6, 0}};
    const std::vector<Vec2> samples = GUIBezierPathTool::bezierPathForPoints({{0, 0}, {2, 2}, {6, 0}}, 2);
    ASSERT_EQ(samples.size(), expected.size());
    for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(Distance(samples[i], expected[i]), 0, 1e-3) << i;

    // Anchors that coincide have no distance between them. A division by it would give NaN, which
    // equals nothing and would fail here.
    EXPECT_EQ(GUIBezierPathTool::bezierPathForPoints({{1, 1}, {1, 1}, {1, 1}}, 2).front(), Vec2(1, 1));
}

TEST_F(UiKitTest, KeyFramesRestartAtEachEnableAndLeaveTheirTargetAtRest) {
    Node& target = scene().AddChild("target");
    CanvasGroup& group = target.Add<CanvasGroup>();
    // The animations sit on the trigger but act on another node, so switching the trigger off ends
    // them without hiding the target.
    Node& trigger = scene().Instantiate([&](Node& node) {
        auto& bob = node.Add<GUIGameObjectAnchorMoveSequenceAnimation>();
        bob.self = &target;
        bob.allSequence = {{{0, 100}, 1}};
        bob.PlayOnEnable = bob.isLoop = bob.setToCompletePosition = true;
        auto& fade = node.Add<GUIGameObjectFadeSequenceAnimation>();
        fade.self = &group;
        fade.allSequence = {{1, 0.25f}};
        fade.PlayOnEnable = fade.startFromZero = true;
    });
    // The second round proves the restart: alpha ended the first at 1 and must be low again two
    // frames after the trigger returns.
    for (int round = 0; round < 2; ++round) {
        Step(2);
        EXPECT_LT(group.Alpha(), 0.5f);
        Wait(1.5f);
        EXPECT_GT(target.Position().y, 0);
        EXPECT_EQ(group.Alpha(), 1);
        trigger.SetActive(false);
        // A loop that went on after the trigger was switched off would move the target during this
        // second, and it could not rest at exactly zero.
        Wait(1);
        EXPECT_EQ(target.Position(), Vec2());
        trigger.SetActive(true);
    }
}

TEST_F(UiKitTest, ThePagerSnapsAndStaysWithinItsPages) {
    Node& view = scene().AddChild("pager").SetSize({400, 400});
    // With anchor and pivot both at the left, x is 0 on the first page and -400 on the second.
    Node& pages = view.AddChild("pages").SetAnchor(anchor::kLeft).SetPivot(anchor::kLeft);
    pages.Add<GridLayout>(Vec2{400, 400}, Vec2{}, 99).fitWidth = true;
    for (int i = 0; i < 2; ++i) pages.AddChild("page");
    UIScrollView& pager = view.Add<UIScrollView>(pages);

    // Each drag starts from where the one before came to rest. Dragging by -80 falls back to the
    // first page, -150 reaches the second, -260 finds no third, and of the two drags by 260 the
    // first returns to page one and the other stays there.
    for (const auto& [dragged, restsAt] : {std::pair{-80, 0}, {-150, -400}, {-260, -400}, {260, 0}, {260, 0}}) {
        Swipe({{270, 480}, {270 + dragged, 480}});
        Wait(1);
        EXPECT_NEAR(pager.Content().Position().x, restsAt, 0.1) << "after " << dragged;
    }
}

TEST_F(UiKitTest, TheTableCoversItsViewAfterAnyJump) {
    struct Rows : UITableViewDataSource, UITableViewDelegate {
        int numbersOfRowCount() const override { return 8; }
        int numbersOfOverBoundRowCount() const override { return 2; }
        int numbersOfTotalRowCount() const override { return 43; }
        float rowHeight() const override { return 452; }
        void onReuseCell(Node&, int) override {}
        // The name tells which index a cell was last set up for, so the lookup below finds a row
        // only if its cell was really given that index.
        void onSetupCell(Node& row, int index) override { row.SetName(std::to_string(index)); }
    } rows;
    Node& view = scene().Instantiate([&](Node& node) {
        GUITableView& table = node.Stretch().Add<GUITableView>();
        table.scrollingRect = &node.Add<ScrollView>(node.AddChild("content"), Axis::Vertical);
        table.dataSource = &rows;
        table.tableViewDelegate = &rows;
        table.rowTemplate = [](Node&) {};
    });
    Step();
    // The jumps go down, near the end and back up. From 38 the five rows checked are 38 to 42, the
    // last of the 43.
    for (const int top : {20, 38, 3, 0}) {
        // No frame runs between the jump and the lookup, so the table has to rearrange its cells
        // within this call.
        view.Get<ScrollView>()->SetOffset(top * 452.f);
        for (int row = top; row < top + 5; ++row) EXPECT_TRUE(view.Find("content/" + std::to_string(row))) << row;
    }
}

TEST_F(UiKitTest, ARegisteredViewIsShownAgainUntilItIsDestroyed) {
    scene().AddChild("Guide").AddChild("Canvas");
    engine().RegisterTemplate("Views/Tip", [](Node&) {});
    const GUIView::Presentation growing{
        .localScale = {2, 2}, .type = GUIView::presentType::animation, .duration = 0.3f};
    const auto present = [&] {
        return GUIView::PresentPopoverViewFormPath("Guide/Canvas", "Views/Tip", growing, true);
    };

    const Handle<Node> view = present();
    GUIView::ScaleViewToZero(view, 0, GUIView::Afterwards::Deactivate);
    // The hidden view comes back as the same node, not as a second copy.
    EXPECT_EQ(present(), view);
    Wait(0.5f);
    // The earlier Deactivate must not strike again once the view is presented, and the growth must
    // end at the scale asked for rather than at the zero it was left with.
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->Scale(), Vec2(2, 2));

    GUIView::ScaleViewToZero(view, 0.1f, GUIView::Afterwards::Destroy);
    Wait(0.2f);
    EXPECT_FALSE(GUIView::ContainView("Views/Tip"));
    // A parent path that leads nowhere yields null instead of a view.
    EXPECT_EQ(GUIView::PresentPopoverViewFormPath("Nowhere", "Views/Tip", growing), nullptr);
}

// A phone of 9:16, a taller one and a 3:4 tablet, in their own pixels.
TEST(ScreenFitTest, WideScreensShrinkTheDesignAndMasksFollowTheLongerSide) {
    struct Case {
        Vec2 screen;
        float ratio, realRatio, maskHeight;
    };
    // The real ratio compares height to width with that of 1920 to 1080: 2340 / 1080 over 1920 /
    // 1080 is 1.21875, and the tablet gives 0.75. The plain ratio is the same but stops at 1. The
    // mask of 100 grows by 2340 / 1920 to 121.875 on the tall phone and shrinks by 1080 / 1536 to
    // 70.3125 on the tablet.
    const Case cases[] = {
        {{1080, 1920}, 1, 1, 100}, {{1080, 2340}, 1, 1.21875f, 121.875f}, {{1536, 2048}, 0.75f, 0.75f, 70.3125f}};
    for (const auto& [screen, ratio, realRatio, maskHeight] : cases) {
        // The engine uses the services of this platform, so the platform is declared first and
        // destroyed last.
        TestPlatform device(screen);
        Engine running(device.services);
        EXPECT_FLOAT_EQ(ScaleControl::currentRatio(), ratio) << screen.y;
        EXPECT_FLOAT_EQ(ScaleControl::currentRatioReal(), realRatio) << screen.y;

        Node& masks = running.SceneRoot().AddChild("Masks");
        Node& mask1 = masks.AddChild("Mask1").SetSizeDelta({1080, 100});
        Node& mask2 = masks.AddChild("Mask2").SetPosition({30, 0});
        auto& scale = masks.Add<MaskScale>();
        scale.mask1 = &mask1;
        scale.mask2 = &mask2;
        running.Step(1.f / 60);
        EXPECT_FLOAT_EQ(mask1.SizeDelta().y, maskHeight) << screen.y;
        // The second mask keeps its x of 30 and takes the first one's new height as its y.
        EXPECT_EQ(mask2.Position(), Vec2(30, maskHeight)) << screen.y;
    }
}

TEST_F(UiKitTest, SpacedLettersKeepTheirCentre) {
    Node& word = scene().AddChild("Word").SetSize({600, 100});
    const Label& label = word.Add<Label>(u"MOW", 60.f);
    const auto centres = [&] {
        std::vector<float> xs;
        for (int i = 0; i < 3; ++i) xs.push_back(label.CharacterRect(i).Centre().x);
        return xs;
    };
    // Taken before the spacing is added, since only the differences from these centres are
    // compared.
    const std::vector<float> plain = centres();

    auto& spacing = word.Add<TextSpacing>(10.f);
    // Index minus one gives the expected shifts of -10, 0 and 10. An outer cell that widens by 5
    // on one side has its centre 2.5 off, which is the tolerance below.
    const std::vector<float> spread = centres();
    // The letters move by 10 apart, but the outer ones take only half of it into their cells.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(spread[i] - plain[i], 10.f * (i - 1), 2.5f) << i;

    // Switching the spacing off must bring back the very same floats, as this comparison has no
    // tolerance.
    spacing.SetEnabled(false);
    EXPECT_EQ(centres(), plain);
}

TEST_F(UiKitTest, OnlyAHeldPressShowsThePressedLook) {
    Node& node = scene().AddChild("Button");
    Image& pressed = node.AddChild("Pressed").Add<Image>(kWhite, 0.f);
    pressed.SetEnabled(false);
    auto& button = node.Add<UIViewButton>();
    button.pointerDownImage = &pressed;
    Step();

    button.PointerDown();
    Wait(0.2f);
    button.PointerUp();
    // The wait runs past the moment at which a held press would show its look, so a delay that the
    // release failed to cancel would be caught.
    Wait(0.5f);
    EXPECT_FALSE(pressed.IsEnabled());

    button.PointerDown();
    Wait(0.4f);
    EXPECT_TRUE(pressed.IsEnabled());
    button.PointerUp();
    EXPECT_FALSE(pressed.IsEnabled());

    // Without the delay the look must appear inside PointerDown itself, as no frame runs before
    // the check.
    button.DelayShowPointerDownImage = false;
    button.PointerDown();
    EXPECT_TRUE(pressed.IsEnabled());

    button.PointerClick();
    // A click makes the button swell and return: near 1.25 after 0.3 s and exactly 1 again after
    // 0.6 s.
    Wait(0.3f);
    EXPECT_NEAR(node.Scale().x, 1.25f, 0.02f);
    Wait(0.3f);
    EXPECT_EQ(node.Scale(), Vec2(1, 1));
}

TEST_F(UiKitTest, AShadowedPopupGoesOnlyOnceItsShadowHasFaded) {
    Node& popup = scene().Instantiate([](Node& node) {
        auto& shadow = node.Add<GUIShadowViewController>();
        shadow.BackgroundShadow = &node.AddChild("Shadow").Add<Image>(kBlack.WithAlpha(0), 0.f);
        // Both animation nodes start inactive, so finding one active later shows that the
        // controller switched it on.
        shadow.settingViewAppearAnimationObject = &node.AddChild("Appear").SetActive(false);
        shadow.settingViewDisppearAnimationObject = &node.AddChild("Disappear").SetActive(false);
    });
    auto& shadow = *popup.Get<GUIShadowViewController>();
    Wait(0.6f);
    EXPECT_NEAR(shadow.BackgroundShadow->GetColor().a, 0.8f, 1e-3f);
    EXPECT_TRUE(shadow.settingViewAppearAnimationObject->IsActive());

    // Closing swaps the two animation nodes at once, but the popup itself must outlive the fade:
    // still active after 0.4 s, gone by 0.6 s.
    shadow.CloseView();
    EXPECT_TRUE(shadow.settingViewDisppearAnimationObject->IsActive());
    EXPECT_FALSE(shadow.settingViewAppearAnimationObject->IsActive());
    Wait(0.4f);
    EXPECT_TRUE(popup.IsActive());
    Wait(0.2f);
    EXPECT_FALSE(popup.IsActive());
}

}  // namespace
}  // namespace lexmoor
