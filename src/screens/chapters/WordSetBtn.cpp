/*
 * Draws a series button as locked, playing or complete, and animates the steps between. setView
 * sets a state at once and has to undo whatever an animation left behind, because buttons are
 * pooled and may be cut off halfway. The two update methods run as a sequence in change_, and end
 * in the look that setView gives for the same state. The skins differ only in how they reset the
 * lock and place the ring.
 */
#include "screens/chapters/WordSetBtn.h"

#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/SeriesColors.h"
#include "shell/ApplicationSceneManager.h"

namespace lexmoor {
namespace {

constexpr float kChangeSeconds = 0.6f;
constexpr float kNameDelay = 0.5f;
constexpr float kNameSeconds = 0.3f;
constexpr float kPaleNameOutline = 3.5f;

}  // namespace

void WordSetBtn::setView(SeriesRef series, WordSetState state) {
    data_ = std::move(series);
    // A sequence left running would go on to recolour, resize or unlock the button in its new
    // state.
    change_.Kill();
    LockAnim->SetEnabled(false);

    const bool isLocked = state == WordSetState::Lock;
    const bool isPlaying = state == WordSetState::Playing;
    btn->SetInteractable(!isLocked);
    shadow->SetEnabled(!isPlaying);
    circleImage->SetColor(isPlaying ? kWhite : SeriesColor(data_));
    circleRT->SetSize(isLocked ? lockedCircleSize : isPlaying ? playingCircleSize : completeCircleSize);
    wordSetNameText->SetText(data_->name).SetColor(isPlaying ? FillColor() : TextColorOn(data_));
    wordSetNameText->SetEnabled(!isLocked);
    // Locked counts as white too, though its name is hidden: opening whitens the disc and shows
    // the name without setting the outline again.
    OutlinePaleName(state != WordSetState::Complete);
    lockImage->SetEnabled(isLocked);
    AnimateCircle->SetEnabled(isPlaying);
    ResetLock();
    // Completing slides the ring one button along, so it must be brought back before the button is
    // used again.
    PlaceRing(FillColor());
}

void WordSetBtn::updateViewFromLockedToPlaying() {
    LockAnim->SetEnabled(true);
    shadow->SetEnabled(false);
    change_.Kill();
    change_ = Animate().Sequence();
    change_.Append(Animate().ColorTo(*circleImage, kWhite, kChangeSeconds))
        .Join(Animate().ResizeTo(*circleRT, playingCircleSize, kChangeSeconds))
        .AppendCallback([this] { unlockThisSet(); })
        .Insert(kNameDelay,
                Animate().ColorTo(*wordSetNameText, FillColor(), kNameSeconds).OnStart([this] { ShowSetName(); }));
}

void WordSetBtn::ShowSetName() { wordSetNameText->SetEnabled(true); }

void WordSetBtn::unlockThisSet() {
    AnimateCircle->SetEnabled(true);
    lockImage->SetEnabled(false);
    LockAnim->SetEnabled(false);
    btn->SetInteractable(true);
}

void WordSetBtn::updateViewFromPlayingToComplete() {
    // The ring travels 170 to the neighbour that opens next, which is on the left in Arabic, where
    // the grid fills from the right.
    const Vec2 toNextButton{LanguageService::IsCurrentArabic() ? -kPitch : kPitch, 0};
    OutlinePaleName(false);
    change_.Kill();
    change_ = Animate().Sequence();
    change_.Append(Animate().ColorTo(*wordSetNameText, TextColorOn(data_), kChangeSeconds))
        .Join(Animate().ColorTo(*circleImage, FillColor(), kChangeSeconds))
        .Join(Animate().ResizeTo(*circleRT, completeCircleSize, kChangeSeconds))
        .Join(Animate().MoveBy(AnimateCircle->node(), toNextButton, kChangeSeconds))
        .OnComplete([this] {
            // Hidden only on arrival, when the neighbour has its own ring to show.
            shadow->SetEnabled(true);
            AnimateCircle->SetEnabled(false);
        });
}

void WordSetBtn::GoToThisSet() {
    ApplicationSceneManager& scenes = *ApplicationSceneManager::Instance();
    // Tested before currentSeries is written, so a refused tap leaves the current series alone.
    if (!buttonCanResponse || !scenes.CanSwitchTo(SceneType::LevelSelect)) return;
    GameInfoHolder::Instance()->currentSeries = data_;
    scenes.SwitchToSelectLevelScene();
    GameData::ChapterBtnClick();
}

// A yellow name cannot be read on the white disc by itself.
void WordSetBtn::OutlinePaleName(bool onWhite) {
    const bool needsOutline = onWhite && ColorConfig::textColorShouldBeDeepBlueForSeries(data_);
    wordSetNameText->SetOutline(ColorUtils::ParseOpaque(data_->digit_color), needsOutline ? kPaleNameOutline : 0);
}

Color WordSetBtn::FillColor() const { return ColorUtils::ParseOpaque(data_->fill_color); }

void WordSetBtn_0::ResetLock() { lockImage->node().SetRotation(0); }

// This skin ignores the series colour and leaves the ring in its own.
void WordSetBtn_0::PlaceRing(Color /*fillColor*/) { AnimateCircle->node().SetPosition({}); }

void WordSetBtn_1::ResetLock() { lockImage->node().SetScale(1); }

void WordSetBtn_1::PlaceRing(Color fillColor) {
    constexpr Vec2 kRingPosition{0, 5};
    AnimateCircle->node().SetPosition(kRingPosition);
    AnimateCircle->SetColor(fillColor);
}

}  // namespace lexmoor
