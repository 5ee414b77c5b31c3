/*
 * Runs the word tutorials by framing a word on the board: it restricts matching to that word,
 * places holes in the dimmer over its cells, slides a hand along them and moves the text card out
 * of the way. Two tutorials walk through the words by a static step index, which advances when a
 * word is accepted and skips words that the board lacks; the third frames one chosen word when
 * enabled. The letter panel must lie over the board before a word is framed, since the cells'
 * local positions are used in it unchanged. The stepping tutorials free the board again when they
 * are destroyed.
 */
#include "play/tutorials/GuideAnim.h"

#include <algorithm>
#include <cmath>

#include "board/layout/LetterLayout.h"
#include "board/trays/LetterTray.h"
#include "board/trays/LetterTrayScroll.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "data/LevelData.h"
#include "data/Tools.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Cutout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "matching/Direction.h"
#include "matching/MatchedWordHandler.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"
#include "panels/hide/HiddenWords.h"
#include "play/tutorials/GuideViewScript.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

constexpr float kSqrt2 = 1.4142f;
constexpr float kLineHeightProp = 0.75f;
/// The hole is this much larger than the word's cells, all round.
constexpr float kHoleMargin = 0.2f;
constexpr float kHandSeconds = 1.5f;
constexpr float kPathStepSeconds = 0.5f;
constexpr float kPathRestSeconds = 0.5f;
constexpr float kEndDelay = 0.5f;
constexpr int kHideLevelIndex = kFirstHidingLevel - 1;

// Directions 1 to 4 run along rows and columns, 5 to 8 along diagonals. A value below 1 also
// counts as straight, though the offsets are zero for it.
bool IsStraight(int dir) { return dir <= 4; }

}  // namespace

// Geometry

Vec2 GuideAnim::CalcSizeNormal(int letters, int dir, float key) {
    // With a key of 100, four letters give 378 by 75 when straight, and about 504 by 75 on a
    // diagonal, where neighbouring cells are 1.4142 keys apart.
    const float n = static_cast<float>(letters);
    if (IsStraight(dir)) return {n * key - 0.22f * key, kLineHeightProp * key};
    return {kSqrt2 * n * key - 0.62f * key, kLineHeightProp * key};
}

Vec2 GuideAnim::LenOffsetNormal(int dir, float key, bool lower) {
    // Only the horizontal directions, 1 and 3, are lowered. With a key of 100, direction 1 gives
    // (-49, 0), or (-49, -2) when lowered.
    const float drop = lower ? -0.02f * key : 0;
    switch (dir) {
        case 1: return {-0.49f * key, drop};
        case 2: return {0, 0.5f * key};
        case 3: return {0.49f * key, drop};
        case 4: return {0, -0.5f * key};
        case 5: return {-0.35f * key, 0.33f * key};
        case 6: return {-0.35f * key, -0.35f * key};
        case 7: return {0.35f * key, 0.35f * key};
        case 8: return {0.35f * key, -0.35f * key};
        default: return {};
    }
}

Vec2 GuideAnim::CalcSizeTwist(int dir, float key) {
    // With a key of 100 this is 167 by 75 when straight and about 208 by 75 on a diagonal, however
    // long the word is, because each hole covers one pair.
    if (IsStraight(dir)) return {2 * key - 0.33f * key, kLineHeightProp * key};
    return {2 * kSqrt2 * key - 0.75f * key, kLineHeightProp * key};
}

Vec2 GuideAnim::LenOffsetTwist(int dir, float key) {
    switch (dir) {
        case 1: return {-0.44f * key, 0};
        case 2: return {0, 0.33f * key};
        case 3: return {0.44f * key, 0};
        case 4: return {0, -0.55f * key};
        case 5: return {-0.33f * key, 0.22f * key};
        case 6: return {-0.35f * key, -0.35f * key};
        case 7: return {0.31f * key, 0.2f * key};
        case 8: return {0.35f * key, -0.35f * key};
        default: return {};
    }
}

// Words and texts

std::vector<Text> GuideAnim::Words() {
    const GameInfoHolder* position = GameInfoHolder::Instance();
    if (!position) return {};
    const WordLevel& level = *position->currentLevel();
    if (const auto* cross = level.As<Varnel>()) {
        std::vector<Text> words;
        for (const WordPuzzleItem& item : cross->PuzzleItems) words.push_back(item.puzzle);
        return words;
    }
    return level.puzzleItems;
}

Text GuideAnim::StepText(std::string_view key, TextView fallback, TextView word) {
    const auto& texts = LanguageService::Instance()->LanguageKeyValue;
    const auto found = texts.find(key);
    // The fallback stands in only for a missing key. A key that is present with an empty text
    // yields an empty result, which the stepping tutorials read as the end of their texts.
    const Text text = found == texts.end() ? Text(fallback) : found->second;
    if (text.empty()) return {};
    return Tools::ArabicColorText(Format(text, word));
}

// The board

std::vector<WordGestureReceiver*> GuideAnim::CellsOf(const Text& word) {
    std::vector<WordGestureReceiver*> cells;
    const auto found = LetterTray::WordLetterDic.find(word);
    if (found == LetterTray::WordLetterDic.end()) return cells;
    for (const auto& cell : found->second) {
        // One dead cell voids the whole word, since a partial list would frame and trace the wrong
        // shape.
        if (!cell) return {};
        cells.push_back(cell.Get());
    }
    return cells;
}

bool GuideAnim::FrameWord(const Text& word, bool lowerHole) {
    const std::vector<WordGestureReceiver*> cells = CellsOf(word);
    // Checked before anything is changed, so a word that cannot be framed leaves the earlier
    // request and holes as they were.
    if (cells.size() < 2) return false;
    PickupedLetterHandler::Instance()->RequestMatchWord = word;
    LetterTray::GuideSetState(word);
    // The last word's path may have used more holes than this one will.
    for (const auto& hole : Hole) hole->SetActive(false);

    // The shade is given the hole nodes once; later steps only move, resize or hide them. The size
    // passed is half a hole's height: with a key of 100, a hole is 95 high and this is 47.5.
    if (!holesCut_ && shade) {
        for (const auto& hole : Hole)
            shade->AddHole(*hole, (kLineHeightProp + kHoleMargin) * LetterLayout::KeySize() / 2);
        holesCut_ = true;
    }

    // Twist frames and walks its words pair by pair, even one that happens to lie straight.
    const bool path = GameData::IsTwist();
    path ? FramePath(cells) : FrameStraight(cells, lowerHole);
    PlayHand(cells, path);
    KeepTipClearOf(cells);
    return true;
}

void GuideAnim::FrameStraight(const std::vector<WordGestureReceiver*>& cells, bool lowerHole) {
    const float key = LetterLayout::KeySize();
    const int dir = Direction::getDirection(cells.front()->point, cells.back()->point);
    const Vec2 size = CalcSizeNormal(static_cast<int>(cells.size()), dir, key) + Vec2{kHoleMargin, kHoleMargin} * key;
    Hole.front()
        ->SetActive(true)
        .SetSize(size)
        .SetRotation(static_cast<float>(Direction::GetDirAngle(dir)))
        .SetLocalPosition(cells.front()->node().LocalPosition() + LenOffsetNormal(dir, key, lowerHole));
}

void GuideAnim::FramePath(const std::vector<WordGestureReceiver*>& cells) {
    const float key = LetterLayout::KeySize();
    // A word of five letters takes four holes, one for each pair of neighbours. Pairs beyond the
    // number of holes stay unframed.
    for (size_t step = 0; step + 1 < cells.size() && step < Hole.size(); ++step) {
        const int dir = Direction::getDirection(cells[step]->point, cells[step + 1]->point);
        Hole[step]
            ->SetActive(true)
            .SetSize(CalcSizeTwist(dir, key) + Vec2{kHoleMargin, kHoleMargin} * key)
            .SetRotation(static_cast<float>(Direction::GetDirAngle(dir)))
            .SetLocalPosition(cells[step]->node().LocalPosition() + LenOffsetTwist(dir, key));
    }
}

void GuideAnim::PlayHand(const std::vector<WordGestureReceiver*>& cells, bool path) {
    // The previous step's walk is a sequence, which killing the hand's own tweens does not reach.
    sequence.Kill();
    KillTweens(*Figer);
    Figer->SetLocalPosition(cells.front()->node().LocalPosition());
    if (path) {
        sequence = Animate().Sequence();
        for (size_t step = 1; step < cells.size(); ++step) {
            sequence.Append(Animate().MoveLocalTo(*Figer, cells[step]->node().LocalPosition(), kPathStepSeconds));
        }
        // For a word of four letters, three moves and this rest make a round of 2 seconds.
        sequence.AppendInterval(kPathRestSeconds).SetLoops(kForever);
        return;
    }
    Animate().MoveLocalTo(*Figer, cells.back()->node().LocalPosition(), kHandSeconds).SetLoops(kForever);
}

void GuideAnim::KeepTipClearOf(const std::vector<WordGestureReceiver*>& cells) const {
    TipPlacement* placement = content ? content->node().Parent()->Get<TipPlacement>() : nullptr;
    if (!placement) return;
    Rect spot = cells.front()->node().WorldBounds();
    for (const WordGestureReceiver* cell : cells) {
        const Rect bounds = cell->node().WorldBounds();
        spot = spot.Including(bounds.min).Including(bounds.max);
    }
    // The hand hangs from the fingertip, which goes from letter to letter.
    if (const Image* hand = Figer->GetInChildren<Image>()) {
        // Only the difference between the two heights is used, so it does not matter where on its
        // way the hand is. If the image reaches 1.5 below the fingertip and the lowest letter's
        // centre is at 2, the spot extends at least down to 0.5.
        const float below = Figer->WorldPosition().y - hand->node().WorldBounds().min.y;
        float lowestLetter = spot.max.y;
        for (const WordGestureReceiver* cell : cells)
            lowestLetter = std::min(lowestLetter, cell->node().WorldPosition().y);
        spot.min.y = std::min(spot.min.y, lowestLetter - below);
    }
    placement->KeepClearOf(spot);
}

void GuideAnim::FollowBoard() {
    if (const LetterTray* tray = LetterTray::Instance())
        LetterPanel->Get<GuideMirror>()->target = tray->letterTransform;
    // The panel is aligned at once, because the step that is played next in the same call places
    // its holes and hand in it. Without a tray the earlier target stays.
    LetterPanel->Get<GuideMirror>()->Follow();
}

void GuideAnim::ReleaseRequest() {
    if (PickupedLetterHandler* pick = PickupedLetterHandler::Instance()) pick->RequestMatchWord.clear();
    // A completed level keeps its cells and HUD as they are; only the request is cleared.
    if (MatchedWordHandler::levelCompleted()) return;
    for (const auto& [point, cell] : LetterTray::LetterDic) {
        if (cell) cell->SetState(false);
    }
    // The HUD would stay shut until the level ends.
    if (UIViewController* hud = UIViewController::Instance()) hud->EnableButton();
}

// The first level

void GuideAnimNormal::OnStart() {
    // The index is static and may still hold the step of an earlier tutorial.
    Index = 0;
    FollowBoard();
    if (!PlayStep()) return GuideObj->Destroy();
    PickupedLetterHandler::Instance()->onPickupCorrectWord.Add(this, &GuideAnimNormal::OnWordAccepted);
}

bool GuideAnimNormal::PlayStep() {
    const std::vector<Text> words = Words();
    for (; Index < static_cast<int>(words.size()); ++Index) {
        const Text& word = words[static_cast<size_t>(Index)];
        const Text text = StepText(Format("PlayGuide{0}", Index + 1), u"", word);
        // It teaches no more words than it has texts for.
        if (text.empty()) break;
        // The text's number follows the word's place in the level, so when the first word is
        // missing the second still gets PlayGuide2.
        if (!FrameWord(word, false)) continue;
        content->SetText(text);
        return true;
    }
    Index = static_cast<int>(words.size());
    ReleaseRequest();
    return false;
}

void GuideAnimNormal::OnWordAccepted() {
    ++Index;
    if (!PlayStep()) CallLater("End", kEndDelay, [this] { GuideObj->Destroy(); });
}

// The first Scroll level

namespace {

constexpr float kStandCheckSeconds = 0.05f;

LetterTrayScroll* ScrollTray() { return dynamic_cast<LetterTrayScroll*>(LetterTray::Instance()); }

/// Every cell of the word is in the window, so that it can be swiped.
bool InWindow(const std::vector<WordGestureReceiver*>& cells) {
    const LetterTrayScroll* tray = ScrollTray();
    // The test below is true for an empty list, so a word without cells has to be refused here.
    if (!tray || !tray->parentRt || cells.empty()) return false;
    const Rect window = tray->parentRt->WorldBounds();
    return std::ranges::all_of(
        cells, [&](const WordGestureReceiver* cell) { return window.Contains(cell->node().WorldBounds()); });
}

}  // namespace

int GuideAnimScroll::GuideIndex() {
    if (!GameData::IsScroll()) return Index;
    // Step 1 asks for word 2 and step 2 for word 1; a step past the table maps to itself.
    return Index < std::ssize(ScrollIndex) ? ScrollIndex[static_cast<size_t>(Index)] : Index;
}

void GuideAnimScroll::OnStart() {
    Index = 0;
    FollowBoard();
    if (!Play()) return GuideObj->Destroy();
    PickupedLetterHandler::Instance()->onPickupCorrectWord.Add(this, &GuideAnimScroll::OnWordAccepted);
}

bool GuideAnimScroll::Play() {
    const std::vector<Text> words = Words();
    for (; Index < std::ssize(ScrollIndex); ++Index) {
        const int word = GuideIndex();
        // In a level of two words, step 1 points at word 2 and is passed over, while step 2 still
        // asks for word 1.
        if (word >= std::ssize(words)) continue;
        // It teaches no more words than it has texts for.
        if (StepText(Format("PlayGuide{0}", Index + 1), u"", words[static_cast<size_t>(word)]).empty()) break;
        if (CellsOf(words[static_cast<size_t>(word)]).size() < 2) continue;

        LetterTrayScroll::ScrollTweener.Play();
        LetterPanel->SetActive(false);
        // Nothing else counts while the grid hurries.
        PickupedLetterHandler::Instance()->RequestMatchWord = words[static_cast<size_t>(word)];
        // The fast pace lasts until Stand or Release sets it back to 1, so every way out of this
        // step has to reach one of them.
        SetTweenTimeScale(kHurry);
        CallLater("Stand", WaitTimes[static_cast<size_t>(Index)], &GuideAnimScroll::Stand);
        return true;
    }
    Index = static_cast<int>(words.size());
    Release();
    return false;
}

void GuideAnimScroll::Stand() {
    const Text word = Words().at(static_cast<size_t>(GuideIndex()));
    // A grid that stopped short of the word would leave it out of reach, with the clock stopped.
    if (!InWindow(CellsOf(word)) && LetterTrayScroll::ScrollTweener.IsPlaying()) {
        return CallLater("Stand", kStandCheckSeconds, &GuideAnimScroll::Stand);
    }
    SetTweenTimeScale(1);
    LetterTrayScroll::ScrollTweener.Pause();
    LetterPanel->SetActive(true);
    // The grid has moved while the panel was hidden, so the panel is realigned before the word is
    // framed in it.
    LetterPanel->Get<GuideMirror>()->Follow();
    content->SetText(StepText(Format("PlayGuide{0}", Index + 1), u"", word));
    FrameWord(word, true);
}

void GuideAnimScroll::OnWordAccepted() {
    ++Index;
    if (GuideOver() || !Play()) GuideObj->Destroy();
}

void GuideAnimScroll::Release() {
    // A check that is still pending would pause the grid again after the tutorial is over.
    CancelCall("Stand");
    SetTweenTimeScale(1);
    if (!MatchedWordHandler::levelCompleted()) LetterTrayScroll::ScrollTweener.Play();
}

void GuideAnimScroll::OnDestroy() {
    Release();
    ReleaseRequest();
}

// Hide's tutorial

void GuideAnimHide::SetHideWord() {
    const std::vector<LevelRef>& levels = LevelData::Instance()->allLevelsData;
    if (static_cast<int>(levels.size()) <= kHideLevelIndex) return;
    const HideGuidePair pair = HideGuidePair::Among(levels[kHideLevelIndex]->puzzleItems);
    GuideWord = pair.GuideWord;
    HideWord = pair.HideWord;
}

void GuideAnimHide::OnEnable() {
    // The words are static, so later activations reuse the pair once it has been chosen.
    if (GuideWord.empty()) SetHideWord();
    FollowBoard();
    framed = PlayHide();
}

bool GuideAnimHide::PlayHide() {
    if (!FrameWord(GuideWord, true)) return false;
    // The guide word replaces {0} in the fallback too, so the text is complete even when the
    // language has no entry for this key.
    content->SetText(StepText("HideGuide2", u"Swipe the word <color=\"#ea20bc\">{0}</color>", GuideWord));
    return true;
}

}  // namespace lexmoor
