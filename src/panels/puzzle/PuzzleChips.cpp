/*
 * Dresses the pieces of the clue board as a level fills them and again as words are found.
 * SetContent resets a chip and gives it a look by level type, and SetViewToFillLetter later turns
 * that look into the solved one, once per filling. Clue lines and pairs go the same way, from a
 * text setter that clears `complete` to a completing call that sets it. The colours of found words
 * come from LinesController, looked up by the word.
 */
#include "panels/puzzle/PuzzleChips.h"

#include "data/ColorConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/LinesController.h"

namespace lexmoor {
namespace {

constexpr Color kUnsolvedPill{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Color kFaintPill{0.5f, 0.5f, 0.5f, 0.3f};
// Added to the text's width as a whole, so each side gets half of it when the text is centred.
constexpr float kPadding = 100;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kSweepSeconds = 1;
constexpr float kSweepStart = -50;
constexpr float kSweepPulseScale = 1.05f;
constexpr float kSweepPulseSeconds = 0.5f;
constexpr float kSolvedAlpha = 0.5f;
constexpr float kPairSeconds = 0.3f;

// Lower-case letters in a level's word mark the gaps: "cAt" makes an empty box, an A and another
// empty box.
bool IsHidden(char16_t c) { return c >= u'a' && c <= u'z'; }

/// Out and back once.
void Pulse(const Component& owner, Node& node, float scale, float seconds) {
    // The second loop runs backwards, so the node ends at the scale it started from.
    owner.Animate().ScaleTo(node, scale, seconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

// Boxes

void PuzzleWordChar::SetText(char16_t c) { text->SetText(Text(1, c)); }

void PuzzleWordChar::SetHideText() { text->SetText(u""); }

// Chips

void PuzzlePuzzle::SetContent(const Text& word, int levelType, const Text& des) {
    // Only this copy is in upper case. MakeBoxes needs the word as given, since its case tells
    // which letters to hide.
    puzzle = ToUpper(word);
    isReveal = haveHint = isFlying = false;
    type = levelType;
    // Must come before the switch, because each case sets only what differs from the plain look.
    ResetLook();

    switch (type) {
        case clues::kGuess:
            WordText->SetText(word).SetFontSize(kFontSize);
            ShowPill(kUnsolvedPill, kHeight);
            // The pill has already been sized from the word, so its width still suits the text
            // when the label is turned on again.
            WordText->node().SetActive(false);
            break;
        case clues::kGaps:
        case clues::kLabels: MakeBoxes(word); break;
        case clues::kPrompts:
            wordDes->node().SetActive(true);
            wordDes->SetText(u"\u300E" + des + u"\u300F");
            WordText->SetText(word);
            // The label stays active but transparent until SetViewToFillLetter paints it white.
            WordText->SetColor(kClear);
            ShowPill(kFaintPill, kPromptHeight);
            break;
        case clues::kList:
            WordText->SetText(word).SetFontSize(kFontSize);
            WordText->SetColor(WordGestureReceiver::kInk);
            FitToText(kHeight);
            break;
        case clues::kClues:
            WordText->SetText(word).SetFontSize(kFontSize);
            WordText->SetColor(kClear);
            ShowPill(kFaintPill, kHeight);
            break;
        case clues::kPairs: node().SetActive(false); break;
        default: break;
    }
}

void PuzzlePuzzle::ResetLook() {
    // The chip may come from the pool in the middle of its last word's pulse.
    KillTweens(node());
    // A pulse stopped halfway leaves the scale somewhere between 1 and 1.1.
    node().SetScale(1);
    wordDes->node().SetActive(false);
    for (const Handle<PuzzleWordChar>& box : pwcList) {
        if (box) box->node().Destroy();
    }
    pwcList.clear();
    BG->node().SetActive(false);
    WordText->node().SetActive(true);
}

void PuzzlePuzzle::ShowPill(Color color, float height) {
    BG->SetColor(color);
    BG->node().SetActive(true);
    FitToText(height);
}

void PuzzlePuzzle::FitToText(float height) {
    // The label must already hold its text and font size, as the width is measured here: a text
    // 200 wide makes a chip 300 wide.
    node().SetSize({WordText->PreferredSize().x + kPadding, height});
    node().SetScale(1);
}

void PuzzlePuzzle::MakeBoxes(const Text& word) {
    WordText->node().SetActive(false);
    for (const char16_t c : word) {
        auto& box = *charRoot->Instantiate(charTemplate, "Box").Get<PuzzleWordChar>();
        if (IsHidden(c)) {
            box.SetHideText();
        } else {
            box.SetText(c);
        }
        pwcList.push_back(&box);
    }
    // A word of five letters gets 400 by 100. Hidden letters take as much room as shown ones.
    node().SetSize({kBoxWidth * static_cast<float>(word.size()), kBoxHeight});
    node().SetScale(1);
}

void PuzzlePuzzle::SetViewToFillLetter() {
    // A second call for the same filling does nothing, so the pulse is not started twice.
    if (isReveal) return;
    isReveal = true;
    Pulse(*this, node(), kPulseScale, kPulseSeconds);

    switch (type) {
        case clues::kGuess:
        case clues::kPrompts:
        case clues::kList:
        case clues::kClues:
            BG->SetColor(LinesController::GetColorDupNoAlpha(puzzle));
            // Type by type, the pill or the label may have been off or transparent until now, so
            // both are switched on and coloured whatever the type.
            BG->node().SetActive(true);
            WordText->node().SetActive(true);
            WordText->SetColor(kWhite);
            break;
        case clues::kGaps:
        case clues::kLabels:
            LinesController::GetColorDupNoAlpha(puzzle);
            // `puzzle` is in upper case, so the gaps fill with capitals like those already
            // showing. The double bound keeps the index inside both lists.
            for (size_t i = 0; i < pwcList.size() && i < puzzle.size(); ++i) pwcList[i]->SetText(puzzle[i]);
            break;
        default: break;
    }
}

void PuzzlePuzzle::CompleteEffect() { Sprea->Play(); }

void PuzzlePuzzle::Hint() {
    LinesController::GetColorNoAlpha(puzzle, ColorIndex);
    haveHint = true;
}

// One world position per box, in the order of the letters; empty for a chip that has no boxes.
std::vector<Vec2> PuzzlePuzzle::BoxPositions() const {
    std::vector<Vec2> positions;
    for (const Handle<PuzzleWordChar>& box : pwcList) positions.push_back(box->node().WorldPosition());
    return positions;
}

// Clue lines

void PuzzleDes::SetText(const Text& des) {
    const Color ink = ColorConfig::currentSeriesTextColor();
    text->SetText(clues::DescriptionText(des));
    text->SetColor(ink);
    dash->SetColor(ink);
    // Keeps the width and takes the height of the text just set, so a clue that wraps gets a
    // taller line.
    node().SetSize({node().Size().x, text->PreferredSize().y});
    complete = false;
    checkObj->SetActive(false);
    psUp->SetActive(false);
    psDown->SetActive(false);
}

void PuzzleDes::ParticleSystemPlay() {
    // Both sweeps start a little left of the line and cross to its full width, each at its own
    // height. They stay active afterwards, until SetText turns them off for the next clue.
    for (Node* sweep : {psUp.Get(), psDown.Get()}) {
        sweep->SetActive(true);
        sweep->SetPosition({kSweepStart, sweep->Position().y});
        Animate().MoveXTo(*sweep, node().Size().x, kSweepSeconds);
    }
    Pulse(*this, node(), kSweepPulseScale, kSweepPulseSeconds);
}

void PuzzleDes::SetComplete() {
    const Color faded = ColorConfig::currentSeriesTextColor().WithAlpha(kSolvedAlpha);
    text->SetColor(faded);
    dash->SetColor(faded);
    checkObj->SetActive(true);
    complete = true;
}

// Pairs

void PuzzlePair::SetContent(const Text& answer, const Text& des) {
    const clues::PairClue clue = clues::PairClue::Of(answer, des);
    leftDes = clue.left;
    rightDes = clue.right;
    word = answer;
    mid->node().SetActive(true);
    // SetCompleteAnim leaves the label faded to nothing, so a pair that is filled again needs its
    // alpha back.
    mid->SetAlpha(1);
    mid->SetText(clue.Unsolved());
    complete = false;
    leftImg->node().SetActive(false);
    rightImg->node().SetActive(false);
}

// Puts the answer on both sides of the pair. With "rain" and "tie" as the halves and "bow" as the
// answer, the left reads "rain BOW" and the right "BOW tie". The tags keep the clue's words black,
// while the answer has the label's own colour.
void PuzzlePair::ShowHalves(const Text& answer) {
    const Color color = LinesController::GetColorNoAlpha(answer);
    const Text upper = ToUpper(answer);
    for (Image* half : {leftImg.Get(), rightImg.Get()}) {
        half->SetColor(color);
        half->node().SetActive(true);
    }
    leftText->SetText(u"<color=\"#000000\">" + leftDes + u"</color> " + upper);
    rightText->SetText(upper + u" <color=\"#000000\">" + rightDes + u"</color>");
    complete = true;
}

void PuzzlePair::SetComplete(const Text& answer) {
    ShowHalves(answer);
    mid->node().SetActive(false);
}

// `complete` is true from the start of the animation, not its end. The halves grow from nothing, a
// little past full size and back, while the unsolved text fades over the same time and is then
// turned off.
void PuzzlePair::SetCompleteAnim(const Text& answer) {
    ShowHalves(answer);
    for (Image* half : {leftImg.Get(), rightImg.Get()}) {
        half->node().SetScale(0);
        Animate().ScaleTo(half->node(), 1, kPairSeconds).SetEase(Ease::OutBack);
    }
    Animate().FadeTo(*mid, 0, kPairSeconds).OnComplete([this] { mid->node().SetActive(false); });
}

// Title star

void PuzzleTitleStar::SetComplete() {
    // The lit picture is the second one; with fewer than two the star keeps the picture it has.
    if (sprites.size() > 1) img->SetPicture(sprites[1]);
}

void PuzzleTitleStar::SetUncomplete() {
    if (!sprites.empty()) img->SetPicture(sprites[0]);
}

void PuzzleTitleStar::PlayParticle() { ps->Play(); }

}  // namespace lexmoor
