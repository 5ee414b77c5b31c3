#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "shell/PopupView.h"

namespace lexmoor {

class Label;

/// The free-coin panel: coins for a rewarded video. It is offered when the player cannot pay for a hint or a fan.
class RewardVideoFreeCoinView : public PopupView {
public:
    RewardVideoFreeCoinView() : PopupView({.openSeconds = 0.5f, .closeSeconds = 0.5f}) {}

    Handle<Node> coinGeneratePlace;
    NodeTemplate coinTemplate;
    Handle<Label> msg;
    Handle<Node> coinRect;  ///< The coin after the amount in the message.
    Handle<Node> coinTarget;

    /// Shows the panel while a video is loaded, except on the level-complete screen. True when it did.
    static bool Offer();

    void ShowVideo();
    void close();
    /// Whatever was pressed before.
    void CloseAnyway();

    /// Where the coin after an amount of that many digits goes; none for an amount out of range.
    static std::optional<float> CoinX(int amount);

private:
    void OnOpen() override;
    bool AcceptsClose() const override { return !didClose_; }
    void PlayCoinAnimation();

    bool didClose_ = false;
    bool didShowVideo_ = false;
};

/// Offers the free-coin panel whenever a hint or a fan is refused for want of coins. With no video to offer, the tool's
/// price and the coin counter shake and redden, with the miss sound, so that the player sees why nothing happened.
class OfferFreeCoinsWhenShort : public Component {
public:
    static constexpr float kShakeSeconds = 0.5f;

private:
    void OnStart() override;
    /// `tool` is the refused tool's button.
    void OfferOrShowWhy(Node& tool);
    void Shake(Node& node, Label* text);

    /// Of the last refusal, which the next one finishes before it starts its own.
    std::vector<Tween> shakes_;
};

}  // namespace lexmoor
