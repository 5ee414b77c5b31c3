#pragma once

#include <array>

#include "platform/Picture.h"
#include "shell/PopupView.h"

namespace lexmoor {

class GUIRotateSeqenceAnimation;
class Image;

/// Asks for one to five stars. Five lead to the store page; fewer to a mail to support with a screenshot, so that an
/// unhappy player can say what is wrong. Either way the game counts as rated.
class RateView : public PopupView {
public:
    static constexpr int kStarCount = 5;
    static constexpr float kShakeSeconds = 0.5f;

    PictureRef star;
    PictureRef noStar;
    std::array<Handle<Image>, kStarCount> starImages;
    std::array<Handle<GUIRotateSeqenceAnimation>, kStarCount> starRotationController;
    Handle<Node> waitASecondObj;
    Handle<Node> mainViewObj;

    /// From 0, the first star, to 4, the fifth.
    void SetStarNumber(int idx);
    /// Without a chosen star it only shakes the stars.
    void Submit();

    bool didSelectStar() const { return didSelectStar_; }
    int rateStar() const { return rateStar_; }

private:
    void OnOpen() override;
    void ShakeStars();
    void TrunOffSkakeStars();
    void AskForFeedback();

    bool didSelectStar_ = false;
    int rateStar_ = 0;
};

}  // namespace lexmoor
