/*
 * Overrides the base view's banner step: the wheel and the grid are placed and scaled separately,
 * and the game panel itself is not moved.
 */
#include "play/WheelPlayView.h"

#include "play/WheelPlacement.h"
#include "services/ADClient.h"
#include "shell/uikit/ScreenFit.h"

namespace lexmoor {

void WheelPlayView::handleBannerAdLayout() {
    ADClient& ads = *ADClient::Instance();
    // Left empty when no banner shows, which selects the banner-free heights; a height of 0 would
    // still count as a banner.
    std::optional<float> banner;
    if (ads.ShouldShowBannerAD()) banner = ads.UIBannerAdHeight();

    const float ratio = ScaleControl::currentRatio();
    const WheelPlacement placement = ScreenMode() == Mode::Connect
                                         ? WheelPlacement::ForConnect(banner, ratio)
                                         : WheelPlacement::ForCross(banner, ratio, GamePanelRect->Size().y);
    letterTrayRect->SetPosition({0, placement.wheelBottom}).SetScale(placement.wheelScale);
    gridLayoutRect->Stretch({0, WheelPlacement::kTopInset, 0, placement.gridBottom}).SetScale(placement.gridScale);
}

}  // namespace lexmoor
