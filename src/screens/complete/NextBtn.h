#pragma once

#include <array>

#include "engine/Node.h"

namespace lexmoor {

class Label;

/// The buttons that lead on from the level-complete screen. A video is only ever offered beside the plain button,
/// and only for a new level.
class NextBtn : public Component {
public:
    enum Slot { kDaily, kNext, kNextWithVideo, kCollect, kCollectWithVideo, kReplay, kResumeWithVideo, kSlotCount };

    std::array<Handle<Node>, kSlotCount> Btns;
    Handle<Node> coinGeneratePlace;
    /// One coin, with an `Image` on its root.
    NodeTemplate coinTemplate;
    Handle<Node> coinTarget;
    Handle<Label> collectText_0;
    Handle<Label> collectText_1;
    Handle<Label> RewardText;
    /// Of one coin's flight.
    float duration = 1;

    /// What a video pays after a level that does not end its series.
    static float VideoRewardCoins();

    void SetViewAsDaily();
    void SetViewAsNext(bool isNewLevel);
    void SetViewAsLevelCompleted(bool isNewLevel) { SetViewAsNext(isNewLevel); }
    void SetViewAsCollectBonusLevelCompleted();
    void SetViewAsScrollFaild(bool isNewLevel);

    /// Flies coins to the counter. It pays nothing, and goes on while the buttons are hidden.
    void PlayCoinAnimation();

private:
    void OnDisable() override;
    void Show(Slot plain, Slot withVideo, bool isNewLevel);
};

}  // namespace lexmoor
