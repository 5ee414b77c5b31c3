#pragma once

#include <array>
#include <optional>

#include "board/layout/LetterLayout.h"
#include "board/trays/LetterTraySearch.h"
#include "data/Mode.h"
#include "engine/tween/Tween.h"

namespace lexmoor {

/// The Scroll board: the grid slides up through its window in `ScrollTime`, and that slide is the level's clock. When
/// it has gone through, the level has run out of time. A hint past half time brings the grid back to the middle.
class LetterTrayScroll : public LetterTraySearch {
public:
    static constexpr float ScrollTime = 50;
    /// At each end of the run, by `LetterLayout::LineSizeIndex`.
    static constexpr std::array<float, LetterLayout::kSizeClasses> ScrollOffset{65,  140, 140, 140, 140,
                                                                                130, 130, 130, 130, 130};

    /// The level's clock while it runs: its position is the seconds played.
    static inline Tween ScrollTweener;

    /// The grid that moves. This component is on it, so a shuffle turns it where it stands.
    Handle<Node> rt;
    /// The window that it moves through.
    Handle<Node> parentRt;

    LetterTrayScroll() : LetterTraySearch(Mode::Scroll) {}

    /// The grid's height at that time into the run.
    static float HeightAt(float seconds, float windowHeight, float margin);
    /// Past half time: springs the grid back to the middle, and the clock on from half time.
    void handleHintEvent();
    /// The seconds played, or none when the clock has stopped.
    static std::optional<float> Elapsed();

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { StoreElapsed(); }
    void LayoutLetterAtTray() override;
    bool ShuffleIsBusy() const override { return false; }

    void Scroll();
    void TimeOut();
    void SaveScrollTime();
    /// What `SaveScrollTime` stores, while the clock runs on.
    void StoreElapsed() const;
    float Margin() const;
    float StartHeight() const;

    /// The spring back of a hint.
    Tween rewind_;
};

}  // namespace lexmoor
