#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "platform/Text.h"

namespace lexmoor {

class Label;

/// A letter in flight.
class FlyText : public Component {
public:
    Handle<Label> text;

    void Init(TextView letter, Vec2 worldPosition, float side);
};

/// A word on its way from the board. Its letters leave one after another, and land in that order.
struct WordFlight {
    using Callback = std::function<void()>;

    struct Letter {
        Text letter;
        Vec2 from;
        /// A copy of the letter flies to each of these world positions.
        std::vector<Vec2> to;
        Callback onLanded;
    };

    std::vector<Letter> letters;
    float side = 0;  ///< Of a letter's box.
    float seconds = 0.8f;
    bool shrinks = true;
    /// When the last letter lands: before, and after, scene switches are allowed again.
    Callback onLanded;
    Callback afterwards;
};

/// Flies letters, and keeps those that have landed for the next flight.
class LetterFlyer {
public:
    /// The letters are children of the owner's node. The template has a `FlyText` on its root.
    LetterFlyer(Component& owner, NodeTemplate letterTemplate) : owner_(owner), template_(std::move(letterTemplate)) {}

    /// Refuses scene switches until the word has landed. A letter whose tween is killed counts as landed.
    void Fly(WordFlight flight);
    /// One letter through world positions, gathering speed. It holds nothing up.
    void FlyAlong(TextView letter, Vec2 from, std::vector<Vec2> path, float side, WordFlight::Callback onEnd);

private:
    FlyText& GetFlyText(TextView letter, Vec2 worldPosition, float side);
    void ClearFlyText(FlyText* letter);
    /// Returns the letter to the pool when its move ends, however it ends.
    void Follow(FlyText& letter, Tween move, WordFlight::Callback onEnd);

    Component& owner_;
    NodeTemplate template_;
    std::deque<Handle<FlyText>> FlyTextPool;
};

}  // namespace lexmoor
