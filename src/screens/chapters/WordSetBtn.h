#pragma once

#include "engine/ResetEachRun.h"
#include "platform/Color.h"
#include "screens/PopButton.h"
#include "screens/Reach.h"

namespace lexmoor {

class Button;
class Image;
class Label;

/// The round button of one series in a chapter's row. Each theme has its own skin.
class WordSetBtn : public PopButton {
public:
    /// From one button to the next.
    static constexpr float kPitch = 170;

    /// Off while an unlock is shown.
    static inline bool buttonCanResponse = true;

    Handle<Label> wordSetNameText;
    /// The ring round the series in play.
    Handle<Image> AnimateCircle;
    Handle<Image> lockImage;
    /// The key frames that the lock plays as it opens.
    Handle<Component> LockAnim;
    Handle<Image> shadow;
    Handle<Node> circleRT;
    Handle<Image> circleImage;
    Handle<Button> btn;
    Vec2 completeCircleSize;
    Vec2 playingCircleSize;
    Vec2 lockedCircleSize;

    const SeriesRef& Series() const { return data_; }

    /// Also ends a change of state that is under way.
    void setView(SeriesRef series, WordSetState state);
    void SetToComplete() { setView(data_, WordSetState::Complete); }
    void updateViewFromLockedToPlaying();
    void updateViewFromPlayingToComplete();

    void GoToThisSet();

protected:
    /// Undoes `LockAnim`.
    virtual void ResetLock() = 0;
    virtual void PlaceRing(Color fillColor) = 0;

private:
    void ShowSetName();
    void unlockThisSet();
    void OutlinePaleName(bool onWhite);
    Color FillColor() const;

    static inline const ResetEachRun reset_{buttonCanResponse};

    SeriesRef data_;
    Tween change_;
};

/// Its lock shakes.
class WordSetBtn_0 : public WordSetBtn {
private:
    void ResetLock() override;
    void PlaceRing(Color fillColor) override;
};

/// Its lock swells, and its ring takes the colour of the series.
class WordSetBtn_1 : public WordSetBtn {
private:
    void ResetLock() override;
    void PlaceRing(Color fillColor) override;
};

}  // namespace lexmoor
