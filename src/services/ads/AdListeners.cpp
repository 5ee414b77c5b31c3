/*
 * Sorts the SDK's ad events by kind and raises the matching event of the proxy, with a log line
 * for loads and, where wanted, for failures.
 */
#include "services/ads/AdListeners.h"

#include "platform/Log.h"

namespace lexmoor {

void AdListenerProxy::Raise(const AdEvent& event) const {
    switch (event.kind) {
        case AdEvent::Kind::Loaded: LogInfo("{0} ad loaded", kind_); return OnSuccess();
        case AdEvent::Kind::Failed:
            // Only the log line depends on the flag; listeners hear of each failure.
            if (logsFailures_) LogInfo("{0} ad failed to load", kind_);
            return OnFailure();
        case AdEvent::Kind::Shown: return OnShow({event.source, event.id});
        case AdEvent::Kind::Rewarded: return OnFinishWithReward();
        case AdEvent::Kind::Clicked: return OnClick();
        case AdEvent::Kind::Dismissed: return OnDismiss();
    }
}

}  // namespace lexmoor
