/*
 * Builds the letter board and the bubble that shows the picked word, and wires their nodes to the
 * controllers that run them. AddStraightBoard shows the order: AddBoardNodes makes the tree first,
 * and the other calls then add components to those nodes and point them at each other. Gestures,
 * matching and lines live on the frame, while the letter tray lives on the card, which scales and
 * fades apart from the frame. Cells, lines and blown letters are passed on as template functions
 * that fill an empty node.
 */
#include "scenes/play/Board.h"

#include "data/GameData.h"
#include "data/ObjectPoolSimple.h"
#include "engine/Collider.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "matching/GUILinePath.h"
#include "matching/GestureController.h"
#include "matching/MatchedWordHandler.h"
#include "matching/PickupLetterTextController.h"
#include "matching/WordGestureReceiverNormal.h"
#include "matching/lines/GameLine.h"
#include "matching/lines/LineColor.h"
#include "play/effects/FanEffectCtrl.h"
#include "scenes/kit/Pieces.h"
#include "scenes/kit/Skin.h"

namespace lexmoor {
namespace {

constexpr Vec2 kBoardSize{1024, 1024};
constexpr float kLetterInset = 50;
constexpr float kShadowReach = 40;
constexpr Color kFlatCard = Color::Hex(0xeef1fb);  ///< Theme 0's.
constexpr float kBarrierInset = 10;

constexpr float kAwayScale = 0.9f;
constexpr float kAppearSeconds = 0.45f;
constexpr float kDisappearSeconds = 0.4f;

constexpr float kBubbleHeight = 96;
constexpr float kBubbleFontSize = 62;
constexpr float kBubblePadding = 38;

Image& AddOutline(Node& parent, std::string name) {
    Node& outline = kit::Sheet(parent, std::move(name)).SetActive(false);
    // Borders shrink to fit, so too large a scale keeps the ends round at any thickness.
    return outline.Add<Image>(skin::Sprite("capsule_outline")).SetBorderScale(4);
}

ParticleStyle TrailStyle() {
    return {.picture = skin::Sprite("dot"),
            .colors = {skin::kGold, LineColor::SunColor, kWhite},
            .rate = 45,
            .area = {24, 24},
            .life = {0.25f, 0.45f},
            .size = {22, 48},
            .speed = {0, 50},
            .endScale = 0.2f,
            .leftBehind = true};
}

void BuildLine(Node& node) {
    auto& line = node.Add<GameLine>();
    // Only the image is visible in a new line. The trail, the border and the light start inactive,
    // and the two outlines are added after the image so that they lie over it.
    line.Trailing = &node.AddChild("Trailing").SetActive(false);
    line.Trailing->Add<ParticleSystem>(TrailStyle());
    line.image = &kit::Sheet(node, "Image").Add<Image>(kWhite, kFullyRound);
    line.Border = &AddOutline(node, "Border");
    line.Light = &AddOutline(node, "Light");
}

// Sets the colour alone; the text and the font size are left to the code that uses the template.
void BuildBlownLetter(Node& node) { node.Add<Label>().SetColor(WordGestureReceiver::kInk); }

}  // namespace

BoardNodes AddStraightBoard(Node& parent, Mode mode, FanEffectCtrl& fanEffect) {
    const BoardNodes board = AddBoardNodes(parent);
    AddMatching(board.frame, mode, board.letterArea);
    board.frame.Add<PickupedLetterHandler>(mode);
    WireLines(board.frame.Add<LinesController>(mode), board);
    WireGridTray(board.tray.Add<LetterTraySearch>(mode), board, BuildStraightCell, fanEffect);
    AddSelectionBar(board);
    return board;
}

BoardNodes AddBoardNodes(Node& parent) {
    Node& frame = kit::Box(parent, "Board", {.size = kBoardSize});
    Node& tray = kit::Sheet(frame, "Tray");
    // The shadow is even all round, because the card is as often upside down as not.
    kit::Sheet(tray, "Shadow", Insets::All(-kShadowReach)).Add<Image>(skin::Sprite("soft_shadow"), skin::kShadow);
    // Drawn, because the edges of a sprite are jagged while it turns.
    kit::Sheet(tray, "Card").Add<Image>(GameData::Theme() == 0 ? kFlatCard : skin::kCard, skin::kCardRadius);
    // 924 square inside the card. It holds the letters and is also the area that AddStraightBoard
    // gives to the gestures.
    Node& area = kit::Sheet(tray, "LetterArea", Insets::All(kLetterInset));
    // A braced list is evaluated from left to right, so Lines, Selection and Letters are added in
    // this order and the letters lie on top. Reordering the members of BoardNodes would change the
    // layers.
    return {frame, tray, area, kit::Sheet(area, "Lines"), kit::Sheet(area, "Selection"), kit::Sheet(area, "Letters")};
}

void WireGridTray(GridTray& tray, const BoardNodes& board, NodeTemplate cell, FanEffectCtrl& fanEffect) {
    tray.letterTransform = &board.letters;
    // The lines get a group of their own that starts at alpha 0, so they can be faded apart from
    // the letters.
    tray.LineCanvasGroup = &board.lines.Add<CanvasGroup>(0);
    // The pool hangs on the frame, outside the card, so the card's scale and fade do not reach it.
    tray.CellPool = &board.frame.AddChild("CellPool").Add<ObjectPoolSimple>(std::move(cell));
    tray.FanEffect = &fanEffect;
    tray.FanTemplate = BuildBlownLetter;
    // The card scales and fades, not the frame, whose own scale is the play view's to set.
    AddTrayAnimations(tray, board.tray);
}

void WireLines(LinesController& controller, const BoardNodes& board) {
    controller.LinesRoot = &board.lines;
    controller.lineTemplate = BuildLine;
}

void AddSelectionBar(const BoardNodes& board) {
    // The bar is inactive until a selection needs it. GUILinePath sits on the parent, which stays
    // active.
    Node& bar = board.selection.AddChild("Bar").SetActive(false);
    board.selection.Add<GUILinePath>().LineImage = &bar.Add<Image>(kWhite, kFullyRound);
}

void BuildStraightCell(Node& node) {
    auto& cell = node.Add<WordGestureReceiverNormal>();
    // Added before the letter, so the letter lies over the barrier. It starts inactive.
    cell.BarrierImage = &kit::Sheet(node, "Barrier", Insets::All(kBarrierInset)).SetActive(false);
    cell.BarrierImage->Add<Image>(skin::Sprite("barrier"));
    AddLetterAndCollider(cell);
}

void AddLetterAndCollider(WordGestureReceiver& cell) {
    // The collider is on the cell and the label on a child, so an animation that moves or scales
    // the letter leaves the touch target where it is.
    cell.collider = &cell.node().Add<Collider>();
    cell.letterText = &cell.node().AddChild("Letter").Add<Label>();
}

void AddTrayAnimations(LetterTray& tray, Node& subject) {
    // At alpha 0 the subject is invisible from the start, until the appear trigger is activated.
    // The closures outlive this call, so they hold a copied handle and not the reference.
    const Handle<CanvasGroup> group = &subject.Add<CanvasGroup>(0);
    tray.appear = &kit::AnimationTrigger(tray.node(), "Appear", [group](const Animator& animate) {
        // Resets alpha and scale first, so it plays the same whatever state the last animation
        // left. It grows from 0.9 to 1 in 0.45 seconds and is fully opaque at half that time.
        group->SetAlpha(0);
        return animate.Sequence()
            .Append(animate.ScaleTo(group->node().SetScale(kAwayScale), 1, kAppearSeconds).SetEase(Ease::OutBack))
            .Join(animate.FadeTo(*group, 1, kAppearSeconds / 2));
    });
    tray.disappear = &kit::AnimationTrigger(tray.node(), "Disappear", [group](const Animator& animate) {
        // Starts from the present scale and alpha, with no reset, so it does not jump when it cuts
        // an appearance short.
        return animate.Sequence()
            .Append(animate.ScaleTo(group->node(), kAwayScale, kDisappearSeconds).SetEase(Ease::InQuad))
            .Join(animate.FadeTo(*group, 0, kDisappearSeconds).SetEase(Ease::InQuad));
    });
}

void AddMatching(Node& node, Mode mode, Node& touchArea) {
    node.Add<MatchedWordHandler>();
    node.Add<GestureController>(mode).targetRect = &touchArea;
    // LineColor is added in the normal mode alone, so code that looks for it has to allow for its
    // absence in other modes.
    if (mode == Mode::Normal) node.Add<LineColor>();
}

Node& AddPickedWordBubble(Node& parent, Mode mode) {
    // The root has no width and stays put, while the pill inside it changes width and shakes.
    Node& root = kit::Box(parent, "PickedWord", {.size = {0, kBubbleHeight}});
    Node& pill = kit::Box(root, "Bubble", {.size = {kBubbleHeight, kBubbleHeight}}).SetActive(false);
    Label& letters = pill.AddChild("Letters").Add<Label>(u"", kBubbleFontSize, kWhite).SetWeight(FontWeight::Black);
    letters.SetShadow(skin::kShadow.WithAlpha(0.5f), {0, -3}, 4);
    // Fits the width to the letters with the padding, and leaves the height at 96.
    pill.Add<SizeFitter>(letters, true, false, Vec2{kBubblePadding, 0});

    auto& bubble = root.Add<PickupLetterTextController>(mode);
    bubble.PickupLetterTray = &pill;
    bubble.pickupLetterText = &letters;
    bubble.textBackground = &pill.Add<Image>(kWhite, kFullyRound);
    bubble.canvasGroup = &pill.Add<CanvasGroup>();

    // Plays the answer, then fades the pill out: 0.36 + 0.12 = 0.48 seconds. A punch that is
    // killed halfway would leave the pill displaced or swollen, so OnKill puts position and scale
    // back. It does not restore the alpha, so the next word has to raise it again.
    const auto thenFade = [group = bubble.canvasGroup](const Animator& animate, Tween answer) {
        return animate.Sequence().Append(answer).Append(animate.FadeTo(*group, 0, 0.12f)).OnKill([group] {
            group->node().SetPosition({}).SetScale(1);
        });
    };
    // Both triggers are children of the root, because under the pill, which starts inactive,
    // activating them would play nothing.
    bubble.correctAnimation = &kit::AnimationTrigger(root, "Nod", [=, pill = Handle(&pill)](const Animator& animate) {
        return thenFade(animate, animate.PunchScale(*pill, {0.16f, 0.16f}, 0.36f, 8, 0.3f));
    });
    bubble.wrongAnimation = &kit::AnimationTrigger(root, "Shake", [=, pill = Handle(&pill)](const Animator& animate) {
        return thenFade(animate, animate.PunchPosition(*pill, {26, 0}, 0.36f, 16).SetEase(Ease::Linear));
    });
    return root;
}

}  // namespace lexmoor
