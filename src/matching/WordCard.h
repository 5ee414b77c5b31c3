#pragma once

#include <array>
#include <functional>

#include "matching/WordGestureReceiver.h"
#include "platform/Picture.h"
#include "platform/Text.h"

namespace lexmoor {

class Image;
class ParticleSystem;

/// A word card of Link mode. A press starts a drag from it, and entering a card of the other column offers that card as
/// the partner; the card tray judges the pair when the finger lifts. Found cards, locked ones and, while the board
/// moves, all cards ignore presses.
class WordCard : public WordGestureReceiver {
public:
    /// Where the rope meets a left card, from its centre. A right card has it mirrored.
    static constexpr Vec2 kHole{195, 0};
    static constexpr float kColumnX = 250;
    static constexpr float kRowPitch = 190;

    enum SpriteIndex {
        kLeftBackground,
        kRightBackground,
        kLeftFound,
        kRightFound,
        kLeftFrame,
        kRightFrame,
        kLeftHighlight,
        kRightHighlight
    };

    Handle<Label> wordText;
    Handle<Image> bg;
    /// The selection frame, on while the card takes part in a drag.
    Handle<Image> frame;
    /// Marks the hole, wherever the side puts it.
    Handle<Image> highlight;
    Handle<Node> textRt;
    /// What shakes when a pair is wrong, so that the card's own place, and with it the rope's end, stays.
    Handle<Node> face;
    Handle<ParticleSystem> completePS;
    Handle<Collider> touch;
    /// By `SpriteIndex`.
    std::array<PictureRef, 8> bgSprites;

    bool isLeft = true;
    /// Ignores every touch.
    bool Lock = false;
    /// A left card and a right card with the same index are partners.
    int Index = 0;
    Text word;
    Vec2 hole = kHole;

    using WordGestureReceiver::Init;
    WordCard& Init(Text cardWord, int index, bool left);
    /// The found look, at once.
    void SetComplete();
    /// The found look and a pulse, during which the board counts as moving. `then` runs when the pulse has ended.
    void Complete(std::function<void()> then = {});
    void Wrong();
    /// Hides the frame.
    void Reset();
    /// Where a rope or the drag line meets the card, in the space of the card's parent.
    Vec2 GetHolePos() const;
    /// Puts the card in a plain column.
    void SetSiblingIndex(bool left, int index);
    /// Ends the pulse and the shake where they are, without what was to follow them.
    void StopMoving();

    /// The card slides along this while the cards are shuffled.
    Tween slide;

private:
    void OnWake() override;
    void OnDisable() override;
    void HearPress();
    void HearEnter();
    void HearExit();
    bool IgnoresTouches() const;
    void ShowFrame(bool shown);

    Tween pulse_;
    Tween shake_;
};

}  // namespace lexmoor
