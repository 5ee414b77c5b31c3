#pragma once

#include "engine/Node.h"

namespace lexmoor {

class Label;

/// The calendar's buttons: play, and those of the developer.
class CalendarView : public Component {
public:
    /// A developer's button has changed the record.
    static inline Event<> OnTestBtnClick;

    Handle<Label> PlayBtnText;
    /// Behind the play button.
    Handle<Node> Background;

    /// Starts today's level, or goes home once that is solved.
    void OnPlayBtnClick();
    void OnResetBtnClick();
    void OnNextDayBtnClick();
    void OnResetRewardBtnClick();

private:
    void OnEnable() override;
    void ShowCaption();
    void AnnounceTestChange();

    bool playBtnClick_ = false;
};

}  // namespace lexmoor
