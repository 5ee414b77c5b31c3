#pragma once

#include <array>

#include "engine/Node.h"
#include "platform/Text.h"

namespace lexmoor {

class Canvas;
class Image;
class Label;
class LetterGridLayoutLink;
class WordCard;

/// The first Link level's tutorial. After a first tip it takes the player through the pairs one at a time: only the
/// two cards of the pair take touches, lifted above the shade, while a hand drags a rope from one to the other until
/// the player has joined them.
class LinkModeGuide : public Component {
public:
    /// One for each pair that the tutorial shows, in the first level's order.
    static constexpr std::array<const char16_t*, 4> tipContent{
        u"Words can be opposites.", u"Words can mean the same thing.", u"Words can be compound words.",
        u"Words can be related."};
    static constexpr const char16_t* kFirstTip = u"Match words on the left to words on the right.";
    /// Above the shade: the cards of the step, then the board's own line.
    static constexpr int kCardOrder = 12;
    static constexpr int kLineOrder = 13;
    static constexpr float kRopeHeight = 60;

    Handle<Label> tipText;
    /// The first tip's control, gone after the first tap.
    Handle<Node> panelBtn;
    Handle<Node> finger;
    Handle<Image> fingerImage;
    /// The rope that the hand draws, pivoted at the middle of its left edge.
    Handle<Node> line;
    /// The tip, the hand and the rope, hidden while the finger is down.
    Handle<Node> panel;
    Handle<Node> leftGuide;
    Handle<Node> rightGuide;

    int index = 0;
    Handle<WordCard> leftCard;
    Handle<WordCard> rightCard;

    void OnPanelClick();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void StartStep();
    void PlayHand();
    void UpdateRope();
    void OnNewLevelWord(const Text& word);
    void OnPairLanded();
    void End();

    static void Lift(Node& node, int order);
    static void Drop(Node& node);
    void DropCards();
    /// A card's hole, in the space of `line`'s parent.
    Vec2 HoleOf(const WordCard& card) const;

    Handle<LetterGridLayoutLink> lgll;
    Handle<Node> gameLine;
    Tween sequence;
};

}  // namespace lexmoor
