#pragma once

#include "data/Singletons.h"

namespace lexmoor {

/// The events that cross screens and services.
class GUIEventHandler : public SingleInstance<GUIEventHandler> {
public:
    Event<> onFinishSeriesAtChapterSelectPage;
    /// Every time a play view is enabled.
    Event<> onEnterPlayGameView;
    Event<> onFeedbackCompleted;
    /// Everyone hears these two; the ad policy's `rewardType` says whose video it was.
    Event<> onRewardVideoCompleted;
    Event<> onRewardVideoInterrupted;
    Event<> onInterstitialCompleted;
    Event<> onRateViewDisplay;
    Event<> onRateCompleted;
    Event<> onBannerADAboutToShow;

private:
    void OnWake() override { BecomeInstance(); }
};

}  // namespace lexmoor
