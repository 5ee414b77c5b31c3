#pragma once

#include <array>
#include <deque>
#include <vector>

#include "data/Singletons.h"

namespace lexmoor {

class Image;
class WordCard;

/// One rope between two cards.
class RepeatRope : public Component {
public:
    Handle<Image> img;

    /// Runs from the first card's hole to the second's, in the first card's colour, over the other ropes.
    void Init(const WordCard& first, const WordCard& second);
};

/// The ropes of Link mode, one for each pair that has been joined. It takes them all away when the screen goes.
class LinesControllerLink : public SingleInstance<LinesControllerLink> {
public:
    /// By pair. A level with more pairs starts again at the first.
    static constexpr std::array<Color, 8> colors{
        Color{0, 0.5f, 1},       Color{1, 0.266f, 0.886f},      Color{0.53f, 0.18f, 0.827f},
        Color{0, 0.7f, 0.725f},  Color{0.925f, 0.694f, 0.059f}, Color{1, 0.266f, 0.388f},
        Color{0.153f, 0.69f, 1}, Color{0, 0.714f, 0.118f}};
    static Color ColorOf(int pairIndex);

    /// Has a `RepeatRope` on its root, whose pivot is the middle of its left edge.
    NodeTemplate ropeTemplate;
    Handle<Node> ropeRoot;

    void CreateRope(const WordCard& first, const WordCard& second);
    /// Between the card tray's first and second card.
    void CreateRope();
    void CleanAll();

    /// On screen, in the order they were made.
    const std::vector<Handle<RepeatRope>>& ropes() const { return ropeList_; }

private:
    void OnEnable() override { BecomeInstance(); }
    void OnStart() override;
    RepeatRope& GetRope();
    void CleanRope(RepeatRope& rope);

    std::vector<Handle<RepeatRope>> ropeList_;
    /// Hidden ropes; the one hidden first is used first.
    std::deque<Handle<RepeatRope>> ropePool_;
};

}  // namespace lexmoor
