/*
 * Fits nodes to the screen by comparing its aspect, width over height, with the design's 0.5625.
 * ScaleControl works out its ratios at each call, whereas the components apply theirs once, as
 * they wake or start, and do not follow a later change of shape. The close button is the
 * exception: it is placed each time it is enabled.
 */
#include "shell/uikit/ScreenFit.h"

#include "data/LanguageService.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"

namespace lexmoor {
namespace {

constexpr float kDesignAspect = Screen::kDesignSize.x / Screen::kDesignSize.y;
constexpr float kShareAboveBanner = 182.f / 192;
constexpr float kCloseButtonInset = 40;

bool IsWiderThanDesign() { return engine().screen().Aspect() > kDesignAspect; }

// Stretches the node along one axis and lets the fitter derive the other, choosing the axis that
// leaves no gap. A square picture on a 9:16 screen has ratio 1 against 0.5625, so height leads and
// the width overhangs equally on both sides. A shape without height is left alone, as it has no
// ratio.
void CoverScreen(Node& node, Vec2 shape) {
    if (shape.y <= 0) return;
    const float ratio = shape.x / shape.y;
    const bool widthLeads = engine().screen().Aspect() >= ratio;
    node.SetPivot(anchor::kCentre);
    node.SetAnchors(widthLeads ? anchor::kLeft : anchor::kBottom, widthLeads ? anchor::kRight : anchor::kTop);
    ExpandView::SetRect(node, -2, -2, -2, -2);

    AspectFitter& fitter = node.GetOrAdd<AspectFitter>();
    fitter.mode = widthLeads ? AspectFitter::Mode::WidthControlsHeight : AspectFitter::Mode::HeightControlsWidth;
    fitter.ratio = ratio;
}

}  // namespace

float ScaleControl::currentRatio() { return std::min(currentRatioReal(), 1.f); }

// The cap comes last, so a tall screen can absorb the banner: 1.25 * 0.948 still gives 1, while
// 3:4 gives about 0.71.
float ScaleControl::currentADRatio() { return std::min(currentRatioReal() * kShareAboveBanner, 1.f); }

float ScaleControl::currentRatioReal() { return kDesignAspect / engine().screen().Aspect(); }

void AspectRatioFillView::OnStart() {
    const Image* image = node().Get<Image>();
    if (image && image->GetPicture()) CoverScreen(node(), image->GetPicture()->Size());
}

void AspectScaleRect::OnStart() { CoverScreen(node(), node().Size()); }

void MaskScale::OnStart() {
    const Vec2 screen = engine().screen().size;
    // A 1080 by 2400 screen gives 1.25, and one of 1536 by 2048 gives about 0.70.
    const float factor = IsWiderThanDesign() ? Screen::kDesignSize.x / screen.x : screen.y / Screen::kDesignSize.y;
    mask1->SetSizeDelta(mask1->SizeDelta() * Vec2{1, factor});
    // Reads the height just set above, so the order matters.
    mask2->SetPosition({mask2->Position().x, mask1->SizeDelta().y});
}

void CanvasMatch::OnWake() { node().GetInParents<CanvasScaler>()->SetMatch(IsWiderThanDesign() ? 1 : 0); }

void ArabicCloseBtn::OnEnable() {
    const bool mirrored = LanguageService::IsCurrentArabic();
    const Vec2 corner = mirrored ? anchor::kTopLeft : anchor::kTopRight;
    (Btn ? *Btn : node())
        .SetAnchor(corner)
        .SetPivot(corner)
        .SetPosition(Vec2{mirrored ? 1 : -1, -1} * kCloseButtonInset);
}

}  // namespace lexmoor
