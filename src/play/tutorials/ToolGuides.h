#pragma once

#include "engine/Node.h"

// The tutorials that point at one control and wait: the toolbar's shuffle, hint and fan, the masked word, and the
// first bonus word.

namespace lexmoor {

/// Keeps an arrow at a point of a control, wherever the control goes, so it points at the right thing on any screen.
class GuideArrow : public Component {
public:
    Handle<Node> control;
    /// From the control's pivot, in its own space.
    Vec2 offset;

    /// Puts `arrow` under `holder`, at `offset` from `control`, and keeps it there.
    static void Place(Node& arrow, Node& control, Vec2 offset, Node& holder);

private:
    void OnUpdate() override;
};

enum class GuidedTool { Shuffle, Hint, Fan };

/// Points at a toolbar button until the player uses its tool. The hint and fan tutorials give one use free.
template <GuidedTool T>
class UseToolGuide : public Component {
public:
    Handle<Node> Arrow;
    Handle<Node> container;

    void Close();

private:
    void OnStart() override;
};

using UseShuffleGuide = UseToolGuide<GuidedTool::Shuffle>;
using UseHintGuide = UseToolGuide<GuidedTool::Hint>;
using UseFanGuide = UseToolGuide<GuidedTool::Fan>;

/// Points at the first masked word of the list, from below, and at the list's title, from its left. Its confirmation
/// closes it. Without a masked word there is no arrow to it.
class CleartextGuide : public Component {
public:
    Handle<Node> UpArrow;
    Handle<Node> DownArrow;
    Handle<Node> Content;

private:
    void OnStart() override;
};

/// Points at the bonus-word button until it is tapped.
class BonusWordGuide : public Component {
public:
    static constexpr float kContainerRise = 88.3f;
    static constexpr float kContainerRiseOverBanner = 88.3f - 32.5f;

    Handle<Node> Arrow;
    Handle<Node> ArrowParent;
    Handle<Node> container;

    void Close();
    /// Where `container` goes, for a banner of that height, or none.
    static Vec2 ContainerPosition(float bannerHeight);

private:
    void OnStart() override;
};

}  // namespace lexmoor
