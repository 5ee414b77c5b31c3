/*
 * Puts together the loading scene: reporting first, then the loader, then the pictures that the
 * loader is given pointers to. One bar image serves both `Loading` and `GameConfig`, so either can
 * move its fill.
 */
#include "scenes/LoadingScene.h"

#include "data/GameConfig.h"
#include "scenes/kit/Pieces.h"
#include "scenes/kit/Scenery.h"
#include "services/FlurryHelper.h"
#include "services/GUIStatisticalData.h"
#include "shell/Loading.h"

namespace lexmoor {
namespace {

constexpr kit::Spot kBarSpot{{0, 360}, {680, 56}, anchor::kBottom};
constexpr float kBarRim = 6;

// Three nested shapes, each a rim of 6 inside the last: the card is 680 by 56, the track 668 by 44
// and the gold bar 656 by 32. The gold starts a tenth full.
Image& BuildBar(Node& scene) {
    Node& frame = kit::Shape(scene, kBarSpot, skin::kCard).node();
    Node& track = kit::Sheet(frame, "Track", Insets::All(kBarRim));
    track.Add<Image>(skin::kInk, kFullyRound);
    return kit::Sheet(track, "Bar", Insets::All(kBarRim)).Add<Image>(skin::kGold, kFullyRound).SetFillAmount(0.1f);
}

}  // namespace

void BuildLoadingScene(Node& scene) {
    // Analytics are up before the loader makes its first report.
    scene.Add<FlurryHelper>();
    scene.Add<GUIStatisticalData>();

    Loading& loading = scene.Add<Loading>();
    loading.canvas = &scene;
    Node& lake = kit::Landscape(scene, "loading").node();
    loading.waterFall.fill(&kit::Waterfall(lake, kit::kHomeWaterfall).SetActive(false));
    kit::Sprite(scene, "logo", {kLoadingLogoPosition});
    loading.loadingprocess = &BuildBar(scene);
    scene.Add<GameConfig>().jinduBar = loading.loadingprocess;
}

}  // namespace lexmoor
