#include "scenes/LoadingScene.h"

#include "data/GameConfig.h"
#include "scenes/kit/Pieces.h"
#include "services/FlurryHelper.h"
#include "services/GUIStatisticalData.h"

namespace lexmoor {
namespace {

constexpr Vec2 kLogoPosition{0, 500};
constexpr kit::Spot kBarSpot{{0, 360}, {680, 52}, anchor::kBottom};
constexpr float kBarRim = 10;

Image& BuildBar(Node& scene) {
    Node& track = kit::Shape(scene, kBarSpot, skin::kInk.WithAlpha(0.55f)).node();
    return kit::Sheet(track, "Bar", Insets::All(kBarRim)).Add<Image>(skin::kGold, kFullyRound).SetFillAmount(0.1f);
}

}  // namespace

void BuildLoadingScene(Node& scene) {
    // Analytics are up before the loader makes its first report.
    scene.Add<FlurryHelper>();
    scene.Add<GUIStatisticalData>();

    kit::Sheet(scene, "Backdrop").Add<Image>(LoadPicture("Backgrounds/loading")).SetFit(ImageFit::Cover);
    kit::Sprite(scene, "logo", {kLogoPosition});
    scene.Add<GameConfig>().jinduBar = &BuildBar(scene);
}

}  // namespace lexmoor
