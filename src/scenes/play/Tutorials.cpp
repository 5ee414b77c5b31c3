/*
 * Registers the node templates of the tutorials and holds the builders that fill them in.
 * `BuildTutorials` makes no nodes itself: a builder gets its root when its template is put to use.
 * Each root first goes through `AddGuideRoot`, which lays the shade, and then gets its tips,
 * arrows, hand or letter copy. The builders leave pointers to these nodes in a guide or animation
 * component, which plays the tutorial from there. Apart from the Hide mode guide, every template
 * is registered under two theme paths with the same builder.
 */
#include "scenes/play/Tutorials.h"

#include "engine/Engine.h"
#include "engine/ui/Cutout.h"
#include "engine/ui/TouchArea.h"
#include "play/tutorials/GuideAnim.h"
#include "play/tutorials/GuideAnimC.h"
#include "play/tutorials/GuideViewController.h"
#include "play/tutorials/GuideViewScript.h"
#include "play/tutorials/HideModeGuide.h"
#include "play/tutorials/ToolGuides.h"
#include "scenes/kit/Pieces.h"
#include "screens/chapters/FirstCompleteOneSeriesView.h"
#include "shell/uikit/SequenceAnimations.h"

namespace lexmoor {
namespace {

constexpr Color kDim = Color::Hex(0x10142e, 0.72f);
constexpr Color kStroke = Color::Hex(0x4cc93f);
constexpr float kTipFontSize = 52;
constexpr Vec2 kTipSize{940, 230};
constexpr Vec2 kTipWithButtonSize{940, 330};
/// Enough for the longest word of a first level.
constexpr int kHoles = 12;
// A word of n letters is joined by n - 1 strokes, so this is one fewer than `kHoles` and has to
// follow it.
constexpr int kStrokes = 11;
constexpr float kArrowBob = 26;
constexpr float kArrowBobSeconds = 0.5f;
// The node's position falls on this point of the sprite, 36% across and 95% up, rather than on its
// middle.
constexpr Vec2 kHandPivot{0.36f, 0.95f};

/// A card with a text; with `button`, a confirmation under it.
Label& AddTip(Node& parent, const kit::Spot& spot, Button** button = nullptr) {
    Node& card = kit::Card(parent, "Tip", spot);
    // A confirmation costs the text 130 more: a card 330 high leaves 330 - 170 = 160 for it, a
    // plain one of 230 leaves 230 - 40 = 190.
    const float textHeight = button ? spot.size.y - 170 : spot.size.y - 40;
    Label& text = kit::InkText(card, {{0, button ? 80 : 0}, {spot.size.x - 80, textHeight}}, kTipFontSize);
    text.SetWrap(true);
    if (button) {
        const kit::Pill pill = kit::PillButton(card, {{0, 75}, {360, 120}, anchor::kBottom}, kit::PillColor::Green);
        kit::Say(pill.label, {"guide_got_it", u"Got it"});
        *button = &pill.button;
    }
    return text;
}

/// Points down at the place of its node, bobbing.
Node& AddArrow(Node& parent, std::string name, bool up = false) {
    // The outer node holds the place and the turn, and the inner one does the bobbing. A guide can
    // so move the arrow while it bobs, without the tween writing over the position.
    Node& arrow = kit::Box(parent, std::move(name), {});
    arrow.Add<Canvas>(layer::kTutorialFront, false);
    Node& tip = kit::Box(arrow, "Bob", {});
    Image& image = kit::Sprite(tip, "arrow");
    // Pivoted at its lower edge, the sprite stands on the node's position instead of covering it.
    image.node().SetPivot(anchor::kBottom).SetPosition({});
    // The half turn is on the outer node, so the bob turns with it: a local move of +26 goes down
    // the screen, still away from the target.
    if (up) arrow.SetRotation(180);
    tip.Add<TweenOnEnable>([&tip](const Animator& animate) {
        // The node may have been switched off in the middle of a bob. Without this reset the next
        // tween would start from there and swing between that height and `kArrowBob`.
        tip.SetPosition({});
        return animate.MoveTo(tip, {0, kArrowBob}, kArrowBobSeconds)
            .SetEase(Ease::InOutQuad)
            .SetLoops(kForever, LoopType::Yoyo);
    });
    return arrow;
}

Node& AddHand(Node& parent) {
    Node& hand = kit::Box(parent, "Figer", {});
    hand.Add<Canvas>(layer::kTutorialFront, false);
    kit::Sprite(hand, "hand").node().SetPivot(kHandPivot).SetPosition({});
    return hand;
}

/// The copy of the board's letters, with the holes and the hand in it.
void AddLetterPanel(Node& root, GuideAnim& anim, Cutout& shade) {
    // `GuideMirror` goes on the panel that holds the holes and the hand, so these share one set of
    // coordinates with the copied letters.
    Node& panel = root.AddChild("LetterPanel");
    panel.Add<GuideMirror>();
    anim.LetterPanel = &panel;
    anim.shade = &shade;
    // All holes are made up front and switched off. A longer first word needs a larger `kHoles`,
    // since nothing here adds more later.
    for (int hole = 0; hole < kHoles; ++hole) {
        anim.Hole.emplace_back(&panel.AddChild("Hole").SetPivot(anchor::kLeft).SetActive(false));
    }
    anim.Figer = &AddHand(panel);
}

/// Low on the screen: `TipPlacement` lifts it over the toolbar, and over the word when that lies low.
constexpr kit::Spot kWordTipSpot{{0, 0}, kTipSize, anchor::kBottom};
/// The same, for a tip with a confirmation.
constexpr kit::Spot kConfirmTipSpot{{0, 0}, kTipWithButtonSize, anchor::kBottom};

/// The letter-grid modes' first level, with the tutorial that `Anim` plays.
template <class Anim>
void BuildFirstEnterGame(Node& root, Cutout& shade) {
    GuideAnim& anim = root.Add<Anim>();
    anim.GuideObj = &root;
    AddLetterPanel(root, anim, shade);
    anim.content = &AddTip(root, kWordTipSpot);
    // `AddTip` returns the text, whose parent is the card, so the placement moves the whole card
    // and not just the label.
    anim.content->node().Parent()->Add<TipPlacement>();
}

// The wheel's counterpart of `BuildFirstEnterGame`. It makes strokes between the letters in place
// of holes, and puts letters and tip in a panel of their own, which the animation gets as `rt`.
void BuildFirstEnterGameC(Node& root, Cutout& shade) {
    auto& anim = root.Add<GuideAnimC>();
    anim.GuideObj = &root;
    Node& panel = kit::Sheet(root, "Panel");
    anim.rt = &panel;
    Node& letters = panel.AddChild("LetterPanel");
    letters.Add<GuideMirror>();
    anim.LetterPanel = &letters;
    anim.shade = &shade;
    Node& strokes = kit::Sheet(letters, "Strokes");
    strokes.Add<Canvas>(guide::kLiftedOrder, false);
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        // The left pivot and the fill from the left belong together: a stroke turns about its
        // starting end, and grows away from that end as it fills.
        Image& line = strokes.AddChild("Line").SetPivot(anchor::kLeft).Add<Image>(kStroke, kFullyRound);
        line.SetFillFrom(FillFrom::Left);
        anim.LineImage.emplace_back(&line);
        line.node().SetActive(false);
    }
    anim.Figer = &AddHand(letters);
    // `AddHand` puts a single sprite under the hand, so the search can find no other image.
    anim.FigerImage = anim.Figer->GetInChildren<Image>();
    // Over the answers, which the wheel leaves room above.
    anim.content = &AddTip(panel, {{0, -300}, kTipSize, anchor::kTop});
}

// Two parts share one shade: `Tips` with the confirmation, and `Swipe` with the animated hand.
// `Swipe` is built switched off, so the text to confirm comes first.
void BuildHideModeGuide(Node& root) {
    // Passes false and adds the `TouchArea` by hand below, because the guide needs a pointer to it
    // as its `mask`. With true the shade would get two.
    Cutout& shade = AddGuideRoot(root, guide::kHideMode, false);
    auto& guide = root.Add<HideModeGuide>();
    guide.mask = &shade.node().Add<TouchArea>();

    Node& swipe = kit::Sheet(root, "Swipe").SetActive(false);
    auto& anim = swipe.Add<GuideAnimHide>();
    // The whole root and not just `swipe`, since the shade lies outside `swipe`.
    anim.GuideObj = &root;
    AddLetterPanel(swipe, anim, shade);
    anim.content = &AddTip(swipe, kWordTipSpot);
    anim.content->node().Parent()->Add<TipPlacement>();
    guide.anim = &anim;

    Node& tips = kit::Sheet(root, "Tips");
    Button* confirm = nullptr;
    guide.Content = &AddTip(tips, kConfirmTipSpot, &confirm);
    guide.Content->node().Parent()->Add<TipPlacement>();
    guide.TipPanel = confirm->node().Parent();
    confirm->Bind("HideModeGuide.OnGotItBtnClick", &guide, &HideModeGuide::OnGotItBtnClick);
}

// Shared by the Shuffle, Hint and Fan guides. Each guide type gets the arrow and its container,
// while the tip lies in a sheet of its own, which `GuideBannerRise` can move without taking the
// arrow along.
template <class ToolGuide>
void BuildToolGuide(Node& root, std::string_view type, const kit::Phrase& phrase) {
    AddGuideRoot(root, type, true);
    auto& guide = root.Add<ToolGuide>();
    Node& container = kit::Sheet(root, "Container");
    guide.container = &container;
    guide.Arrow = &AddArrow(container, "Arrow");
    Node& tips = kit::Sheet(root, "Tips");
    tips.Add<GuideBannerRise>();
    // This card has no `TipPlacement`, so its 660 above the bottom edge is fixed here.
    kit::Say(AddTip(tips, {{0, 660}, kTipSize, anchor::kBottom}), phrase);
}

// Two components share the work: `CleartextGuide` holds the content and the arrows, and `TipsView`
// takes the click on the confirmation.
void BuildCleartextGuide(Node& root) {
    AddGuideRoot(root, guide::kCleartext, true);
    auto& guide = root.Add<CleartextGuide>();
    auto& tips = root.Add<TipsView>();
    Node& content = kit::Sheet(root, "Content");
    guide.Content = &content;
    // The names do not tell where the arrows point: a quarter turn makes `UpArrow` point sideways,
    // and `DownArrow`, built with `up`, points upward.
    guide.UpArrow = &AddArrow(content, "UpArrow").SetRotation(90);
    guide.DownArrow = &AddArrow(content, "DownArrow", true);
    Button* confirm = nullptr;
    Label& text = AddTip(content, kConfirmTipSpot, &confirm);
    text.node().Parent()->Add<TipPlacement>();
    kit::Say(text,
             {"guide_cleartext", u"Some words show only their first letter. The title tells you what to look for!"});
    confirm->Bind("TipsView.GotIt", &tips, &TipsView::GotIt);
}

void BuildBonusWordGuide(Node& root) {
    AddGuideRoot(root, guide::kFirstFoundBonusWord, true);
    auto& guide = root.Add<BonusWordGuide>();
    // A box without size at the bottom edge, so the tip's 560 are counted from that edge however
    // tall the screen is.
    Node& container = kit::Box(root, "Container", {{}, {0, 0}, anchor::kBottom});
    guide.container = &container;
    kit::Say(
        AddTip(container, {{0, 560}, kTipSize, anchor::kBottom}),
        {"guide_bonus_word", u"A bonus word! It is not on the list, but it earns coins. Tap the star to see them."});
    // The arrow gets a sheet as large as the root rather than the container without size, so it
    // can be placed anywhere on the screen.
    Node& arrows = kit::Sheet(root, "Arrows");
    guide.ArrowParent = &arrows;
    guide.Arrow = &AddArrow(arrows, "Arrow");
}

void BuildFirstCompleteOneSeries(Node& root) {
    // Only the series in play, which chapter select lifts over the shade, takes a touch; the list stands still.
    AddGuideRoot(root, guide::kFirstCompleteOneScript, true);
    root.Add<FirstCompleteOneSeriesView>();
    auto& tips = root.Add<TipsView>();
    Button* confirm = nullptr;
    kit::Say(AddTip(root, {{0, 200}, kTipWithButtonSize, anchor::kBottom}, &confirm),
             {"guide_first_series", u"You finished your first series! Tap the next one to go on."});
    confirm->Bind("TipsView.GotIt", &tips, &TipsView::GotIt);
}

void RegisterThemed(std::string_view path, const NodeTemplate& build) {
    // The builder is not told which theme it serves; only the path differs.
    for (const int theme : {0, 1}) engine().RegisterTemplate(guide::Themed(path, theme), build);
}

}  // namespace

void RegisterFirstLevelTutorial(Mode mode, std::string_view type,
                                std::function<void(Node& root, Cutout& shade)> build) {
    for (const int theme : {0, 1}) {
        // The callback outlives this call, so it keeps a string of its own: the characters behind
        // the view may be gone by the time a template is used. `mode` and `build` are copied for
        // the same reason.
        engine().RegisterTemplate(guide::FirstLevelTemplate(mode, theme), [=, type = std::string(type)](Node& root) {
            // Without blocking, since the player has to reach the board under the shade to trace
            // the word.
            build(root, AddGuideRoot(root, type, false));
        });
    }
}

Cutout& AddGuideRoot(Node& root, std::string_view type, bool blocks) {
    root.Stretch();
    root.Add<FirstEnterGameGuideView>();
    root.Add<GuideViewScript>(std::string(type));
    // Made before anything the builders add, so their tips, arrows and letters are drawn over the
    // dimming.
    Node& shade = kit::Sheet(root, "Shade");
    if (blocks) shade.Add<TouchArea>();
    return shade.Add<Cutout>(kDim);
}

void BuildTutorials(MainScene& /*scene*/) {
    // These three modes share one type, so it is the template path, made from the mode, that tells
    // them apart.
    RegisterFirstLevelTutorial(Mode::Normal, guide::kFirstEnterGame1, BuildFirstEnterGame<GuideAnimNormal>);
    RegisterFirstLevelTutorial(Mode::Scroll, guide::kFirstEnterGame1, BuildFirstEnterGame<GuideAnimScroll>);
    RegisterFirstLevelTutorial(Mode::Connect, guide::kFirstEnterGame1, BuildFirstEnterGameC);
    engine().RegisterTemplate(std::string(guide::kHideModeGuide), BuildHideModeGuide);
    RegisterThemed(guide::kUseShuffleGuide, [](Node& root) {
        BuildToolGuide<UseShuffleGuide>(
            root, guide::kShuffle, {"guide_shuffle", u"Stuck? Shuffle the board to see the letters anew. It is free!"});
    });
    RegisterThemed(guide::kUseHintGuide, [](Node& root) {
        BuildToolGuide<UseHintGuide>(root, guide::kHint,
                                     {"guide_hint", u"A hint shows the first letter of a word. This one is on us!"});
    });
    RegisterThemed(guide::kUseFanGuide, [](Node& root) {
        BuildToolGuide<UseFanGuide>(root, guide::kFan,
                                    {"guide_fan", u"The fan blows away letters that are in no word. Try it for free!"});
    });
    RegisterThemed(guide::kCleartextGuide, BuildCleartextGuide);
    RegisterThemed(guide::kBonusWordFirstFoundGuide, BuildBonusWordGuide);
    RegisterThemed(guide::kFirstCompleteOneSeries, BuildFirstCompleteOneSeries);
}

}  // namespace lexmoor
