/*
 * Dresses a level button for its level and starts that level when tapped. `setView` looks up
 * whether the level is locked, complete or being played, sets up the parts common to both themes,
 * and then calls one of three virtual methods in which the skin adds its own look. Buttons are
 * reused for other levels, so each look has to override what an earlier one may have left behind.
 */
#include "screens/levels/LevelSelectCell.h"

#include "data/ColorConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/Reach.h"
#include "shell/ApplicationSceneManager.h"

namespace lexmoor {
namespace {

constexpr Vec2 kNumberBox{95, 80};
constexpr Vec2 kPlayingNumberBox{110, 100};
constexpr float kNumberOutline = 4;
constexpr float kLockedShadowDrop = 9;
constexpr float kCompletedShadowDrop = 5;

}  // namespace

void LevelSelectCell::setView(LevelRef wordlevel, const WordSeries& wordset, int idxAtSet) {
    data_ = std::move(wordlevel);
    const WordSetState state = Reach::Current().StateOfLevel(data_->order);
    const bool isPlaying = state == WordSetState::Playing;

    levelIndexText->SetText(ToText(wordset.firstLevelAtSet + idxAtSet));
    levelIndexText->SetColor(ColorUtils::ParseOpaque(wordset.digit_color));
    bgImage->SetColor(isPlaying ? kWhite : ColorConfig::currentSeriesColor());
    animateRing->node().SetActive(isPlaying);
    if (GameData::Theme() == 1) animateRing->SetColor(ColorConfig::currentSeriesColor());
    Lock->SetActive(state == WordSetState::Lock);
    // Bound again on each call, as the button may now stand for another level.
    startBtn->SetInteractable(state != WordSetState::Lock).SetAction("LevelSelectCell.Play", data_->order);

    // The skin comes last because it builds on the text and colour set above: one skin blanks the
    // number, the other turns its colour into an outline.
    switch (state) {
        case WordSetState::Lock: return setViewForLocked();
        case WordSetState::Complete: return setViewForCompleted();
        case WordSetState::Playing: return setViewForPlaying();
    }
}

void LevelSelectCell::Play() {
    ApplicationSceneManager& scenes = *ApplicationSceneManager::Instance();
    const SceneType playScene = PlaySceneOf(GameData::CurrentMode());
    // Tested before the position is touched, so a refused tap does not move the player's current
    // level.
    if (!scenes.CanSwitchTo(playScene)) return;
    GameInfoHolder& position = *GameInfoHolder::Instance();
    position.SetCurrentLevel(data_);
    position.currentSeries = data_->Series();
    position.currentChapter = position.currentSeries->Chapter();
    scenes.SwitchTo(playScene);
}

void LevelSelectCell_0::setViewForLocked() {
    Shape(lockedCircleSize, kNumberBox, kLockedShadowDrop);
    // Removes the number that `setView` has just written.
    levelIndexText->SetText({});
}

void LevelSelectCell_0::setViewForCompleted() { Shape(completeCircleSize, kNumberBox, kCompletedShadowDrop); }

void LevelSelectCell_0::setViewForPlaying() {
    Shape(playingCircleSize, kPlayingNumberBox, 0);
    levelIndexText->SetColor(kBlack);
}

void LevelSelectCell_0::Shape(Vec2 circleSize, Vec2 numberBox, float shadowDrop) {
    circleRT->SetSize(circleSize);
    levelIndexText->node().SetSize(numberBox);
    // A drop of 0, used for the level being played, switches the shadow off; a drop of 9 places it
    // at y = -9.
    bgImageShadow->SetEnabled(shadowDrop > 0);
    bgImageShadow->node().SetPosition({0, -shadowDrop});
}

// The digit colour becomes the outline, which keeps a white number legible on a yellow disc.
void LevelSelectCell_1::setViewForCompleted() {
    // The digit colour is read before white replaces it. This relies on `setView` having just set
    // that colour; on a reused button it would otherwise read the white from last time.
    levelIndexText->SetOutline(levelIndexText->GetColor(), kNumberOutline).SetColor(kWhite);
}

// Clears the outline that a reused button may still carry. The number keeps its digit colour.
void LevelSelectCell_1::setViewForPlaying() { levelIndexText->SetOutline(kClear, 0); }

}  // namespace lexmoor
