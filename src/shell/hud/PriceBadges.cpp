/*
 * Fills the badges on the tool buttons. Each badge draws itself once on start, then redraws when
 * `GameData` reports a change; `Show` is the part they share.
 */
#include "shell/hud/PriceBadges.h"

#include "data/GameData.h"
#include "engine/ui/Label.h"

namespace lexmoor {

void PriceBadge::Show(int freeUses, float price) {
    // Opposite tests, so exactly one of the two nodes is active.
    FreeGo->SetActive(freeUses > 0);
    FreeText->SetText(Format(u"X{0}", freeUses));
    PriceGo->SetActive(freeUses <= 0);
    priceText->SetText(Format(u"{0}", price));
}

void HintPriceObject::OnStart() {
    Refresh();
    GameData::onHintCostMultiplyChange.Add(this, &HintPriceObject::Refresh);
    GameData::onCountDownUpdateAction.Add(this, &HintPriceObject::onCountDownUpdateAction);
    GameData::OnFreeHintChange.Add(this, &HintPriceObject::Refresh);
}

void HintPriceObject::Refresh() {
    Show(GameData::FreeHint(), GameData::HintCostMultiply() * GameData::priceForHint());

    // A multiplier of 1 means that no card runs. At 0.5, a price of 60 is shown as 30.
    const bool cardRuns = GameData::HintCostMultiply() != 1;
    // Free hints go first, so the countdown stays hidden while there are some.
    coundDownObject->SetActive(cardRuns && GameData::FreeHint() <= 0);
    // Clears the last card's time, so the next one doesn't open with it.
    if (!cardRuns) coundDownText->SetText(u"--:--");
}

void HintPriceObject::onCountDownUpdateAction(int64_t minutes, int64_t seconds) {
    coundDownText->SetText(Format(u"{0:D2}:{1:D2}", minutes, seconds));
}

void FanPriceObject::OnStart() {
    Refresh();
    GameData::OnFreeFanChange.Add(this, &FanPriceObject::Refresh);
}

void FanPriceObject::Refresh() { Show(GameData::FreeFan(), GameData::priceForFan()); }

}  // namespace lexmoor
