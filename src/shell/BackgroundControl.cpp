#include "shell/BackgroundControl.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LevelData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/SystemInfoAccess.h"

namespace lexmoor {
namespace {

constexpr float kDissolveSeconds = 0.5f;

/// The daily challenge has no series of its own, and borrows that of the classic level in play.
SeriesRef SeriesOnShow() {
    const std::vector<LevelRef>& levels = LevelData::Instance()->allLevelsData;
    if (!GameData::IsDaily() || levels.empty()) return GameInfoHolder::Instance()->currentSeries;
    return levels[std::clamp<int>(GameData::LastPlayingLevelOrderNormal(), 1, std::ssize(levels)) - 1]->Series();
}

}  // namespace

PictureRef BackgroundControl::StillPicture(std::string_view name) {
    return LoadPicture(Format("Backgrounds/{0}", name));
}

void BackgroundControl::SetBackgrounImage() {
    const std::string file = SeriesOnShow()->bgimg;
    const std::string name = file.substr(0, file.find('.'));
    if (name == lastSeriesName_) return;

    const PictureRef previous = backgroundImage->GetPicture();
    Show(name);
    DissolveFrom(previous);
}

void BackgroundControl::Show(const std::string& name) {
    lastSeriesName_ = name;
    backgroundImage->SetPicture(StillPicture(name));

    if (lastSeriesBackgroundObject_) lastSeriesBackgroundObject_->Destroy();
    const NodeTemplate* motion = engine().FindTemplate(kTemplateFolder + name);
    if (motion && SystemInfoAccess::isDeviceHighPerformance) {
        lastSeriesBackgroundObject_ = &backgroundImage->node().Instantiate(*motion, name);
    }
}

void BackgroundControl::DissolveFrom(const PictureRef& previous) {
    const CanvasGroup* canvas = backgroundImage->node().GetInParents<CanvasGroup>();
    if (!previous || !canvas || canvas->Alpha() == 0) return;

    Image& veil = backgroundImage->node().AddChild("Previous").Stretch().Add<Image>(previous);
    Animate().FadeTo(veil, 0, kDissolveSeconds).OnComplete([&veil] { veil.node().Destroy(); });
}

}  // namespace lexmoor
