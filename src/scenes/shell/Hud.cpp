/*
 * Builds the top bar and the toolbar under the HUD controller's node. HudBuilder gives a slot a
 * holder node with a face inside it, and registers with the slot's UIViewAnimatableButton the
 * trigger nodes for entering and leaving. The holder is what slides and the face is what scales,
 * so both movements can run together. Taps are bound to methods of UIViewController, which also
 * receives handles to the parts it needs later. A slot has to be added before anything else can
 * refer to it.
 */
#include "scenes/kit/Pieces.h"
#include "scenes/shell/ShellScreens.h"
#include "screens/dictionary/DictionaryActive.h"
#include "shell/hud/Counters.h"
#include "shell/hud/ModeBtnPos.h"
#include "shell/hud/PriceBadges.h"
#include "shell/hud/UIViewAnimatableButton.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

using namespace hud;

// The top bar, from the screen's corners.
constexpr float kBarY = -90;
constexpr Vec2 kIconSize{100, 100};
constexpr float kFirstIconX = 80;
constexpr float kSecondIconX = 212;
constexpr Vec2 kCounterSize{260, 100};
constexpr float kCounterX = 160;

// The toolbar, from the middle of the screen's lower edge.
constexpr Vec2 kToolSize{140, 140};
// Columns run from -2 to 2, so the outer tools stand at x -420 and 420, and neighbouring discs of
// 140 have 70 between them.
constexpr float kToolPitch = 210;
constexpr float kLowestToolY = 120;
// The hint's place; the shuffle takes its mirror image, with x negated.
constexpr Vec2 kBesideWheel{450, 720};

constexpr float kSlideSeconds = 0.35f;
/// Buttons wait for the last screen's to go.
constexpr float kEnterDelaySeconds = 0.15f;

/// A column counts from the middle. A tall screen has room to lift the row towards the board.
Vec2 ToolPosition(int column) {
    // A canvas 300 units taller than the design lifts the row by 90, from y 120 to 210.
    const float spareHeight = engine().CanvasSize().y - Screen::kDesignSize.y;
    return {column * kToolPitch, kLowestToolY + spareHeight * 0.3f};
}

/// A dark capsule across the edge of a tool's disc, with a label in it.
Label& AddTag(Node& tool, const kit::Spot& spot, Color color, std::string_view icon = {}) {
    Node& tag = kit::Shape(tool, spot, color).node();
    const float height = spot.size.y;
    // Sizes follow the tag's height. At 50 the icon is 40 across and the label's first inset is 45
    // to keep clear of it; without an icon the inset is 8.
    if (!icon.empty()) kit::Sprite(tag, icon, {{height / 2, 0}, Vec2{height, height} * 0.8f, anchor::kLeft});
    Label& label = kit::InkText(tag, {}, 34, kWhite);
    label.node().Stretch({icon.empty() ? 8 : height * 0.9f, 0, 8, 0});
    return label;
}

// Badge can be any component with these four handles. Both tags are centred on the same spot, so
// they overlap if both are on. The label's parent is the whole capsule, which is why PriceGo and
// FreeGo take that and not the text alone.
template <class Badge>
Badge& AddPriceBadge(Node& tool) {
    constexpr kit::Spot kPriceSpot{{0, -8}, {132, 50}, anchor::kBottom};
    auto& badge = tool.Add<Badge>();
    badge.priceText = &AddTag(tool, kPriceSpot, skin::kInk, "coin");
    badge.PriceGo = badge.priceText->node().Parent();
    badge.FreeText = &AddTag(tool, {kPriceSpot.position, {104, 50}, anchor::kBottom}, Color::Hex(0x1b8430));
    badge.FreeGo = badge.FreeText->node().Parent();
    return badge;
}

Label& AddCounter(Node& face, std::string_view icon) {
    Node& pill = kit::Sprite(face, "hud_pill", {{}, kCounterSize}).node();
    kit::Sprite(face, icon, {{50, 0}, {78, 78}, anchor::kLeft});
    Label& label = kit::InkText(pill, {}, 48, kWhite);
    label.node().Stretch({92, 10, 20, 10});
    return label;
}

// Lives only while BuildHud runs. What it builds must not refer back to it, so the animation
// lambdas copy handles and values, and the taps are bound to the controller.
class HudBuilder {
public:
    explicit HudBuilder(UIViewController& hud)
        : hud_(hud),
          animations_(hud.node().AddChild("Animations")),
          top_(kit::Sheet(hud.node(), "Top")),
          bottom_(kit::Sheet(hud.node(), "Bottom")) {}

    void Build() {
        hud_.node().Add<Canvas>(layer::kHud);
        hud_.BottomViewRect = &bottom_;
        // Holds an empty face, so that this slot too has a button to look up and animate.
        AddSlot(kEmpty, top_, {});
        BuildSettingsAndBack();
        BuildCoins();
        BuildResults();
        BuildShuffle();
        BuildFan();
        BuildHint();
        BuildBonus();
        BuildFreeCoins();
    }

private:
    // Dereferences the slot's entry, so AddSlot must have filled it.
    UIViewAnimatableButton& SlotOf(Slot slot) { return *hud_.ButtonAnimationController[slot]; }

    /// Answers the slot's face, which is out of sight until the slot enters.
    Node& AddSlot(Slot slot, Node& parent, const kit::Spot& spot) {
        Node& holder = kit::Box(parent, Format("Button{0}", static_cast<int>(slot)), spot);
        // Stored before PopWith is called, because that reaches the button through SlotOf.
        hud_.ButtonAnimationController[slot] = &holder.Add<UIViewAnimatableButton>();
        return PopWith(slot, kit::Sheet(holder, "Face"));
    }

    /// The triggers lie apart from the buttons, and so play also while a tool is not yet earned.
    Node& PopWith(Slot slot, Node& face) {
        // Can be called again for a slot that already has a face. BuildResults does so, and the
        // dictionary then pops together with the results counter.
        AddAnimations(slot, kit::PopInTrigger(animations_, face, kEnterDelaySeconds),
                      kit::PopOutTrigger(animations_, face));
        return face.SetScale(0);
    }

    // Appends and doesn't replace, so one slot can drive several movements: a moving tool has its
    // pop and its slide, and the back slot also shifts the settings button.
    void AddAnimations(Slot slot, Node& enter, Node& leave) {
        SlotOf(slot).EnterAnimationControlObject.emplace_back(&enter);
        SlotOf(slot).EvacuateAnimationControlObject.emplace_back(&leave);
    }

    Node& Slide(Node& target, Vec2 to, float delay = 0) {
        // Only the end point and the delay are fixed here; the movement itself is made when the
        // trigger plays. The target is held by a handle because that is long after this call.
        return kit::AnimationTrigger(
            animations_, "Slide", [target = Handle(&target), to, delay](const Animator& animate) {
                return animate.MoveTo(*target, to, kSlideSeconds).SetEase(Ease::OutCubic).SetDelay(delay);
            });
    }

    /// A tool comes in from the nearest edge of the screen, and leaves by it.
    ModeBtnPos::Place PlaceAt(Slot slot, Vec2 position, Vec2 outwards) {
        Node& holder = SlotOf(slot).node();
        const auto arrive = [holder = Handle(&holder), position, outwards](const Animator& animate) {
            // Stops a leaving slide that is still running, which would otherwise pull the holder
            // outwards while it comes in. The holder then jumps to its starting point: for a place
            // at y 120 with outwards {0, -80}, that is y 40.
            KillTweens(*holder);
            holder->SetPosition(position + outwards);
            return animate.MoveTo(*holder, position, kSlideSeconds).SetDelay(kEnterDelaySeconds);
        };
        return {anchor::kBottom, position, &kit::AnimationTrigger(animations_, "Arrive", arrive),
                &Slide(holder, position + outwards)};
    }

    // Prepares an arrival and a departure for each of the three layouts. The columns are those of
    // ToolPosition, while besideWheel is a full position.
    Node& AddMovingTool(Slot slot, int gridColumn, int linkColumn, Vec2 besideWheel) {
        constexpr float kTravel = 80;
        Node& face = AddSlot(slot, bottom_, {{}, kToolSize});
        auto& places = SlotOf(slot).node().Add<ModeBtnPos>();
        places.underGrid = PlaceAt(slot, ToolPosition(gridColumn), {0, -kTravel});
        places.underCards = PlaceAt(slot, ToolPosition(linkColumn), {0, -kTravel});
        // The sign of x picks the side: the shuffle at -450 starts from -530, and the hint at 450
        // from 530.
        places.besideWheel = PlaceAt(slot, besideWheel, {std::copysign(kTravel, besideWheel.x), 0});
        // The slot begins with the pair for the grid, next to the pop that AddSlot has registered.
        AddAnimations(slot, *places.underGrid.enter, *places.underGrid.leave);
        return face;
    }

    Button& AddTool(Node& face, std::string_view sprite, std::string_view handler, void (UIViewController::*tap)()) {
        return Bind(kit::DiscButton(face, sprite, {{}, kToolSize}), handler, tap);
    }

    // The name and the method are passed separately, so a renamed method needs its string changed
    // by hand.
    Button& Bind(Button& button, std::string_view handler, void (UIViewController::*tap)()) {
        return button.Bind(Format("UIViewController.{0}", handler), &hud_, tap);
    }

    void BuildSettingsAndBack() {
        const kit::Spot corner{{kFirstIconX, kBarY}, kIconSize, anchor::kTopLeft};
        Bind(kit::IconButton(AddSlot(kSettings, top_, corner), "icon_settings", {{}, kIconSize}), "OpenSettingPage",
             &UIViewController::OpenSettingPage);
        Bind(kit::IconButton(AddSlot(kBack, top_, corner), "icon_back", {{}, kIconSize}), "GoBack",
             &UIViewController::GoBack);

        // The corner is the back button's whenever there is one.
        Node& settings = SlotOf(kSettings).node();
        // Entering the back slot moves the settings holder from x 80 to 212. Leaving it brings the
        // holder home after 0.15 seconds, when the back button has begun to shrink.
        AddAnimations(kBack, Slide(settings, {kSecondIconX, kBarY}),
                      Slide(settings, corner.position, kEnterDelaySeconds));
    }

    void BuildCoins() {
        Node& face = AddSlot(kCoins, top_, {{-kCounterX, kBarY}, kCounterSize, anchor::kTopRight});
        Node& widget = kit::Sheet(face, "Coins");
        AddCounter(widget, "coin").node().Add<PlayerCoinText>();
        // The icon is found by its sprite's name, so the two strings must agree. The calendar's
        // reward coins fly to this node.
        hud_.coinTarget = widget.Find("coin");
    }

    void BuildResults() {
        Node& face = AddSlot(kResults, top_, {{kCounterX, kBarY}, kCounterSize, anchor::kTopLeft});
        AddCounter(face, "sun_small").node().Add<BrilliancePointText>();

        // Lies directly in the bottom sheet, not in the slot's holder, which is in the top bar.
        // Column 2 is also the hint's under the grid and the cards, so the two would overlap if
        // both were in.
        Node& dictionary = kit::Box(bottom_, "Dictionary", {ToolPosition(2), kToolSize, anchor::kBottom});
        AddTool(PopWith(kResults, dictionary), "tool_dictionary", "OpenDictionary", &UIViewController::OpenDictionary)
            .node()
            .Add<DictionaryActive>();
    }

    void BuildShuffle() {
        Node& face = AddMovingTool(kShuffle, 0, 1, {-kBesideWheel.x, kBesideWheel.y});
        AddTool(face, "tool_shuffle", "ShuffleWord", &UIViewController::ShuffleWord);
    }

    void BuildFan() {
        // The place is column 1 in all three layouts; beside the wheel only the direction changes,
        // as the fan then comes from the right and not from below.
        Node& face = AddMovingTool(kFan, 1, 1, ToolPosition(1));
        hud_.FanBtn = &AddTool(face, "tool_fan", "TakeTheFan", &UIViewController::TakeTheFan);
        AddPriceBadge<FanPriceObject>(hud_.FanBtn->node());
    }

    void BuildHint() {
        Node& face = AddMovingTool(kHint, 2, 2, kBesideWheel);
        hud_.HintBtn = &AddTool(face, "tool_hint", "TakeTheHint", &UIViewController::TakeTheHint);
        auto& badge = AddPriceBadge<HintPriceObject>(hud_.HintBtn->node());
        // The badge is on the button's own node, so this tag crosses the top of the same disc
        // whose price tags cross the bottom.
        badge.coundDownText = &AddTag(badge.node(), {{0, 4}, {124, 48}, anchor::kTop}, Color::Hex(0xd0244c));
        badge.coundDownObject = badge.coundDownText->node().Parent();
    }

    /// It keeps its place in every mode, because it stays on through the level-complete screen.
    void BuildBonus() {
        Node& face = AddSlot(kBonus, bottom_, {ToolPosition(-2), kToolSize, anchor::kBottom});
        AddTool(face, "tool_bonus", "CheckBonusWord", &UIViewController::CheckBonusWord);
    }

    /// Only its place: the icon is there while a video is on offer.
    void BuildFreeCoins() { AddMovingTool(kFreeCoins, -1, -2, ToolPosition(2)); }

    UIViewController& hud_;
    Node& animations_;
    Node& top_;
    Node& bottom_;
};

}  // namespace

void BuildHud(MainScene& scene) { HudBuilder(scene.hud).Build(); }

}  // namespace lexmoor
