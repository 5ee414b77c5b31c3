#include "app/Application.h"

#include "engine/PointerInput.h"
#include "platform/Workers.h"
#include "scenes/AdOverlay.h"

namespace lexmoor {

Application::Application(Platform& platform) : platform_(platform), standIns_(platform), engine_(platform) {
    if (PlaceholderAds* ads = standIns_.Ads()) {
        adOverlay_ = &AddAdOverlay(engine_.KeptRoot());
        adOverlay_->onClose.Add(adOverlay_.Get(), [ads] { ads->CloseCard(); });
    }
}

Application::~Application() { platform_.workers->AwaitIdle(); }

void Application::PollServices() {
    standIns_.Poll(minimised_);
    if (PlaceholderAds* ads = standIns_.Ads()) PresentAds(*ads);
}

void Application::PresentAds(PlaceholderAds& ads) {
    const AdDisplay display = ads.Advance();
    adOverlay_->Show(display);
    // The overlay is updated at every poll, but the steps below run only when a card appears or
    // goes; otherwise touches would be cancelled every frame.
    if (behindAd_ == display.card.has_value()) return;
    behindAd_ = display.card.has_value();

    // The game neither hears the touches that were meant for an ad nor finds them when it resumes.
    engine_.SceneRoot().SetHidden(behindAd_);
    engine_.Pointer().Cancel();
    engine_.Pointer().EndFrame();
    engine_.SetPaused(minimised_ || behindAd_);
}

void Application::SetMinimised(bool minimised) {
    minimised_ = minimised;
    engine_.SetPaused(minimised_ || behindAd_);
}

void Application::PressBack() {
    if (behindAd_) return standIns_.Ads()->CloseCard();
    engine_.PressBack();
}

}  // namespace lexmoor
