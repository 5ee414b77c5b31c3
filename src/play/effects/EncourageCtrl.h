#pragma once

#include <optional>
#include <vector>

#include "data/Singletons.h"

namespace lexmoor {

class Label;
class ParticleSystem;

/// Spots three finds in quick succession.
class FindStreak {
public:
    /// Seconds from the first find to the third.
    static constexpr double Limit = 6;

    /// Notes a find. True when it earns praise, which starts a new streak.
    bool Count(double now, bool mayPraise);

private:
    std::optional<double> first_;
    std::optional<double> second_;
};

/// Praises quick finds with a phrase on a ribbon, and fireworks.
class EncourageCtrl : public SingleInstance<EncourageCtrl> {
public:
    Handle<Node> Ribbon;
    Handle<Label> EncourageText;
    std::vector<Handle<ParticleSystem>> Firework;

    /// For each target word that is found.
    void CrossWordCount();
    void Play();

private:
    void OnWake() override { BecomeInstance(); }
    void ShowPhrase(Vec2 worldPosition);
    void SlideRibbon(Vec2 worldPosition);
    Routine SetOffFireworks();

    FindStreak streak_;
    bool isPlaying_ = false;
};

}  // namespace lexmoor
