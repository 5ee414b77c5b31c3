#pragma once

#include <vector>

#include "data/ConfigClass.h"
#include "shell/PopupView.h"

namespace lexmoor {

class BulbFlight;
class CanvasGroup;
class DailyRewardBox;
class Label;

/// The gift on the first start of a day. Every box holds the same one: coins, which a video doubles, or a card that
/// halves the price of hints for a while. Closing it uncollected forfeits the gift.
class DailyRewardViewController : public PopupView {
public:
    /// The home screen's play button, which the card's bulb flies to.
    static inline Handle<Node> playBtn;

    std::vector<Handle<DailyRewardBox>> candicateBoxs;
    Handle<Label> msgText;
    std::vector<Handle<Node>> particleObjects;

    Handle<CanvasGroup> rotateCoinCanvasGroup;
    Handle<Label> rewardText;
    Handle<CanvasGroup> halfPriceCanvasGroup;
    Handle<Label> halfPriceText;
    Handle<Label> normalPriceText;
    Handle<Label> halfPriceMessageText;

    Handle<Node> WatchVideoBtnObject;
    Handle<Node> CollectBtnRect;

    NodeTemplate coinTemplate;
    Handle<Node> coinGeneratePlace;
    Handle<Node> coinParticle;
    Handle<Node> coinTarget;
    Handle<Node> bulp;
    Handle<BulbFlight> bulbFlight;

    void TakeReward();
    void WatchVideo();

private:
    void OnStart() override;
    void OnClosed() override;

    bool IsCoins() const { return dailyReward_.type == "coins"; }
    void PickABox(DailyRewardBox& picked);
    void openGiftBox();
    void ShowRotateCoin();
    void ShowHalfPriceObject();
    void ShowParticles(bool show);
    void ShowButton();
    void OnLanguageChanged();

    void TakeCard();
    void DailyRewardSuccess();
    void DailyRewardInterruped();
    bool TakeVideoResult();
    /// Pays what is still missing of `total`, so that no order of taps and videos pays twice.
    void PayUpTo(int total);
    void ShowCoinsLeaving();
    void ShowDoubling();
    void CloseSoon();

    DailyRewardItem dailyReward_;
    Handle<DailyRewardBox> selectedBoxs_;
    int paid_ = 0;
    bool didClickCollect_ = false;
    bool didClickWatchVideo_ = false;
    bool awaitsVideo_ = false;
};

}  // namespace lexmoor
