/*
 * Supplies the shared parts from which a mode's builder puts its play screen together: the centred
 * game panel, the fan's wind, the stacking of a grid screen and the wiring of the view. The calls
 * depend on each other through the node tree. StackGridScreen looks for the Stage on the game
 * panel's parent, where AddGamePanel puts it, and WirePlayView takes a board and word panel that
 * must exist by then. No state is kept here between calls.
 */
#include "scenes/play/PlayScreen.h"

#include "data/WordDictionary.h"
#include "engine/particles/ParticleSystem.h"
#include "panels/LetterGridLayout.h"
#include "play/PanelSizes.h"
#include "play/PlayGameView.h"
#include "play/Stage.h"
#include "play/effects/FanEffectCtrl.h"
#include "scenes/kit/Pieces.h"
#include "scenes/play/Board.h"

namespace lexmoor {
namespace {

// On the line of the HUD's top row.
constexpr kit::Spot kTitleSpot{{0, -90}, {250, 90}, anchor::kTop};
constexpr kit::Spot kChapterButtonSpot{{344, -90}, {100, 100}, anchor::kTopLeft};

constexpr float kGustWidth = 2200;
constexpr Color kWindColor = Color::Hex(0x7cc4ff, 0.55f);

/// It starts just off the screen's left edge, and its own width takes it off the right one.
void BuildGust(Node& gust) {
    // A right pivot on the screen's left edge puts all of the width outside, from -2200 to 0.
    gust.SetPivot(anchor::kRight).Place(anchor::kLeft, {}, {kGustWidth, 0});
    // The picture fills just the leading 30 percent, 0.3 * 2200 = 660, and the other 1540 trail
    // behind it empty.
    gust.AddChild("Wind").SetAnchors({0.7f, 0}, {1, 1}).Add<Image>(skin::Sprite("wind"), kWindColor);
}

ParticleStyle BlownLeaves() {
    return {.picture = skin::Sprite("leaf"),
            .colors = {Color::Hex(0x4cc93f), Color::Hex(0x9bd84a), Color::Hex(0xffc53d)},
            .rate = 12,
            .duration = 1.8f,
            .area = {0, 900},
            .life = {1.3f, 1.6f},
            .size = {36, 64},
            .speed = {1000, 1400},
            .direction = {-4, 16},
            .angle = {0, 360},
            .spin = {-420, 420},
            .gravity = {0, -220},
            .fadeOut = 0.2f,
            .playOnEnable = false};
}

}  // namespace

Node& AddGamePanel(Node& screen) {
    Node& stage = kit::Sheet(screen, "Stage");
    Node& panel = kit::Box(stage, "GamePanel", {.size = {PanelSizes::kSide, PanelSizes::kGamePanelHeight}});
    // The stage belongs on the panel's direct parent, because StackGridScreen fetches it from
    // there.
    stage.Add<Stage>(panel);
    return panel;
}

FanEffectCtrl& AddFanEffect(Node& screen) {
    Node& wind = kit::Sheet(screen, "FanEffect");
    auto& effect = wind.Add<FanEffectCtrl>();
    effect.windTemplate = BuildGust;
    // The leaves start 40 outside the left edge, so they blow into view instead of popping up.
    effect.particle = &kit::Box(wind, "Leaves", {{-40, -100}, {}, anchor::kLeft}).Add<ParticleSystem>(BlownLeaves());
    return effect;
}

void StackGridScreen(const PlayNodes& nodes, Mode mode) {
    // With pivot and anchor on the same edge and a zero position, the board lies flush with the
    // foot of the panel and grows upwards when it is resized. The word panel mirrors this from the
    // top.
    nodes.board.SetPivot(anchor::kBottom).SetAnchor(anchor::kBottom).SetPosition({});
    nodes.wordPanel.node().SetPivot(anchor::kTop).SetAnchor(anchor::kTop).SetPosition({});
    Node& bubble = AddPickedWordBubble(nodes.gamePanel, mode).SetAnchor(anchor::kTop);
    // This needs a game panel made by AddGamePanel, whose parent carries the Stage.
    nodes.gamePanel.Parent()->Get<Stage>()->PerchAbove(bubble);
}

void WirePlayView(PlayGameView& view, const PlayNodes& nodes) {
    view.node().Add<AccessWordDictionary>();
    view.GamePanelRect = &nodes.gamePanel;
    view.letterTrayRect = &nodes.board;
    // Already a pointer, unlike the other nodes, and null for the Link and Scroll screens.
    view.LetterWheel = nodes.letterArea;
    view.gridLayoutRect = &nodes.wordPanel.node();
    view.GridLayout = &nodes.wordPanel;
    view.LevelText = &kit::Title(view.node(), kTitleSpot, 56);
    view.SelectChapterBtn = &kit::IconButton(view.node(), "icon_list", kChapterButtonSpot)
                                 .Bind("PlayGameView.SelectChapter", &view, &PlayGameView::SelectChapter)
                                 .node();
}

}  // namespace lexmoor
