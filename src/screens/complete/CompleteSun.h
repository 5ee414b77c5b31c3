#pragma once

#include "engine/Node.h"

namespace lexmoor {

class Label;
class ParticleSystem;

/// The sun of the level-complete screen. It takes in the found-word lines, then shows what the level earned.
class CompleteSun : public Component {
public:
    /// Its size while it waits for the lines.
    static constexpr float kWaitingScale = 0.7f;

    /// The key frames that bring it up to that size.
    Handle<Component> riseAnimation;
    /// Bursts when the last curving line is in.
    Handle<ParticleSystem> ps;
    /// The two faces, each hidden at first.
    Handle<Label> pointsText;
    Handle<Node> checkMark;

    /// Comes up small, and grows as lines arrive.
    void RiseForLines();
    /// Comes up whole.
    void RiseAtOnce();
    /// A check mark when there are none.
    void ShowPoints(int points);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnLineMoveOver();
    void OnLineMoveOverNewTheme();
    /// True when that was the last.
    bool CountLine();

    float scale_ = 1;
    int lineCount_ = 0;
};

}  // namespace lexmoor
