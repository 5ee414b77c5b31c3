/*
 * Posts a yes-or-no call to the ad SDK's thread and keeps a shared future, through which the asker
 * polls or waits.
 */
#include "services/ads/SdkQuestion.h"

#include "platform/Ads.h"
#include "platform/Log.h"

namespace lexmoor {

SdkQuestion::SdkQuestion(AdSdk& sdk, std::function<bool()> ask) {
    // The task owns shares of the flag and the promise and does not touch `this`, so it may
    // outlive the question.
    sdk.Post([withdrawn = withdrawn_, promise = promise_, ask = std::move(ask)] {
        if (*withdrawn) return;
        try {
            promise->set_value(ask());
        } catch (const std::exception& failure) {
            LogError(failure.what());
            promise->set_value(false);
        }
    });
}

bool SdkQuestion::IsAnswered() const { return answer_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

bool SdkQuestion::Answer(std::chrono::milliseconds patience) {
    if (answer_.wait_for(patience) == std::future_status::ready) return answer_.get();
    LogWarning("The ad SDK did not answer in time");
    return false;
}

}  // namespace lexmoor
