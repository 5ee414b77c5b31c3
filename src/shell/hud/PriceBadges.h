#pragma once

#include "engine/Node.h"

namespace lexmoor {

class Label;

/// What a tool costs, or how many free uses are left.
class PriceBadge : public Component {
public:
    Handle<Label> priceText;
    Handle<Label> FreeText;
    Handle<Node> PriceGo;
    Handle<Node> FreeGo;

protected:
    void Show(int freeUses, float price);
};

/// Also counts down the half-price card.
class HintPriceObject : public PriceBadge {
public:
    Handle<Label> coundDownText;
    Handle<Node> coundDownObject;

private:
    void OnStart() override;
    void Refresh();
    void onCountDownUpdateAction(int64_t minutes, int64_t seconds);
};

class FanPriceObject : public PriceBadge {
    void OnStart() override;
    void Refresh();
};

}  // namespace lexmoor
