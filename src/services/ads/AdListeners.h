#pragma once

#include <string>

#include "engine/Event.h"
#include "platform/Ads.h"

namespace lexmoor {

struct AdLoadedEventArgs {
    std::string Source;
    std::string Id;
};

/// Turns what the SDK says of one kind of ad into events. Main thread only.
class AdListenerProxy {
public:
    Event<> OnSuccess;  ///< An ad has loaded.
    Event<> OnFailure;
    Event<const AdLoadedEventArgs&> OnShow;
    Event<> OnFinishWithReward;
    Event<> OnClick;
    Event<> OnDismiss;

    void Raise(const AdEvent& event) const;

protected:
    AdListenerProxy(const char* kind, bool logsFailures) : kind_(kind), logsFailures_(logsFailures) {}

private:
    const char* kind_;
    bool logsFailures_;
};

struct InterstitialAdListener : AdListenerProxy {
    InterstitialAdListener() : AdListenerProxy("inter", true) {}
};

struct RewardVideoAdListener : AdListenerProxy {
    RewardVideoAdListener() : AdListenerProxy("reward", true) {}
};

struct BannerAdListener : AdListenerProxy {
    BannerAdListener() : AdListenerProxy("banner", false) {}
};

}  // namespace lexmoor
