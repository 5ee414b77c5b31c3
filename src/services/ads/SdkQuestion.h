#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace lexmoor {

class AdSdk;

/// A yes-or-no question put to the SDK's thread. If that thread has not begun on it when this ends, it never does: an
/// ad that the game has given up on must not appear later.
class SdkQuestion {
public:
    SdkQuestion(AdSdk& sdk, std::function<bool()> ask);
    ~SdkQuestion() { *withdrawn_ = true; }
    SdkQuestion(const SdkQuestion&) = delete;
    SdkQuestion& operator=(const SdkQuestion&) = delete;

    bool IsAnswered() const;
    /// False when there is no answer within that time, or when asking failed.
    bool Answer(std::chrono::milliseconds patience = {});

private:
    std::shared_ptr<std::atomic<bool>> withdrawn_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::promise<bool>> promise_ = std::make_shared<std::promise<bool>>();
    std::shared_future<bool> answer_ = promise_->get_future();
};

}  // namespace lexmoor
