/*
 * Leads the player through a list of words, each with its hint text, lifted wheel letters and a
 * looping hand. The start lines up the mirrored letter panel before the first step, because the
 * hand and the lines use the wheel letters' own local positions. After that the letter handler
 * drives the run: an accepted word moves `Index` on, lets the old letters and cells down and sets
 * up the next step. When no step is left, the wheel is opened again and the guide object is
 * destroyed.
 */
#include "play/tutorials/GuideAnimC.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/trays/WheelTray.h"
#include "data/GameData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "matching/MatchedWordHandler.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiverCross.h"
#include "panels/answers/AnswerGrid.h"
#include "panels/answers/GameLetterGridCell.h"
#include "play/GameEventController.h"
#include "play/tutorials/GuideViewController.h"
#include "play/tutorials/GuideViewScript.h"
#include "services/ADClient.h"
#include "shell/uikit/ScreenFit.h"

namespace lexmoor {
namespace {

constexpr float kMoveSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLineThickness = 20;
constexpr float kPanelRise = 100;
constexpr float kPanelRiseOverBanner = 50;

std::vector<WordGestureReceiverCross*> WheelLetters() {
    std::vector<WordGestureReceiverCross*> letters;
    if (const auto* wheel = dynamic_cast<const WheelTray*>(LetterTray::Instance())) {
        for (const auto& letter : wheel->letters()) {
            if (letter) letters.push_back(letter.Get());
        }
    }
    return letters;
}

Vec2 PlaceOf(const WordGestureReceiverCross& letter) { return letter.node().LocalPosition(); }

}  // namespace

float GuideAnimC::PanelScale(bool cross, float ratio, float bannerHeight) {
    if (!cross) return ratio < 1 ? 0.9f : 1;
    if (ratio >= 1) return 0.975f;
    // 140 and the banner come off `ratio` * 1920. At ratio 0.75 with no banner height, 1300 *
    // 0.5494506 / 858 is about 0.833, which gives 0.812. A banner of 100 would give 0.749, so 0.8
    // is used. That floor counts only up to ratio 0.75.
    const float k = (ratio * 1920 - 140 - bannerHeight) * 0.5494506f / 858;
    return ratio <= 0.75f ? std::max(0.8f, 0.975f * k) : 0.975f * k;
}

std::vector<WordGestureReceiverCross*> GuideAnimC::LettersFor(const Text& word,
                                                              const std::vector<WordGestureReceiverCross*>& wheel) {
    std::vector<WordGestureReceiverCross*> chosen;
    for (const char16_t character : word) {
        // Compares without case and passes over wheel letters already chosen. For SEE on a wheel
        // of S, E, E the second E gets the second wheel letter; with a single E the result is one
        // short, which tells `PlayStep` that the wheel can't spell the word.
        const auto free = std::ranges::find_if(wheel, [&](const WordGestureReceiverCross* letter) {
            return ToUpper(letter->character) == ToUpper(character) && std::ranges::count(chosen, letter) == 0;
        });
        if (free != wheel.end()) chosen.push_back(*free);
    }
    return chosen;
}

void GuideAnimC::OnStart() {
    LayOutPanel();
    if (!PlayStep()) return GuideObj->Destroy();
    bus().onAddWord.Add(this, [this] { rt->SetActive(false); });
    PickupedLetterHandler& pick = *PickupedLetterHandler::Instance();
    pick.onPickupWrongWord.Add(this, [this] { rt->SetActive(true); });
    pick.onPickupCorrectWord.Add(this, &GuideAnimC::OnWordAccepted);
}

void GuideAnimC::OnDestroy() {
    ClearLastGuide();
    ReleaseRequest();
}

void GuideAnimC::LayOutPanel() {
    Index = 0;
    if (const LetterTray* tray = LetterTray::Instance())
        LetterPanel->Get<GuideMirror>()->target = tray->letterTransform;
    // Called here so that the panel is in line before the first step plays, not only from its next
    // update.
    LetterPanel->Get<GuideMirror>()->Follow();

    ADClient& ads = *ADClient::Instance();
    const bool banner = ads.ShouldShowBannerAD();
    rt->SetPosition({0, banner ? ads.UIBannerAdHeight() + kPanelRiseOverBanner : kPanelRise});
    rt->SetScale(
        PanelScale(GameData::CurrentMode() == Mode::Cross, ScaleControl::currentRatio(), ads.UIBannerAdHeight()));
}

bool GuideAnimC::PlayStep() {
    const std::vector<Text> words = Words();
    const auto* grid = dynamic_cast<const AnswerGrid*>(LetterGridLayout::Instance());
    for (; Index < static_cast<int>(words.size()); ++Index) {
        const Text& word = words[static_cast<size_t>(Index)];
        // Texts are numbered from 1, so `Index` 0 asks for PlayGuide1. An empty text ends the run,
        // while a word that the wheel can't spell is only passed over.
        const Text text = StepText(Format("PlayGuide{0}", Index + 1), u"", word);
        if (text.empty()) break;
        const std::vector<WordGestureReceiverCross*> wheel = WheelLetters();
        const std::vector<WordGestureReceiverCross*> letters = LettersFor(word, wheel);
        if (letters.size() != word.size()) continue;

        PickupedLetterHandler::Instance()->RequestMatchWord = word;
        content->SetText(text);
        // Replaces the list without lowering its old letters, so `ClearLastGuide` has to run
        // before any further step.
        guideList.assign(letters.begin(), letters.end());
        for (WordGestureReceiverCross* letter : wheel) {
            const bool asked = std::ranges::count(letters, letter) > 0;
            // False opens a letter, as in `FreeWheel`; the letters outside the word get true.
            letter->SetState(!asked);
            if (asked) Guide::SetCanvasAndGR(letter->node(), guide::kLiftedLetterOrder);
        }
        cellList.clear();
        // Without an answer grid, or with a word that isn't in it, the step plays on the wheel
        // alone.
        if (const AnswerGrid::Cells* cells = grid ? grid->words().Find(word) : nullptr) {
            for (const auto& cell : *cells) {
                if (!cell) continue;
                cell->SetViewForGuideAppear();
                cellList.push_back(cell);
            }
        }
        PlayAnimation();
        return true;
    }
    Index = static_cast<int>(words.size());
    FreeWheel();
    return false;
}

void GuideAnimC::PlayAnimation() {
    // The sequence loops forever, so the last one is stopped before the hand goes back to the
    // first letter. `guideList` must hold at least one letter here.
    sAction.Kill();
    KillTweens(*Figer);
    sAction = Animate().Sequence();
    Figer->SetLocalPosition(PlaceOf(*guideList.front()));
    FigerImage->SetColor(kWhite);
    for (const auto& line : LineImage) line->node().SetActive(false);
    // Three letters make two gaps: two moves of 1.5 seconds and a fade of 0.5, so 3.5 seconds a
    // round. Gaps beyond the number of lines get neither a line nor a move.
    for (size_t gap = 0; gap + 1 < guideList.size() && gap < LineImage.size(); ++gap) {
        const Vec2 from = PlaceOf(*guideList[gap]), to = PlaceOf(*guideList[gap + 1]);
        const Vec2 step = to - from;
        Image& line = *LineImage[gap];
        line.node()
            .SetActive(true)
            .SetLocalPosition(from)
            .SetSize({step.Length(), kLineThickness})
            .SetRotation(std::atan2(step.y, step.x) * 180 / std::numbers::pi_v<float>);
        line.SetFillAmount(0);
        sAction.Append(Animate().MoveLocalTo(*Figer, to, kMoveSeconds)).Join(Animate().FillTo(line, 1, kMoveSeconds));
    }
    sAction.Append(Animate().FadeTo(*FigerImage, 0, kFadeSeconds)).SetLoops(kForever);
}

void GuideAnimC::OnWordAccepted() {
    ++Index;
    rt->SetActive(true);
    ClearLastGuide();
    if (!PlayStep()) GuideObj->Destroy();
}

void GuideAnimC::ClearLastGuide() {
    // At the end of the run the board may go first.
    for (const auto& letter : guideList) {
        if (letter && letter->IsRunning()) Guide::CancelCanvasAndGR(letter->node());
    }
    for (const auto& cell : cellList) {
        if (cell && cell->IsRunning()) cell->SetViewForGuideDismiss();
    }
    // With both lists empty a second call has nothing to do, as when `FreeWheel` has run and
    // `OnDestroy` follows.
    guideList.clear();
    cellList.clear();
}

void GuideAnimC::FreeWheel() {
    ClearLastGuide();
    ReleaseRequest();
    if (MatchedWordHandler::levelCompleted()) return;
    for (WordGestureReceiverCross* letter : WheelLetters()) letter->SetState(false);
}

}  // namespace lexmoor
