/*
 * Shows short messages on one shared line. The public methods pick a translated text, `Show`
 * writes it and `move` plays one trip: half a second in, half a second still, half a second out.
 * `Park` puts the line out of sight whenever the component is enabled or disabled.
 */
#include "shell/hud/GameNofitication.h"

#include "data/LanguageService.h"
#include "engine/ui/Label.h"
#include "screens/home/Entrances.h"

namespace lexmoor {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kHiddenMargin = 10;

template <class... Args>
Text Translated(std::string_view key, const Args&... args) {
    return LanguageService::GetStringByKey(key, ToText(key), args...);
}

}  // namespace

void GameNofitication::UnlockAfter(int Level) { Show(Translated("Unlocked at Level", Level)); }

void GameNofitication::DailyUnlock() { UnlockAfter(kDailyUnlockLevel); }

void GameNofitication::onBounsWordAlreayFound() { Show(Translated("Bonus_word_already_found!")); }

void GameNofitication::onWrongWordLength() { Show(Translated("Wrong_word_length!")); }

void GameNofitication::Show(const Text& text) {
    content->SetText(text);
    move();
}

void GameNofitication::move() {
    // The new text shares what is left of the trip: one that comes after 0.8 s has 0.2 s of
    // standing still.
    if (moveTween_.IsActive()) return;
    moveTween_ = Animate()
                     .Sequence()
                     .Append(Animate().MoveYTo(node(), 0, kSlideSeconds))
                     .AppendInterval(kHoldSeconds)
                     .Append(Animate().MoveYTo(node(), HiddenY(), kSlideSeconds));
}

void GameNofitication::Park() {
    // Else the tween would go on moving the parked node.
    moveTween_.Kill();
    node().SetPosition({node().Position().x, HiddenY()});
}

float GameNofitication::HiddenY() const { return node().Size().y + kHiddenMargin; }

}  // namespace lexmoor
