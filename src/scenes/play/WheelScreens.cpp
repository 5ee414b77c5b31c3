/*
 * Assembles the two screens that have a letter wheel below an answer grid. Connect and Cross run
 * through one template, `BuildWheelScreen`, and differ in their tray, grid and view types. Wheel
 * letters and answer cells are built by functions handed to object pools, so these run when a pool
 * makes a node and not while the screen is assembled. The template keeps a fixed order: the
 * handler of picked letters, the grid, the wheel, the matching that reads the wheel's letter node,
 * and last the play view that ties them together.
 */
#include "scenes/play/WheelScreens.h"

#include "board/trays/WheelTray.h"
#include "data/ObjectPoolSimple.h"
#include "engine/Collider.h"
#include "engine/ui/Polyline.h"
#include "matching/GUILinePathCross.h"
#include "matching/WordGestureReceiverCross.h"
#include "panels/answers/GameLetterGridCell.h"
#include "panels/answers/LetterGridLayoutConnect.h"
#include "panels/answers/LetterGridLayoutCross.h"
#include "play/WheelPlayView.h"
#include "scenes/kit/Pieces.h"
#include "scenes/play/Board.h"
#include "scenes/play/PlayScreen.h"
#include "scenes/play/WordPanel.h"
#include "screens/dictionary/DictionaryActive.h"
#include "shell/hud/UIViewAnimatableButton.h"

namespace lexmoor {
namespace {

constexpr Vec2 kWheelSize{700, 700};
constexpr Vec2 kWheelLetterSize{152, 152};
constexpr float kWheelFontSize = 116;
/// Small enough for a stroke between two letters to pass the one that stands between them on the rim.
constexpr float kWheelLetterReach = 72;
constexpr float kLineWidth = 26;
constexpr float kBubbleRise = 54;
/// The answers fill the screen, so the praise comes below the top bar rather than at the very top.
constexpr float kPraiseDepth = 220;

constexpr float kAnswerFontSize = 108;
/// A tile's face lies above its darker lower edge.
constexpr float kTileFaceRise = 4.5f;
constexpr Vec2 kStarSize{104, 104};
/// Its lower edge level with the star button's on the other side, clear of the screen's bottom.
constexpr kit::Spot kMeaningsButtonSpot{{430, 70}, {130, 130}, anchor::kBottom};

void BuildWheelLetter(Node& node) {
    auto& letter = node.SetSize(kWheelLetterSize).Add<WordGestureReceiverCross>();
    // Made before the letter, so that it lies under it.
    letter.wordBackground = &kit::Shape(node, {.size = kWheelLetterSize}, kWhite);
    AddLetterAndCollider(letter);
    // `AddLetterAndCollider` makes the collider and the text, so both can be adjusted only after
    // it. The reach of 72 ends a little inside the letter's own half width, 152 / 2 = 76.
    letter.collider->SetRadius(kWheelLetterReach);
    letter.letterText->SetFontSize(kWheelFontSize);
}

void WireWheel(WheelTray& tray, Mode mode) {
    Node& wheel = tray.node();
    tray.trayImage = &kit::Sheet(wheel, "Disc").Add<Image>();
    tray.trayImageSprites = {skin::Sprite("wheel_dark"), skin::Sprite("wheel_light")};
    tray.CrossPool = &wheel.AddChild("LetterPool").Add<ObjectPoolSimple>(BuildWheelLetter);
    AddTrayAnimations(tray, wheel);

    Node& line = wheel.AddChild("Line");
    auto& path = line.Add<GUILinePathCross>(mode);
    path.lineRenderer = &line.Add<Polyline>(kLineWidth);
    path.canvas = &line.Add<Canvas>(GUILinePathCross::kOrder);

    tray.letterTransform = &wheel.AddChild("Letters");
    // One above the line's canvas, so a stroke runs under the letters that it joins.
    tray.letterTransform->Add<Canvas>(GUILinePathCross::kOrder + 1);
}

void BuildAnswerCell(Node& node) {
    constexpr Vec2 kSize{GameLetterGridCell::kSide, GameLetterGridCell::kSide};
    auto& cell = node.SetSize(kSize).Add<GameLetterGridCell>();
    // All that is seen of a cell hangs under `View`. It can be moved, turned or faded as one,
    // while the pooled node itself keeps its place in the grid.
    Node& view = kit::Sheet(node, "View");
    cell.rt = &view;
    cell.viewCanvas = &view.Add<CanvasGroup>();
    cell.GridImage = &kit::Sprite(view, "tile", {.size = kSize});
    cell.RimImage = &kit::Sprite(view, "tile_rim", {.size = kSize});
    cell.TipsFrameImage = &kit::Sprite(view, "rounded_outline", {.size = kSize}).SetBorderScale(0.6f);

    Node& face = view.AddChild("Face").SetPosition({0, kTileFaceRise});
    cell.LetterText = &face.AddChild("Letter").Add<Label>(u"", kAnswerFontSize);
    cell.StarBonusImage = &kit::Sprite(face, "coin", {.size = kStarSize});
    // A canvas of its own lets the coin change its drawing order without the tile: it rests at
    // `kStarOrder` and has `starFlightOrder` for its flight.
    cell.starCanvas = &cell.StarBonusImage->node().Add<Canvas>(GameLetterGridCell::kStarOrder);
    cell.starFlightOrder = layer::kEffects;

    // Keeps the tile at full strength while its button is disabled; the tile is an answer first
    // and a button second.
    cell.btn = &view.Add<Button>().SetDisabledAlpha(1);
    cell.btn->Bind("GameLetterGridCell.ShowWordExplanationAcrossThisGrid", &cell,
                   &GameLetterGridCell::ShowWordExplanationAcrossThisGrid);
    // The rotation is set to zero before the punch and again when the tween is killed. A shake cut
    // short would otherwise leave the tile tilted, and the next one would swing about that tilt.
    // The lambdas copy the pointer, as they outlive this function's `cell` reference.
    cell.shakeAnimationObject = &kit::AnimationTrigger(node, "Shake", [view = cell.rt](const Animator& animate) {
        return animate.PunchRotation(view->SetRotation(0), 10, 0.4f).OnKill([view] { view->SetRotation(0); });
    });
}

void WireAnswerGrid(AnswerGrid& grid) {
    WireWordPanel(grid, kPraiseDepth);
    grid.CrossRoot = &grid.node().AddChild("Cells");
    grid.cellPool = &grid.node().AddChild("CellPool").Add<ObjectPoolSimple>(BuildAnswerCell);
}

void AddMeaningsButton(PlayGameView& view, Node& wheelFrame) {
    // The holder keeps its size and carries the components, and only the disc inside it is scaled.
    // The disc starts at 0, so the button is unseen until its pop-in runs.
    Node& holder = kit::Box(wheelFrame, "Meanings", kMeaningsButtonSpot);
    holder.Add<DictionaryActive>();
    Node& disc = kit::DiscButton(holder, "tool_dictionary", {.size = kMeaningsButtonSpot.size})
                     .Bind("PlayGameView.OpenDictionary", &view, &PlayGameView::OpenDictionary)
                     .node()
                     .SetScale(0);
    view.AaBtn = &holder.Add<UIViewAnimatableButton>();
    view.AaBtn->EnterAnimationControlObject = {&kit::PopInTrigger(holder, disc)};
    view.AaBtn->EvacuateAnimationControlObject = {&kit::PopOutTrigger(holder, disc)};
}

template <Mode M, class Tray, class Grid, class View>
void BuildWheelScreen(MainScene& scene) {
    Node& screen = AddPlayScreen<M>(scene);
    Node& gamePanel = kit::Sheet(screen, "GamePanel");
    // The grid comes before the wheel so that the bubble is drawn over it, and after the handler that it listens to.
    gamePanel.Add<PickupedLetterHandlerWheel>(M);
    Grid& grid = kit::Sheet(gamePanel, "Answers").Add<Grid>();
    WireAnswerGrid(grid);

    // Anchor and pivot are both at the bottom, so the frame stands on the screen's lower edge;
    // with a centred pivot, half of its 700 would hang below.
    Node& frame = kit::Box(gamePanel, "Wheel", {{}, kWheelSize, anchor::kBottom}).SetPivot(anchor::kBottom);
    Tray& tray = kit::Sheet(frame, "Tray").Add<Tray>();
    WireWheel(tray, M);
    // Must follow `WireWheel`, which sets `letterTransform`; before that there is no node to pass
    // on.
    AddMatching(gamePanel, M, *tray.letterTransform);
    AddPickedWordBubble(frame, M).SetAnchor(anchor::kTop).SetPosition({0, kBubbleRise});

    // The null stands where the grid screens pass their letter area. Code that takes `PlayNodes`
    // from both kinds of screen has to allow for it.
    AddMeaningsButton(AddPlayView<View>(screen, {gamePanel, frame, nullptr, grid}), frame);
}

}  // namespace

void BuildConnectScreen(MainScene& scene) {
    BuildWheelScreen<Mode::Connect, LetterTrayConnect, LetterGridLayoutConnect, PlayGameViewConnect>(scene);
}

void BuildCrossScreen(MainScene& scene) {
    BuildWheelScreen<Mode::Cross, LetterTrayCross, LetterGridLayoutCross, PlayGameViewCross>(scene);
}

}  // namespace lexmoor
