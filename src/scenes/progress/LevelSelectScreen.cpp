/*
 * Lays out the room for the level grid under a ribbon with the series' name, and leaves the view a
 * function that builds one cell, chosen by theme. No cell is made here. Both kinds of cell share
 * one builder for the disc, ring and button, then add their own number and lock.
 */
#include "data/GameData.h"
#include "engine/ui/Layouts.h"
#include "scenes/MainScene.h"
#include "scenes/kit/Pieces.h"
#include "scenes/progress/ProgressScreens.h"
#include "scenes/progress/RoundButton.h"
#include "screens/levels/LevelSelectCell.h"
#include "screens/levels/SelectLevelView.h"
#include "screens/levels/SelectLevelViewController.h"
#include "shell/uikit/SequenceAnimations.h"

namespace lexmoor {
namespace {

using namespace kit;

constexpr int kColumns = 4;
constexpr Vec2 kCellSize{200, 200};
constexpr Vec2 kCellSpacing{26, 12};
constexpr Vec2 kDiscSize{176, 176};
constexpr Vec2 kRingSize{216, 216};
// The ribbon's foot is 285 + 85 = 370 below the top, so the grid's room starts 20 under it.
constexpr float kGridTop = 390;
constexpr float kBannerRoom = 170;

void Breathe(Node& ring) {
    auto& breath = ring.Add<GUIScaleSequenceAnimation>();
    // The second step returns to 1, so the loop of 1.4 seconds starts over without a jump.
    breath.allSequence = {{{1.07f, 1.07f}, 0.7f}, {{1, 1}, 0.7f}};
    breath.PlayOnEnable = breath.isLoop = true;
}

RoundButton BuildCell(LevelSelectCell& cell) {
    const RoundButton parts = BuildRoundButton(cell, kDiscSize, kRingSize);
    cell.circleRT = &parts.circle;
    cell.bgImage = &parts.disc;
    cell.animateRing = &parts.ring;
    Breathe(parts.ring.node());
    cell.startBtn = &parts.button.SetDisabledAlpha(0.6f).Bind("LevelSelectCell.Play", &cell, &LevelSelectCell::Play);
    return parts;
}

void FlatCell(Node& node) {
    auto& cell = node.SetSize(kCellSize).Add<LevelSelectCell_0>();
    const RoundButton parts = BuildCell(cell);
    cell.bgImageShadow = &parts.shadow;
    // These sizes are for the circle, over which the disc and shadow are stretched, so both follow
    // it: 140 when locked, 176 when playing.
    cell.completeCircleSize = {164, 164};
    cell.playingCircleSize = kDiscSize;
    cell.lockedCircleSize = {140, 140};
    cell.levelIndexText = &InkText(parts.face, {}, 68).SetWeight(FontWeight::Black).SetOutline(kWhite, 5);
    cell.Lock = &Sprite(parts.face, "icon_lock", {{}, {76, 76}}).node();
}

void GlossyCell(Node& node) {
    auto& cell = node.SetSize(kCellSize).Add<LevelSelectCell_1>();
    const RoundButton parts = BuildCell(cell);
    cell.levelIndexText = &InkText(parts.face, {{}, {140, 100}}, 72).SetWeight(FontWeight::Black);
    cell.Lock = &Sprite(parts.face, "lock", {{60, -60}, {72, 72}}).node();
}

}  // namespace

void BuildLevelSelectScreen(MainScene& scene) {
    Node& screen = scene.AddScreen<SelectLevelViewController>(SceneType::LevelSelect).node();
    SelectLevelView& view = screen.Add<SelectLevelView>();
    view.cellTemplate = GameData::Theme() == 0 ? FlatCell : GlossyCell;

    view.titleBanner = &Sprite(screen, "ribbon", {{0, -285}, {820, 170}, anchor::kTop});
    view.seriesNameText = &InkText(view.titleBanner->node(), {{0, 17}, {560, 110}}, 80).SetWeight(FontWeight::Black);

    Node& room = Sheet(screen, "Room", {0, kGridTop, 0, kBannerRoom});
    Node& cells = room.AddChild("Levels").SetAnchor(anchor::kTop).SetPivot(anchor::kTop);
    // A series' picture is often of the series' own colour.
    cells.Add<Image>(skin::kShadow.WithAlpha(0.5f), 72.f);
    view.gridLayout = &cells.Add<GridLayout>(kCellSize, kCellSpacing, kColumns);
    view.gridLayout->padding = Insets::All(40);
    // The panel takes its size from its cells: four columns make 4 × 200 + 3 × 26 + 2 × 40 = 958
    // across, and, hung from the top, it lengthens downwards with each row.
    view.gridLayout->fitWidth = view.gridLayout->fitHeight = true;
}

}  // namespace lexmoor
