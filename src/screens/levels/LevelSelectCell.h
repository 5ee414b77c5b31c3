#pragma once

#include "data/WordLevel.h"
#include "screens/PopButton.h"

namespace lexmoor {

class Button;
class Image;
class Label;

/// The round button of one level. Each theme has its own skin.
class LevelSelectCell : public PopButton {
public:
    Handle<Label> levelIndexText;
    Handle<Image> bgImage;
    Handle<Node> Lock;
    Handle<Node> circleRT;
    Handle<Button> startBtn;
    /// Round the level that the player has reached.
    Handle<Image> animateRing;

    void setView(LevelRef wordlevel, const WordSeries& wordset, int idxAtSet);
    void Play();

protected:
    /// What a skin adds to the disc, lock and ring, which are the same in both.
    virtual void setViewForLocked() = 0;
    virtual void setViewForCompleted() = 0;
    virtual void setViewForPlaying() = 0;

private:
    LevelRef data_;
};

/// A disc for each state, and no number on a locked level.
class LevelSelectCell_0 : public LevelSelectCell {
public:
    Handle<Image> bgImageShadow;
    Vec2 completeCircleSize;
    Vec2 playingCircleSize;
    Vec2 lockedCircleSize;

private:
    void setViewForLocked() override;
    void setViewForCompleted() override;
    void setViewForPlaying() override;
    void Shape(Vec2 circleSize, Vec2 numberBox, float shadowDrop);
};

/// One size of disc, always with its number.
class LevelSelectCell_1 : public LevelSelectCell {
private:
    void setViewForLocked() override { setViewForCompleted(); }
    void setViewForCompleted() override;
    void setViewForPlaying() override;
};

}  // namespace lexmoor
