#include "data/GameData.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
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
constexpr Vec2 kCellSpacing{26, 18};
constexpr Vec2 kDiscSize{176, 176};
constexpr Vec2 kRingSize{216, 216};
constexpr float kGridTop = 380;

void Breathe(Node& ring) {
    auto& breath = ring.Add<GUIScaleSequenceAnimation>();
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
    cell.completeCircleSize = {164, 164};
    cell.playingCircleSize = kDiscSize;
    cell.lockedCircleSize = {140, 140};
    cell.levelIndexText = &InkText(parts.face, {}, 68).SetWeight(FontWeight::Black);
    cell.Lock = &Sprite(parts.face, "icon_lock", {{}, {76, 76}}).node();
}

void GlossyCell(Node& node) {
    auto& cell = node.SetSize(kCellSize).Add<LevelSelectCell_1>();
    const RoundButton parts = BuildCell(cell);
    cell.levelIndexText = &Title(parts.face, {{}, {140, 100}}, 72);
    cell.Lock = &Sprite(parts.face, "lock", {{60, -60}, {72, 72}}).node();
}

}  // namespace

void BuildLevelSelectScreen(MainScene& scene) {
    Node& screen = scene.AddScreen<SelectLevelViewController>(SceneType::LevelSelect).node();
    SelectLevelView& view = screen.Add<SelectLevelView>();
    view.cellTemplate = GameData::Theme() == 0 ? FlatCell : GlossyCell;
    Sheet(screen, "Dusk", Insets::All(-4)).Add<Image>(skin::kShadow, 0.f);

    view.titleBanner = &Sprite(screen, "ribbon", {{0, -285}, {820, 170}, anchor::kTop});
    view.seriesNameText = &InkText(view.titleBanner->node(), {{0, 17}, {560, 110}}, 80).SetWeight(FontWeight::Black);

    Node& window = Sheet(screen, "Window", {0, kGridTop, 0, 0});
    window.Add<Mask>();
    // Its pivot lets a short series rest a little above the middle.
    Node& cells = window.AddChild("Levels").SetPivot({0.5f, 0.75f});
    view.gridLayout = &cells.Add<GridLayout>(kCellSize, kCellSpacing, kColumns);
    view.gridLayout->padding = {0, 30, 0, 170};
    view.gridLayout->fitWidth = view.gridLayout->fitHeight = true;
    view.scrollView = &window.Add<ScrollView>(cells, Axis::Vertical);
}

}  // namespace lexmoor
