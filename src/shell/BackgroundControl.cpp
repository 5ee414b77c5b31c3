/*
 * Keeps the background in step with the series on show. A change of picture name swaps the still,
 * rebuilds any blur, replaces what moves over it and fades the old picture out on top. Blur is a
 * single blurred copy laid over the sharp picture, and a tween changes the copy's opacity instead
 * of blurring afresh for each value.
 */
#include "shell/BackgroundControl.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LevelData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shapes.h"
#include "shell/SystemInfoAccess.h"

namespace lexmoor {
namespace {

constexpr float kDissolveSeconds = 0.5f;
/// Each step of blur spreads a point of the picture over a bell of this deviation, in canvas units: at 5 the
/// landscape is soft, and still the same landscape.
constexpr float kDeviationPerBlur = 2;

/// The daily challenge has no series of its own, and borrows that of the classic level in play.
SeriesRef SeriesOnShow() {
    const std::vector<LevelRef>& levels = LevelData::Instance()->allLevelsData;
    if (!GameData::IsDaily() || levels.empty()) return GameInfoHolder::Instance()->currentSeries;
    // Level orders start at 1 and are forced into range: with 50 levels, 0 gives index 0 and 60
    // gives index 49.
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
    // The copy was made from the old picture. It goes first, so that `ShowBlur` makes another from
    // the new one.
    LetGoOfBlur();
    backgroundImage->SetPicture(StillPicture(name));
    ShowBlur(blur_);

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

void BackgroundControl::SetBlur(float amount) {
    // A running tween would overwrite the amount on its next step.
    blurTween_.Kill();
    AimBlur(amount);
    ShowBlur(amount);
}

Tween BackgroundControl::BlurTo(float amount, float seconds) {
    blurTween_.Kill();
    // The copy is made for the larger end. Going from 2 to 5 it is blurred for 5 and starts at an
    // opacity of 0.4; going from 5 to 0, a copy made for 5 is used again.
    AimBlur(std::max(amount, blur_));
    blurTween_ = Animate().Value(blur_, amount, seconds, [this](float value) { ShowBlur(value); });
    return blurTween_;
}

void BackgroundControl::AimBlur(float most) {
    if (most == blurredCopyAmount_) return;
    LetGoOfBlur();
    blurredCopyAmount_ = most;
}

const PictureRef& BackgroundControl::BlurredPicture() const {
    static const PictureRef none;
    return blurredCopy_ ? blurredCopy_->GetPicture() : none;
}

void BackgroundControl::ShowBlur(float amount) {
    blur_ = std::max(amount, 0.f);
    const PictureRef& sharp = backgroundImage->GetPicture();
    // The picture's width in canvas units, which the amount is measured in.
    const float width =
        backgroundImage->node().WorldBounds().Width() * engine().CanvasSize().x / engine().Root().WorldBounds().Width();
    // The amount is already stored, so `Show` can apply it once there is a picture.
    if (blur_ == 0 || !sharp || width <= 0) return LetGoOfBlur();

    if (!blurredCopy_) {
        // Turns canvas units into the picture's own: amount 5 on a picture 2048 wide, shown 1024
        // units wide, gives 5 * 2 * 2048 / 1024 = 20.
        const float deviation = blurredCopyAmount_ * kDeviationPerBlur * sharp->Size().x / width;
        Node& copy = backgroundImage->node().AddChild("Blurred").Stretch();
        // Under what moves over the picture.
        copy.SendToBack();
        blurredCopy_ = &copy.Add<Image>(Blurred(sharp, deviation));
    }
    blurredCopy_->SetAlpha(std::min(blur_ / blurredCopyAmount_, 1.f));
}

void BackgroundControl::LetGoOfBlur() {
    if (blurredCopy_) blurredCopy_->node().Destroy();
    blurredCopy_ = nullptr;
}

}  // namespace lexmoor
