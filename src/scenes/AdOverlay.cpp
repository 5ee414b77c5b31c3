/*
 * Builds a canvas on the ads layer with two hidden surfaces, a banner strip and a full-screen
 * card, and fills them from an AdDisplay. The builders store the nodes and labels in the
 * AdOverlay, and Show relies on them being there. Show is the one entry for changes: it picks the
 * surface to display and then updates its size or texts. The close button only raises `onClose`;
 * the card stays up until Show is called with a display that has no card.
 */
#include "scenes/AdOverlay.h"

#include "engine/Engine.h"
#include "platform/Format.h"
#include "scenes/kit/Pieces.h"

// The texts here are the ad network's and not the game's, so they are not translated.

namespace lexmoor {
namespace {

constexpr Color kBackdrop = Color::Hex(0x1b2036);
constexpr Color kPanel = Color::Hex(0x2d3452);
constexpr Color kQuietText = Color::Hex(0xb9bfd9);

void AddAdMark(Node& parent, const kit::Spot& spot) {
    Node& mark = kit::Shape(parent, spot, skin::kGold, 14).node();
    // The letters scale with the mark: one 54 high gets text of about 33.
    kit::InkText(mark, {{}, spot.size}, spot.size.y * 0.62f).SetWeight(FontWeight::Black).SetText(u"AD");
}

/// Opaque, and takes every touch on it.
Node& AddSurface(Node& parent, std::string name, Color color) {
    Node& surface = kit::Sheet(parent, std::move(name));
    surface.Add<Image>(color, 0.f);
    surface.Add<TouchArea>();
    // Surfaces start hidden, so an overlay that hasn't been shown yet blocks no touches.
    return surface.SetActive(false);
}

void BuildBanner(Node& root, AdOverlay& overlay) {
    Node& banner = AddSurface(root, "Banner", kPanel);
    AddAdMark(banner, {{-200, 0}, {84, 54}});
    kit::InkText(banner, {{52, 0}, {400, 56}}, 38, kQuietText).SetText(u"Placeholder banner");
    overlay.banner = &banner;
}

void AddCloseButton(Node& card, AdOverlay& overlay) {
    Node& disc = kit::Shape(card, {{-105, -105}, {130, 130}, anchor::kTopRight}, kPanel).node();
    kit::Sprite(disc, "icon_close", {{}, {72, 72}});
    // The overlay is on the root above this button, so the captured reference holds while the
    // button exists.
    disc.Add<Button>().Bind("AdOverlay.Close", &overlay, [&overlay] { overlay.onClose(); });
}

void BuildCard(Node& root, AdOverlay& overlay) {
    Node& card = AddSurface(root, "Card", kBackdrop);
    Node& panel = kit::Shape(card, {{}, {860, 720}}, kPanel, skin::kCardRadius).node();
    AddAdMark(panel, {{0, 220}, {160, 100}});
    kit::InkText(panel, {{0, 60}, {780, 110}}, 84, kWhite).SetWeight(FontWeight::Black).SetText(u"Placeholder ad");
    overlay.kind = &kit::InkText(panel, {{0, -50}, {780, 80}}, 56, skin::kGold);
    overlay.note = &kit::InkText(panel, {{0, -210}, {720, 130}}, 42, kQuietText).SetWrap(true);
    overlay.countdown = &kit::InkText(card, {{280, -105}, {460, 70}, anchor::kTopLeft}, 48, kWhite);
    overlay.countdown->SetAlignment(anchor::kLeft);
    AddCloseButton(card, overlay);
    overlay.card = &card;
}

}  // namespace

void AdOverlay::Show(const AdDisplay& display) {
    // A card takes precedence: with both present the banner is hidden, though it is still laid out
    // below.
    banner->SetActive(display.banner && !display.card);
    card->SetActive(display.card.has_value());
    if (display.banner) ShowBanner(*display.banner, display.bannerHeight);
    if (display.card) ShowCard(*display.card, display.secondsLeft);
}

void AdOverlay::ShowBanner(BannerPosition position, int pixels) {
    // The edge serves as anchor and pivot alike, so the strip grows inwards from the top (1) or
    // the bottom (0) and spans the full width.
    const float edge = position == BannerPosition::Top ? 1 : 0;
    // Turns screen pixels into canvas units: 150 pixels on a screen 2400 high, with a canvas 1920
    // high, give 120.
    const float height = static_cast<float>(pixels) * engine().CanvasSize().y / engine().screen().size.y;
    banner->SetAnchors({0, edge}, {1, edge}).SetPivot({0.5, edge}).SetSizeDelta({0, height});
}

void AdOverlay::ShowCard(AdCard which, int secondsLeft) {
    // Indexed by the value of AdCard, so the order here must match the enumerators.
    constexpr TextView kKinds[] = {u"Interstitial", u"Rewarded video", u"App open"};
    const bool isVideo = which == AdCard::Rewarded;
    kind->SetText(kKinds[static_cast<int>(which)]);
    note->SetText(isVideo ? u"Stay to the end for your reward." : u"Close it to go back to the game.");
    // The label is shared by the kinds of card, so it is emptied for the others; otherwise a
    // video's last countdown would remain.
    countdown->SetText(isVideo ? Format(u"Reward in {0} s", secondsLeft) : u"");
}

AdOverlay& AddAdOverlay(Node& parent) {
    const NodeTemplate build = [](Node& root) {
        root.Stretch().Add<Canvas>(layer::kAds);
        AdOverlay& overlay = root.Add<AdOverlay>();
        BuildBanner(root, overlay);
        BuildCard(root, overlay);
    };
    // The template has put an AdOverlay on the root, so the lookup can be dereferenced.
    return *parent.Instantiate(build, "Ads").Get<AdOverlay>();
}

}  // namespace lexmoor
