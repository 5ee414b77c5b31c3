/*
 * Lets a test play the ad SDK's part. Calls from the engine are noted by name, and loading an ad
 * stores its listener under that name. The test then sends events to the listener from a worker
 * thread, or sets the flags that decide how the next calls answer. Since the engine's jobs and the
 * test run on different threads, the notes and listeners share one mutex. Let the thread become
 * idle before judging the outcome.
 */
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "platform/Ads.h"
#include "platform/Workers.h"

namespace lexmoor {

/// An ad SDK on a thread of its own, which does only what a test tells it to.
class ScriptedSdk : public AdSdk {
public:
    bool expectsConfigUpdate = false;
    std::atomic<bool> reportsMediation = true;
    std::atomic<bool> failsToMakeBanner = false;
    std::atomic<bool> agreesToShow = true;
    std::string configuration;

    /// From now on jobs pile up, as behind a thread that hangs.
    void Freeze() { frozen_ = true; }
    void Thaw() {
        // Must come first, or Post would put the jobs straight back on the backlog.
        frozen_ = false;
        for (auto& job : std::exchange(backlog_, {})) Post(std::move(job));
        AwaitIdle();
    }
    // Jobs held back by a freeze are not waited for, as they have not reached the thread.
    void AwaitIdle() { thread_.AwaitIdle(); }

    void SendConfigUpdate() { thread_.Run(onConfigUpdate_); }
    /// To the listener of "banner", "inter" or "video", from the SDK's thread.
    void Send(std::string ad, std::vector<AdEvent::Kind> events) {
        // Captures copies, because the job may run after Send has returned. The ad must have been
        // loaded before, or there is no listener to call.
        thread_.Run([this, ad, events] {
            for (const auto kind : events) ListenerOf(ad)({kind});
        });
    }
    std::vector<std::string> Calls() {
        // Lets running jobs add their notes first. The list is never cleared, so it covers the
        // SDK's whole life.
        AwaitIdle();
        const std::lock_guard lock(mutex_);
        return calls_;
    }

    void Post(std::function<void()> job) override {
        if (frozen_) return backlog_.push_back(std::move(job));
        thread_.Run(std::move(job));
    }
    void AddTestDevice(const std::string&) override { Note("test device"); }
    void EnableAttribution() override { Note("attribution"); }
    void EnableAnalyticsReporter() override { Note("reporter"); }
    void Initialize(const std::string&, const std::string& json) override {
        Note("initialize");
        configuration = json;
    }
    void SetConfigUpdateListener(std::function<void()> listener) override { onConfigUpdate_ = std::move(listener); }
    bool IsConfigUpdateExpected() override { return expectsConfigUpdate; }
    void SetPreferredBannerSize(BannerSize) override { Note("banner size"); }
    int SuggestedBannerHeight() override { return 80; }
    void SetMediationListener(std::function<void()> listener) override {
        // Answers at once on the caller's thread, or not at all.
        if (reportsMediation) listener();
    }
    void Notify(Lifecycle stage) override {
        // The names must stay in the order of the Lifecycle values, which serve as the index.
        Note(std::array{"create", "start", "resume", "pause", "stop", "destroy"}[static_cast<size_t>(stage)]);
    }
    std::shared_ptr<BannerView> MakeBannerView(const std::string& name, BannerPosition) override {
        if (failsToMakeBanner) throw std::runtime_error("no room for a banner");
        return std::make_shared<Ad>(*this, name);
    }
    std::shared_ptr<InterstitialAd> GetInterstitial(const std::string& name) override {
        return std::make_shared<Ad>(*this, name);
    }
    bool ShowInterstitial(const std::string& name, int) override { return Show(name); }
    void LoadRewardVideo(AdListener listener) override { Load("video", std::move(listener)); }
    bool IsRewardVideoLoaded() override { return ListenerOf("video") != nullptr; }
    bool ShowRewardVideo() override { return Show("video"); }

private:
    // Refers to the SDK that made it, so it must not outlive it.
    struct Ad : BannerView, InterstitialAd {
        Ad(ScriptedSdk& sdk, std::string name) : sdk(sdk), name(std::move(name)) {}

        void Load(AdListener listener) override { sdk.Load(name, std::move(listener)); }
        // Loaded means that Load was called. Nothing removes a listener, so this stays true after
        // the ad is shown.
        bool IsLoaded() override { return sdk.ListenerOf(name) != nullptr; }
        void SetPosition(BannerPosition) override { sdk.Note("place banner"); }
        void SetVisible(bool) override {}
        void Destroy() override { sdk.Note("destroy banner"); }

        ScriptedSdk& sdk;
        std::string name;
    };

    void Note(std::string call) {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    void Load(const std::string& ad, AdListener listener) {
        // Note takes the same mutex, which is not recursive, so it must finish before the lock
        // below.
        Note("load " + ad);
        const std::lock_guard lock(mutex_);
        listeners_[ad] = std::move(listener);
    }
    AdListener ListenerOf(const std::string& ad) {
        const std::lock_guard lock(mutex_);
        // Returns a copy, so the listener is called without the lock and may itself load an ad. An
        // unknown name gets an empty entry.
        return listeners_[ad];
    }
    bool Show(const std::string& ad) {
        Note("show " + ad);
        return agreesToShow;
    }

    bool frozen_ = false;
    std::vector<std::function<void()>> backlog_;
    std::function<void()> onConfigUpdate_;
    std::mutex mutex_;
    std::vector<std::string> calls_;
    std::map<std::string, AdListener> listeners_;
    // Declared last and so destroyed first, while the members its jobs use still exist.
    Workers thread_;
};

}  // namespace lexmoor
