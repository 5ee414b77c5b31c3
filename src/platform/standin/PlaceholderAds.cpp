/*
 * Takes a full-screen card through its life on two threads. `Show` marks it open and leaves it in
 * `toPresent_`; `Advance` picks it up on the main thread and answers what to draw; `Close` posts a
 * job back that frees `open_` and tells the listener. The mutex guards only that hand-over, so
 * every other field must stay with the thread the header assigns it to.
 */
#include "platform/standin/PlaceholderAds.h"

#include "platform/Journal.h"

namespace lexmoor {
namespace {

using Kind = AdEvent::Kind;

/// Slim enough that, on a 9:16 screen, the toolbar that it lifts stays clear of the tallest board.
int BannerHeightOn(Vec2 screen) { return static_cast<int>(screen.y / 24); }

const char* NameOf(AdCard card) {
    // Indexed by the value of `AdCard`, so the order must follow that enum.
    constexpr const char* kNames[] = {"interstitial", "rewarded", "app-open"};
    return kNames[static_cast<int>(card)];
}

}  // namespace

// Holds no state of its own: all views share the owner's banner fields, which are the main
// thread's.
class PlaceholderAds::Banner : public BannerView {
public:
    explicit Banner(PlaceholderAds& ads) : ads_(ads) {}

    void SetPosition(BannerPosition position) override { ads_.bannerPosition_ = position; }
    void SetVisible(bool visible) override { ads_.bannerIsVisible_ = visible; }
    // Position and visibility are kept and apply again after the next `Load`.
    void Destroy() override { ads_.bannerIsLoaded_ = false; }
    void Load(AdListener listener) override {
        ads_.bannerIsLoaded_ = true;
        ads_.Record("banner", "shown");
        ads_.Post([listener] { listener({Kind::Loaded}); });
    }

private:
    PlaceholderAds& ads_;
};

class PlaceholderAds::Interstitial : public InterstitialAd {
public:
    explicit Interstitial(PlaceholderAds& ads) : ads_(ads) {}

    void Load(AdListener listener) override { ads_.Load(AdCard::Interstitial, std::move(listener)); }
    bool IsLoaded() override { return ads_.IsLoaded(AdCard::Interstitial); }

private:
    PlaceholderAds& ads_;
};

class PlaceholderAds::OpeningAd : public AppOpenAd {
public:
    explicit OpeningAd(PlaceholderAds& ads) : ads_(ads) {}

    void Show(AdListener listener) override {
        // Captures the owner and not `this`, so the job does not depend on this object still
        // existing.
        ads_.Post([&ads = ads_, listener] {
            // `Show` would only answer false, and the listener would never hear of the failure.
            if (ads.open_) return listener({.kind = Kind::Failed, .error = "another ad is on the screen"});
            // Stands in for `Load`: having a listener is what makes a card count as loaded.
            ads.listeners_[AdCard::AppOpen] = listener;
            ads.Show(AdCard::AppOpen);
        });
    }

private:
    PlaceholderAds& ads_;
};

PlaceholderAds::PlaceholderAds(Vec2 screenSize, const Clock& clock, Journal* journal, ServiceThread::Pace pace)
    : clock_(clock), journal_(journal), bannerHeight_(BannerHeightOn(screenSize)), thread_(pace) {}

std::shared_ptr<BannerView> PlaceholderAds::MakeBannerView(const std::string& /*name*/, BannerPosition /*position*/) {
    // The view keeps a plain reference, so it must not be used after this object is gone.
    return std::make_shared<Banner>(*this);
}

std::shared_ptr<InterstitialAd> PlaceholderAds::GetInterstitial(const std::string& /*name*/) {
    return std::make_shared<Interstitial>(*this);
}

void PlaceholderAds::LoadAppOpenAd(const std::string& /*unit*/, Completion completion) {
    Post([this, completion] { completion(std::make_shared<OpeningAd>(*this), ""); });
}

void PlaceholderAds::Load(AdCard card, AdListener listener) {
    listeners_[card] = listener;
    listener({Kind::Loaded});
}

bool PlaceholderAds::IsLoaded(AdCard card) { return listeners_.contains(card) && open_ != card; }

bool PlaceholderAds::Show(AdCard card) {
    // One card at a time, of whatever kind.
    if (open_ || !IsLoaded(card)) return false;
    open_ = card;
    listeners_[card]({Kind::Shown, "placeholder", NameOf(card)});
    // Locked only after the listener has returned, so its code never runs under the mutex.
    const std::lock_guard lock(mutex_);
    toPresent_ = card;
    return true;
}

AdDisplay PlaceholderAds::Advance() {
    if (const std::lock_guard lock(mutex_); toPresent_) {
        presented_ = std::exchange(toPresent_, std::nullopt);
        // The video's time runs from the first frame that presents it, not from `Show`.
        presentedAt_ = clock_.Now();
        Record(NameOf(*presented_), "shown");
    }

    AdDisplay display;
    if (presented_ == AdCard::Rewarded) {
        // Rounded up, so 4.2 s left reads 5 and 0 comes only once the full length has passed. The
        // clamp covers a late frame and a clock that was set back.
        const auto left = std::chrono::ceil<std::chrono::seconds>(presentedAt_ + kVideoLength - clock_.Now());
        display.secondsLeft = static_cast<int>(std::clamp(left, {}, kVideoLength).count());
        if (display.secondsLeft == 0) Close(AdCard::Rewarded, true);
    }
    // Read after a possible `Close`, so a video that has just ended is no longer drawn in this
    // frame.
    display.card = presented_;
    if (bannerIsLoaded_ && bannerIsVisible_) display.banner = bannerPosition_;
    display.bannerHeight = bannerHeight_;
    return display;
}

void PlaceholderAds::CloseCard() {
    // Does nothing between `Show` and the next `Advance`, or after the card has closed.
    if (presented_) Close(*presented_, false);
}

void PlaceholderAds::Close(AdCard card, bool rewarded) {
    presented_.reset();
    if (rewarded) Record(NameOf(card), "rewarded");
    Record(NameOf(card), "closed");
    Post([this, card, rewarded] {
        const AdListener& listener = listeners_[card];
        // Freed before the listener is called, so the card counts as loaded again when `Loaded` is
        // sent and the listener can show another.
        open_.reset();
        if (rewarded) listener({Kind::Rewarded});
        listener({Kind::Dismissed});
        // The other cards are ready again at once; an app-open ad is asked for anew through
        // `LoadAppOpenAd`.
        if (card != AdCard::AppOpen) listener({Kind::Loaded});
    });
}

void PlaceholderAds::Record(const char* ad, const char* event) {
    if (journal_) journal_->outside.push_back({"ad", {{"ad", ad}, {"event", event}}});
}

}  // namespace lexmoor
