/*
 * Builds the nodes that screens are made of, from bare boxes up to a whole dialog frame. Box and
 * Sheet add a child, at a spot or stretched over the parent, and the larger pieces are put
 * together from them. Later children lie over earlier ones, so the order of the calls is the order
 * of the layers, and MakeButton comes after the node has its size. Animations are inactive child
 * nodes that play a tween when they are activated.
 */
#include "scenes/kit/Pieces.h"

#include "data/LanguageText.h"
#include "shell/uikit/ScreenFit.h"
#include "shell/uikit/SequenceAnimations.h"

namespace lexmoor::kit {
namespace {

constexpr float kShadowSpread = 40;
constexpr float kShadowDrop = 12;
constexpr float kPopInSeconds = 0.35f;
constexpr float kPopOutSeconds = 0.2f;

std::string_view PillSprite(PillColor color) {
    // In the order of PillColor, whose value is the index. A colour added to the enum needs its
    // sprite at the same place here.
    constexpr std::string_view kNames[] = {"pill_green", "pill_blue", "pill_orange",
                                           "pill_red",   "pill_grey", "pill_white"};
    return kNames[static_cast<size_t>(color)];
}

// The picture goes on a child that fills the node, not on the node itself, so a shadow added
// earlier stays beneath it.
Image& Backing(Node& node, std::string_view sprite) {
    return Sheet(node, std::string(sprite)).Add<Image>(skin::Sprite(sprite));
}

}  // namespace

Node& Box(Node& parent, std::string name, const Spot& spot) {
    return parent.AddChild(std::move(name)).Place(spot.anchor, spot.position, spot.size);
}

Node& Sheet(Node& parent, std::string name, Insets insets) { return parent.AddChild(std::move(name)).Stretch(insets); }

Image& Sprite(Node& parent, std::string_view sprite, const Spot& spot, Color tint) {
    PictureRef picture = skin::Sprite(sprite);
    Node& node = Box(parent, std::string(sprite), spot);
    // With neither a size nor a picture the node stays at zero size. The picture is measured here,
    // before it is moved into the image.
    if (spot.size == Vec2() && picture) node.SetSize(picture->Size());
    return node.Add<Image>(std::move(picture), tint);
}

Image& Shape(Node& parent, const Spot& spot, Color color, float radius) {
    return Box(parent, "Shape", spot).Add<Image>(color, radius);
}

Image& DropShadow(Node& caster) {
    // In the order left, top, right, bottom, where a negative inset reaches outside the caster: 40
    // at the sides, 28 above and 52 below, so the shadow sits 12 lower than its caster.
    const Insets around{-kShadowSpread, kShadowDrop - kShadowSpread, -kShadowSpread, -kShadowSpread - kShadowDrop};
    return Sheet(caster, "Shadow", around).Add<Image>(skin::Sprite("soft_shadow"), skin::kShadow);
}

Node& Card(Node& parent, std::string name, const Spot& spot) {
    Node& card = Box(parent, std::move(name), spot);
    DropShadow(card);
    Backing(card, "card");
    return card;
}

// Shrinking stops at 32, or at the font size itself where that is smaller, so the limit never
// exceeds the size that the text starts from.
Label& InkText(Node& parent, const Spot& spot, float fontSize, Color color) {
    return Box(parent, "Text", spot)
        .Add<Label>(u"", fontSize, color)
        .SetBestFit(std::min(fontSize, skin::kLeastFontSize));
}

Label& LightText(Node& parent, const Spot& spot, float fontSize) {
    return InkText(parent, spot, fontSize, kWhite)
        .SetShadow(skin::kShadow.WithAlpha(0.45f), {0, -fontSize / 18}, fontSize / 12);
}

Label& Title(Node& parent, const Spot& spot, float fontSize) {
    return LightText(parent, spot, fontSize).SetWeight(FontWeight::Black);
}

Label& Say(Label& label, const Phrase& phrase) {
    // The fallback goes in first, so the label has a text before LanguageText is added with the
    // key.
    label.SetText(phrase.fallback).node().Add<LanguageText>(phrase.key);
    return label;
}

Button& MakeButton(Node& node, UIAFX sound) {
    Button& button = node.Add<Button>();
    // Pads the touch area until the node's shorter side reaches 130: 80 by 80 gets 25 on each
    // side, 160 by 88 gets 21, and a node already large enough gets 0. The size is read once, so a
    // later resize leaves the padding as it was.
    button.SetPadding(std::max(0.f, (skin::kLeastTouchSize - std::min(node.Size().x, node.Size().y)) / 2));
    node.Add<AFXButton>(sound);
    return button;
}

Pill PillButton(Node& parent, const Spot& spot, PillColor color, UIAFX sound, std::string_view icon) {
    Node& pill = Box(parent, "Pill", spot);
    Backing(pill, PillSprite(color));

    // Every measure is a share of the height, so the spot needs a size. At 160 the face rises by
    // 6, the margin is 48, the icon is 73.6 across in 88 of room, and the label starts at 136.
    const float height = spot.size.y;
    const float faceRise = height * 6 / 160;  // The face lies above the darker lower edge.
    const float margin = height * 0.3f;
    const float iconRoom = icon.empty() ? 0 : height * 0.55f;
    const bool isPale = color == PillColor::White;
    if (!icon.empty()) {
        const Spot iconSpot{{margin + iconRoom / 2, faceRise}, Vec2{height, height} * 0.46f, anchor::kLeft};
        // White on a white pill would not show, so sprites named "icon_" are inked there. Others
        // keep their own colours.
        Sprite(pill, icon, iconSpot, isPale && icon.starts_with("icon_") ? skin::kInk : kWhite);
    }

    Label& label = isPale ? InkText(pill, {}, height * 0.42f) : Title(pill, {}, height * 0.42f);
    // Taking faceRise off the top inset and adding it to the bottom one centres the label on the
    // face: at 160 the two are 10 and 22.
    label.node().Stretch({margin + iconRoom, height * 0.1f - faceRise, margin, height * 0.1f + faceRise});
    return {MakeButton(pill, sound), label};
}

Button& DiscButton(Node& parent, std::string_view sprite, const Spot& spot) {
    Node& disc = Box(parent, std::string(sprite), spot);
    // Larger than the disc and added before it, so it shows only around the disc's edge.
    Sprite(disc, "glow", {{0, -kShadowDrop}, spot.size * 1.45f}, skin::kShadow);
    Backing(disc, "disc");
    Sprite(disc, sprite, {{0, spot.size.y * 3 / 148}, spot.size * 0.66f});
    return MakeButton(disc);
}

Button& IconButton(Node& parent, std::string_view icon, const Spot& spot, UIAFX sound) {
    Node& disc = Box(parent, std::string(icon), spot);
    Backing(disc, "hud_disc");
    Sprite(disc, icon, {{}, spot.size * 0.62f});
    return MakeButton(disc, sound);
}

Image& ProgressBar(Node& parent, const Spot& spot, Color bar, Color track) {
    return Sheet(Shape(parent, spot, track).node(), "Bar").Add<Image>(bar, kFullyRound);
}

Dialog DialogFrame(Node& root, Vec2 size) {
    constexpr float kHeaderHeight = 160;
    constexpr float kLowerEdge = 14;
    constexpr float kCloseSize = 80;
    constexpr float kTitleInset = 136;

    root.Stretch().Add<Canvas>(layer::kPopup);
    // Built fully transparent, so the code that opens the dialog has to raise the alpha. The inset
    // of -4 carries it 4 past the root on every side.
    Image& shade = Sheet(root, "Shade", Insets::All(-4)).Add<Image>(skin::kShadow.WithAlpha(0), 0.f);
    shade.node().Add<TouchArea>();

    Node& panel = Box(root, "Panel", {{}, size});
    DropShadow(panel);
    Backing(panel, "dialog");
    const Spot header{{0, -kHeaderHeight / 2}, {size.x, kHeaderHeight}, anchor::kTop};
    Sprite(panel, "dialog_header", header);
    // Keeps 136 free on both sides of the centred title. A panel of 920 leaves it 648, and a
    // longer title shrinks.
    Label& title = Title(panel, {header.position, header.size - Vec2{2 * kTitleInset, 20}, header.anchor}, 68);
    Node& body = Sheet(panel, "Body", {0, kHeaderHeight, 0, kLowerEdge});

    Button& close = IconButton(panel, "icon_close", {{}, {kCloseSize, kCloseSize}}, UIAFX::close_click);
    close.node().Add<ArabicCloseBtn>();
    return {shade, panel, title, close, body};
}

Node& AnimationTrigger(Node& parent, std::string name, std::function<Tween(const Animator&)> play) {
    // The node is made inactive before it gets its tween, so building it plays nothing.
    return parent.AddChild(std::move(name)).SetActive(false).Add<TweenOnEnable>(std::move(play)).node();
}

Node& PopInTrigger(Node& parent, Node& target, float delay) {
    return AnimationTrigger(parent, "Appear", [target = Handle<Node>(&target), delay](const Animator& animate) {
        // A tween still running on the target, such as a pop-out, would go on setting the scale
        // against this one.
        KillTweens(*target);
        // The scale drops to 0 at once, not after the delay, so the target does not show at full
        // size while it waits.
        return animate.ScaleTo(target->SetScale(0), 1, kPopInSeconds).SetEase(Ease::OutBack).SetDelay(delay);
    });
}

Node& PopOutTrigger(Node& parent, Node& target) {
    return AnimationTrigger(parent, "Disappear", [target = Handle<Node>(&target)](const Animator& animate) {
        KillTweens(*target);
        // The target ends at scale 0 but still active; this trigger does not deactivate it.
        return animate.ScaleTo(*target, 0, kPopOutSeconds).SetEase(Ease::InBack);
    });
}

Node& PopWhenShown(Node& node, float delay) {
    // The trigger is a child of the very node it scales and is left active itself, so only the
    // inactive parent holds it back, and showing the parent sets it off.
    PopInTrigger(node.SetActive(false), node, delay).SetActive(true);
    return node;
}

void FlyingCoin(Node& coin) {
    constexpr float kSize = 180;
    // Its own canvas lifts the coin over the popups. It starts invisible, and at a flight scale of
    // 0.4 it is 72 across.
    coin.SetSize({kSize, kSize}).Add<Canvas>(layer::kRewards);
    coin.Add<Image>(skin::Sprite("coin"), kWhite.WithAlpha(0));
}

}  // namespace lexmoor::kit
