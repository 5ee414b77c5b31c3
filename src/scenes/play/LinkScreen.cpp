/*
 * Builds the screen where word cards in two columns are joined by ropes, and the tutorial for its
 * first level. BuildLinkScreen makes the nodes from the root down and wires them by pointer: the
 * word panel and the tray sit on the same node and share one rope drawer, while cards and ropes
 * are made from the template functions above it. The columns, ropes, card pool and drag line are
 * all children of that node, so the tray's animations move them as one. The play view comes last,
 * when everything it is handed has been wired.
 */
#include "scenes/play/LinkScreen.h"

#include "board/trays/LetterTrayLink.h"
#include "data/ObjectPoolSimple.h"
#include "engine/Collider.h"
#include "engine/particles/ParticleSystem.h"
#include "matching/MatchedWordHandler.h"
#include "matching/WordCard.h"
#include "matching/lines/LinesControllerLink.h"
#include "panels/link/LetterGridLayoutLink.h"
#include "play/GridPlayView.h"
#include "play/tutorials/GuideViewController.h"
#include "play/tutorials/LinkModeGuide.h"
#include "scenes/kit/Pieces.h"
#include "scenes/play/Board.h"
#include "scenes/play/PlayScreen.h"
#include "scenes/play/Tutorials.h"
#include "scenes/play/WordPanel.h"
#include "shell/ApplicationController.h"

namespace lexmoor {
namespace {

/// Less than the least row pitch, so that the rows never touch.
constexpr Vec2 kCardSize{430, 150};
constexpr float kCardFontSize = 54;
constexpr Vec2 kEyeletSize{44, 44};
/// Above and below the columns.
constexpr float kColumnsInset = 40;

// The thickness at which a rope is drawn. The tutorial's rope is trimmed to it as well, so the two
// look alike.
constexpr float kRopeHeight = 24;
constexpr Color kDragLineColor = Color::Hex(0x8a90b0);

// The sparks start inside the card's edges, over 0.8 * 430 = 344 by 0.6 * 150 = 90, and wait for
// an explicit play because they do not start on enable.
ParticleStyle FoundSparks() {
    return {.picture = skin::Sprite("spark"),
            .colors = {skin::kGold, Color::Hex(0xffab1a), kWhite},
            .burst = 16,
            .area = {kCardSize.x * 0.8f, kCardSize.y * 0.6f},
            .life = {0.4f, 0.7f},
            .size = {24, 48},
            .speed = {200, 420},
            .spin = {-180, 180},
            .drag = 4,
            .endScale = 0.3f,
            .playOnEnable = false};
}

// The template of a pooled card. The collider is on the card's own node while all that is drawn,
// apart from the sparks, hangs from the face, so moving or scaling the face leaves the touch area
// where it is.
void BuildLinkCard(Node& node) {
    node.SetSize(kCardSize);
    auto& card = node.Add<WordCard>();
    card.touch = &node.Add<Collider>();
    card.face = &kit::Sheet(node, "Face");
    kit::DropShadow(*card.face);
    card.bg = &kit::Sheet(*card.face, "Background").Add<Image>();
    // Negative insets push the frame 6 past the face on each side, to 442 by 162.
    card.frame = &kit::Sheet(*card.face, "Frame", Insets::All(-6)).Add<Image>(nullptr, skin::kInk).SetBorderScale(0.6f);
    card.textRt = &kit::Sheet(*card.face, "Word");
    card.wordText =
        &card.textRt->Add<Label>(u"", kCardFontSize).SetWeight(FontWeight::Black).SetBestFit(skin::kLeastFontSize);
    card.wordText->SetShadow(skin::kShadow.WithAlpha(0.25f), {0, -2}, 3);
    card.highlight = &kit::Box(*card.face, "Eyelet", {.size = kEyeletSize}).Add<Image>();
    card.completePS = &node.AddChild("Sparks").Add<ParticleSystem>(FoundSparks());

    const PictureRef back = skin::Sprite("card");
    const PictureRef outline = skin::Sprite("rounded_outline");
    const PictureRef eyelet = skin::Sprite("eyelet");
    // Eight entries from three pictures: four backs, two outlines, two eyelets. The list goes by
    // position, so keep its length and order even where neighbours are equal. The three images
    // above are added without a picture of their own.
    card.bgSprites = {back, back, back, back, outline, outline, eyelet, eyelet};
}

void BuildRope(Node& node) {
    // With the pivot at the left end and no width yet, a rope stays fixed at that end while it is
    // lengthened and turned.
    node.SetPivot(anchor::kLeft).SetSize({0, kRopeHeight});
    node.Add<RepeatRope>().img = &kit::Sheet(node, "Twist").Add<Image>(skin::Sprite("rope"));
}

// The tutorial

constexpr kit::Spot kTipSpot{{0, -250}, {920, 150}, anchor::kTop};
constexpr float kTipFontSize = 48;
constexpr Vec2 kHandSize{150, 180};
/// The tip of the hand's finger, in its sprite.
constexpr Vec2 kFingerTip{0.36f, 0.95f};
// How far a marker reaches past its card on each side: 430 + 2 * 14 = 458 wide and 150 + 28 = 178
// tall.
constexpr float kMarkerReach = 14;

Node& AddMarker(Node& parent, std::string name) {
    Node& marker = kit::Box(parent, std::move(name), {.size = kCardSize + Vec2{2, 2} * kMarkerReach});
    marker.Add<Canvas>(layer::kTutorialFront);
    marker.Add<Image>(skin::Sprite("rounded_outline"), skin::kGold).SetBorderScale(0.8f);
    return marker;
}

void BuildLinkGuide(Node& node, Cutout& /*shade*/) {
    auto& guide = node.Add<LinkModeGuide>();
    // The tutorial keeps the player on its level until the pairs are made.
    node.Add<DisableApplicationEscape>();
    guide.leftGuide = &AddMarker(node, "LeftMarker");
    guide.rightGuide = &AddMarker(node, "RightMarker");

    Node& panel = kit::Sheet(node, "Panel");
    panel.Add<Canvas>(layer::kTutorialFront);
    guide.panel = &panel;
    Node& tip = kit::Card(panel, "Tip", kTipSpot);
    guide.tipText = &kit::InkText(tip, {.size = kTipSpot.size - Vec2{60, 30}}, kTipFontSize).SetWrap(true);
    guide.line = &panel.AddChild("Rope").SetPivot(anchor::kLeft).SetSize({0, LinkModeGuide::kRopeHeight});
    // Whatever height the guide gives its rope node, half of the surplus is trimmed above and half
    // below, which keeps the picture centred and as thick as a real rope. A node 40 tall would get
    // insets of (40 - 24) / 2 = 8.
    const float ropeInset = (LinkModeGuide::kRopeHeight - kRopeHeight) / 2;
    kit::Sheet(*guide.line, "Twist", {0, ropeInset, 0, ropeInset}).Add<Image>(skin::Sprite("rope"), skin::kGold);
    // Pivoting on the fingertip makes the node's position the point that the finger touches, 54
    // from the left of the 150 wide picture and 9 below its top, so the guide needs no offset of
    // its own.
    guide.finger = &kit::Box(panel, "Hand", {.size = kHandSize}).SetPivot(kFingerTip);
    guide.fingerImage = &guide.finger->Add<Image>(skin::Sprite("hand"));

    Node& start = kit::Sheet(node, "Start");
    // One layer above the markers and the panel, so while this full-size button is active it gets
    // the clicks before them.
    start.Add<Canvas>(layer::kTutorialFront + 1);
    start.Add<Button>().Bind("LinkModeGuide.OnPanelClick", &guide, &LinkModeGuide::OnPanelClick);
    guide.panelBtn = &start;
}

}  // namespace

void BuildLinkScreen(MainScene& scene) {
    Node& screen = AddPlayScreen<Mode::Link>(scene);
    Node& gamePanel = AddGamePanel(screen);
    gamePanel.Add<MatchedWordHandler>();
    // It keeps the run of finds, which each joined pair lengthens.
    gamePanel.Add<PickupedLetterHandlerLink>(Mode::Link);

    Node& cards = kit::Sheet(gamePanel, "Cards", {0, kColumnsInset, 0, kColumnsInset});
    auto& tray = cards.Add<LetterTrayLink>();
    auto& panel = cards.Add<LetterGridLayoutLink>();
    WireWordPanel(panel);
    // The subject is the tray's own node, so both columns, the ropes and the drag line scale and
    // fade together.
    AddTrayAnimations(tray, cards);

    panel.leftRoot = &kit::Sheet(cards, "Left");
    panel.rightRoot = &kit::Sheet(cards, "Right");
    // Added after the columns, so the ropes are drawn over them. The drag line further down lies
    // over the ropes in the same way.
    Node& ropes = kit::Sheet(cards, "Ropes");
    auto& ropeDrawer = ropes.Add<LinesControllerLink>();
    ropeDrawer.ropeRoot = &ropes;
    ropeDrawer.ropeTemplate = BuildRope;
    // Both must hold the same drawer, so that the ropes known to the tray and to the panel are one
    // set.
    panel.lcl = tray.lcl = &ropeDrawer;
    panel.LinkPool = &cards.AddChild("CardPool").Add<ObjectPoolSimple>(BuildLinkCard);

    tray.rt = &cards;
    tray.Line = &cards.AddChild("Line").SetPivot(anchor::kLeft).SetActive(false);
    tray.Line->Add<Image>(kDragLineColor, kFullyRound);

    // The cards stand in for the board and are also the word panel's node, so there is nothing to
    // stack and StackGridScreen is not called. With no grid to inset, the letter area is null.
    AddPlayView<PlayGameViewLink>(screen, {gamePanel, cards, nullptr, panel});
    RegisterFirstLevelTutorial(Mode::Link, guide::kLinkMode, BuildLinkGuide);
}

}  // namespace lexmoor
