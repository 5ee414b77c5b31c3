#include "board/trays/LetterTrayScroll.h"

#include <cmath>

#include "board/layout/LetterLayout.h"
#include "data/GameData.h"
#include "matching/MatchedWordHandler.h"
#include "play/PlayEvents.h"
#include "shell/ApplicationSceneManager.h"

namespace lexmoor {
namespace {

constexpr float kHalfTime = LetterTrayScroll::ScrollTime / 2;
constexpr float kRewindSeconds = 0.3f;
/// The grid is this much smaller than its window, on each axis.
constexpr float kGridInset = 100;

/// A time that the game cannot have saved starts the run again.
float SavedTime() {
    const float saved = GameData::ScrollTime();
    return std::isfinite(saved) && saved >= 0 && saved < LetterTrayScroll::ScrollTime ? saved : 0;
}

}  // namespace

float LetterTrayScroll::HeightAt(float seconds, float windowHeight, float margin) {
    const float start = margin - windowHeight;
    return start + (windowHeight - margin - start) * seconds / ScrollTime;
}

std::optional<float> LetterTrayScroll::Elapsed() {
    if (!ScrollTweener.IsActive()) return std::nullopt;
    return ScrollTweener.Position();
}

void LetterTrayScroll::OnStart() {
    GridTray::OnStart();
    PlayEvents::Of(mode()).onViewWillDisAppear.Add(this, &LetterTrayScroll::SaveScrollTime);
}

void LetterTrayScroll::LayoutLetterAtTray() {
    GridTray::LayoutLetterAtTray();
    rt->SetSize(parentRt->Size() - Vec2{kGridInset, kGridInset});
    // A level whose last word was found just before the game closed is over: it only waits for its screen.
    if (MatchedWordHandler::levelCompleted()) {
        ScrollTweener.Kill();
        rt->SetPosition({});
        return;
    }
    Scroll();
}

float LetterTrayScroll::Margin() const { return ScrollOffset.at(LetterLayout::LineSizeIndex()); }

float LetterTrayScroll::StartHeight() const { return HeightAt(0, parentRt->Size().y, Margin()); }

void LetterTrayScroll::Scroll() {
    KillTweens(*rt);
    rewind_.Kill();
    ScrollTweener.Kill();

    const float windowHeight = parentRt->Size().y;
    const float margin = Margin();
    rt->SetPosition({0, StartHeight()});
    ScrollTweener =
        Animate()
            .Value(HeightAt(0, windowHeight, margin), HeightAt(ScrollTime, windowHeight, margin), ScrollTime,
                   [grid = rt](float y) {
                       grid->SetPosition({0, y});
                   })
            .SetEase(Ease::Linear)
            .OnComplete([this] { TimeOut(); });
    ScrollTweener.Seek(SavedTime());
}

void LetterTrayScroll::handleHintEvent() {
    const std::optional<float> elapsed = Elapsed();
    if (!elapsed || *elapsed <= kHalfTime) return;
    ScrollTweener.Pause();
    rewind_.Kill();
    rewind_ = Animate().MoveYTo(*rt, 0, kRewindSeconds).SetEase(Ease::OutBack).OnComplete([] {
        ScrollTweener.Seek(kHalfTime);
        ScrollTweener.Play();
    });
}

// The level stays unfinished, which is what tells the level-complete screen that time ran out. A retry starts the
// clock from the beginning.
void LetterTrayScroll::TimeOut() {
    rt->SetPosition({0, StartHeight()});
    GameData::SetScrollTime(0);
    ApplicationSceneManager::Instance()->SwitchToCompleteGameScene();
}

void LetterTrayScroll::SaveScrollTime() {
    StoreElapsed();
    rewind_.Kill();
    ScrollTweener.Kill();
}

// A game that is sent away may never come back, so it keeps the time as it would on leaving the level.
void LetterTrayScroll::OnApplicationPause(bool paused) {
    if (paused) StoreElapsed();
}

// A clock that has stopped, because the level was won or ran out of time, has nothing to store.
void LetterTrayScroll::StoreElapsed() const {
    const std::optional<float> elapsed = Elapsed();
    if (!elapsed || !IsRunning()) return;
    // A hint that is springing the grid back has already paid for half time.
    GameData::SetScrollTime(rewind_.IsActive() ? kHalfTime : *elapsed);
}

}  // namespace lexmoor
