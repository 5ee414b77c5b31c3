#pragma once

#include <array>
#include <vector>

#include "board/trays/LetterTray.h"
#include "data/Mode.h"
#include "platform/Picture.h"

namespace lexmoor {

class Image;
class WordGestureReceiverCross;
struct WordLevel;

/// The level's letters on a circle. A shuffle sends them to other places on it.
class WheelTray : public LetterTray {
public:
    using Letters = std::vector<Handle<WordGestureReceiverCross>>;

    Handle<ObjectPoolSimple> CrossPool;
    Handle<Image> trayImage;
    /// Over a dark background, where the letters are white, and over a light one.
    std::array<PictureRef, 2> trayImageSprites;

    /// In the level's order, wherever they stand now. Their positions count from the wheel's centre.
    const Letters& letters() const { return letters_; }
    /// Every shuffle gives another order. Fewer than two letters have none, and stay.
    void handleShuffleEvent();

protected:
    using LetterTray::LetterTray;

private:
    virtual Text LettersOf(const WordLevel& level) const = 0;

    void OnStart() override;
    void LayoutLetterAtTray() override;
    void ReturnAllCell();
    void StopShuffle();
    Tween CurveTo(Node& letter, Vec2 slot) const;

    Letters letters_;
    /// The places on the circle, and the letter that stands in each.
    std::vector<Vec2> letterAnchorPositions_;
    std::vector<Handle<Node>> letterInSlot_;
    std::vector<Tween> tweenList_;
};

class LetterTrayConnect : public WheelTray {
public:
    LetterTrayConnect() : WheelTray(Mode::Connect) {}
    const Letters& ConnectLetter() const { return letters(); }

private:
    Text LettersOf(const WordLevel& level) const override;
};

class LetterTrayCross : public WheelTray {
public:
    LetterTrayCross() : WheelTray(Mode::Cross) {}
    const Letters& CrossLetter() const { return letters(); }

private:
    Text LettersOf(const WordLevel& level) const override;
};

}  // namespace lexmoor
