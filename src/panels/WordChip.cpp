/*
 * Shows a chip as sought, hinted or found. Fill resets a chip for its next word, Hint brings up
 * the coloured tag, and SetViewToFillLetter fades that tag and strikes the word out. The
 * animations run on the tag's image, the tag's node and the strike, so Fill stops tweens on each
 * of them before it resets their look.
 */
#include "panels/WordChip.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/LinesController.h"

namespace lexmoor {
namespace {

constexpr Color kFoundGrey{0.5f, 0.5f, 0.5f, 1};
/// Some tags are too light for plain white.
constexpr Color kTagTextShadow = Color::Hex(0x10142e, 0.5f);
constexpr Vec2 kTagTextDrop{0, -2};
constexpr float kTagTextBlur = 3;
constexpr Color kNoShadow{0, 0, 0, 0};
constexpr float kHintPulseScale = 1.4f;
constexpr float kHintPulseSeconds = 0.2f;
constexpr float kStrikeSeconds = 0.3f;
constexpr float kStrikeAlpha = 0.8f;
constexpr float kTagFadeSeconds = 0.5f;

}  // namespace

void WordChip::Fill(const Text& word) {
    puzzle = word;
    isReveal = isFlying = haveHint = false;
    isCleartext = true;

    // The chip may come from the pool in the middle of its last word's animations.
    KillTweens(node());
    KillTweens(*BG);
    KillTweens(BG->node());
    KillTweens(*Strike);
    Strike->node().SetActive(false);
    node().SetPivot(anchor::kCentre).SetScale(1);
    BG->node().SetScale(1).SetActive(false);
    WordText->SetText(word).SetShadow(kNoShadow, {}, 0).SetColor(WordGestureReceiver::kInk);
}

// A text 120 wide makes a chip of 170 by 80.
void WordChip::FitTo(float textWidth) { node().SetSize({textWidth + kMargin, kHeight}); }

void WordChip::Hint() {
    haveHint = true;
    WordText->SetShadow(kTagTextShadow, kTagTextDrop, kTagTextBlur).SetColor(kWhite);
    BG->SetColor(LinesController::GetColorNoAlpha(puzzle, ColorIndex));
    Node& tag = BG->node().SetActive(true);
    // The tag grows to 1.4 and returns to 1, in 0.4 seconds together. Setting the target ties the
    // whole sequence to the tag's node, where Fill can kill it.
    Animate()
        .Sequence()
        .Append(Animate().ScaleTo(tag, kHintPulseScale, kHintPulseSeconds))
        .Append(Animate().ScaleTo(tag, 1, kHintPulseSeconds))
        .SetTarget(tag);
}

void WordChip::SetViewToFillLetter() {
    // A second call changes nothing, so the strike is not drawn again.
    if (isReveal) return;
    isReveal = true;
    if (std::exchange(haveHint, false)) {
        Animate().FadeTo(*BG, 0, kTagFadeSeconds).OnComplete([this] { BG->node().SetActive(false); });
    }
    ShowFoundWord();
}

void WordChip::ShowFoundWord() {
    // The full word is set before measuring, because a masked chip was sized for its blanks.
    WordText->SetText(puzzle).SetShadow(kNoShadow, {}, 0).SetColor(kFoundGrey);
    FitTo(WordText->PreferredSize().x);

    Strike->SetFillAmount(0).SetColor(LinesController::GetColorNoAlpha(puzzle).WithAlpha(kStrikeAlpha));
    Strike->node().SetActive(true);
    Animate().FillTo(*Strike, 1, kStrikeSeconds);
}

void WordChip::CompleteEffect() { Sprea->Play(); }

}  // namespace lexmoor
