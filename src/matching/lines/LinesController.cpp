/*
 * Draws lines for found words, marks hinted ones, and ties each word to a palette index that is
 * saved in the preferences. A newly found word goes from the pick event to `AddLine`, which reuses
 * its hint mark or gets a line from the pool, and then to `GetColorByWord`, which assigns the
 * current index and draws the next. When the play screen appears, old lines return to the pool and
 * saved colours are loaded. When it disappears after a completed level, `CompleteAnim` shrinks the
 * lines away or sends them to the sun.
 */
#include "matching/lines/LinesController.h"

#include "board/layout/LetterLayout.h"
#include "board/trays/LetterTray.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "matching/GUILinePath.h"
#include "matching/MatchedWordHandler.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/GameLine.h"
#include "matching/lines/LineColor.h"
#include "matching/lines/SavedLines.h"
#include "panels/LetterGridLayout.h"
#include "panels/Puzzle.h"
#include "play/PlayEvents.h"
#include "shell/BackgroundControl.h"

namespace lexmoor {
namespace {

constexpr float kTakeOffDelay = 0.03f;
constexpr float kShrinkSeconds = 0.5f;
/// Both are shared among the lines.
constexpr float kSunGrowth = 0.5f;
constexpr float kSpiralStaggerSeconds = 0.4f;
/// The backdrop goes out of focus as the lines take off, so that they stand out.
constexpr float kFlightBlur = 5;
constexpr float kFlightBlurSeconds = 0.7f;

// A word without an index of its own falls back to the one on offer, and nothing is assigned.
int ColorIndexOf(const Text& word) {
    const int* index = LinesController::WordColor.Find(word);
    return index ? *index : LineColor::ColorIndex;
}

/// In Bible a word may have been found in another casing than it was placed in.
const PutWay* PlacementOf(const Text& word) {
    const Text upper = ToUpper(word);
    for (const auto& [key, way] : LetterLayout::BackWays) {
        // Entries without a direction have no line to draw and are passed over. The result points
        // into `BackWays`, or is null when no placement matches.
        if (way.dir != kNoDirection && ToUpper(key) == upper) return &way;
    }
    return nullptr;
}

}  // namespace

void LinesController::OnWake() {
    // On waking, so as to come before the tray, which attaches when it starts and redraws the saved lines.
    PlayEvents& screen = PlayEvents::Of(mode_);
    // `LoseLine` empties `WordColor`, so it has to come before `LoadColor`, or the colours just
    // read would be lost.
    screen.onViewWillAppear.Add(this, &LinesController::LoseLine);
    screen.onViewWillAppear.Add(this, &LinesController::LoadColor);
    screen.onViewWillDisAppear.Add(this, &LinesController::Complete);
    screen.handleShuffleEvent.Add(this, [] { GameData::SetIsRotate(!GameData::IsRotate()); });
}

void LinesController::OnEnable() {
    BecomeInstance();
    LineColor::InitColor();
    PickupedLetterHandler::onPickupNewLevelWord.AddWhileEnabled(this, &LinesController::onPickupNewLevelWord);
}

void LinesController::onPickupNewLevelWord(const Text& word) {
    GameLine& line = AddLine(word);
    // The line may be a hint mark over one letter. `ShowBar` sets place, size, rotation and colour
    // anew, so nothing of the mark remains.
    line.ShowBar(*GUILinePath::StartLetter, word.size(), GUILinePath::Dir, GetColorByWord(word));
    line.Pulse();
}

void LinesController::RevealLastMatchedWord() {
    for (const Text& word : MatchedWordHandler::matchedLevelWord) {
        const PutWay* way = PlacementOf(word);
        if (!way) continue;
        AddLine(word).ShowBar(*LetterTray::GetLetter(way->CellOf(0)), word.size(), way->dir, GetColorByWord(word));
    }
}

void LinesController::Hint(const Text& word) {
    const auto cells = LetterTray::WordLetterDic.find(word);
    const Handle<Puzzle>* chip = LetterGridLayout::Instance()->PuzzleDic.Find(word);
    // A second mark would replace the first in the map, which would then never return to the pool.
    const bool isOpen = MatchedWordHandler::isNewMatchWord(word) && !HintLineDic.contains(word);
    if (!isOpen || cells == LetterTray::WordLetterDic.end() || !chip || !*chip) return;

    const int index = (*chip)->ColorIndex;
    WordGestureReceiver& first = *cells->second.front();
    first.HintColorIndex.push_back(index);
    // Stores the chip's index for the word now, so that the line takes the same colour once the
    // word is found, whatever index is on offer by then.
    AddColor(word, index);

    GameLine& mark = GetLine();
    ShowHint(mark, first, LineColor::GetColorNoAlpha(index));
    HintLineDic[word] = &mark;
}

void LinesController::ShowHint(GameLine& mark, const WordGestureReceiver& cell, Color color) const {
    mark.ShowBar(cell, 1, kFirstDirection, color);
}

void LinesController::BringHintsToFront() const {
    for (const auto& [word, mark] : HintLineDic) mark->node().BringToFront();
}

GameLine& LinesController::AddLine(const Text& word) {
    // Taking the mark out of the map leaves the line with one owner. In both collections it would
    // be pooled twice by `LoseLine` and later serve two words at once.
    const auto hint = HintLineDic.extract(word);
    return *LineList.emplace_back(hint ? hint.mapped() : Handle(&GetLine()));
}

GameLine& LinesController::GetLine() {
    if (GLinePoor.empty()) return *LinesRoot->Instantiate(lineTemplate).Get<GameLine>();
    GameLine& line = *GLinePoor.back();
    GLinePoor.pop_back();
    line.node().BringToFront();
    line.node().SetActive(true);
    return line;
}

void LinesController::PutAway(GameLine* line) {
    if (!line) return;
    line->Clear();
    // A line that flew hangs under `CompleteLineRoot`, so it is brought back to the cells' space
    // before it is reused.
    line->node().SetActive(false).SetParent(*LinesRoot);
    GLinePoor.push_back(line);
}

/// Also for a level that is complete: the tray is about to draw every found word again.
void LinesController::LoseLine() {
    // A take-off that is still pending would otherwise seize the lines that are about to be
    // redrawn.
    CancelCall("CompleteAnim");
    for (const auto& line : std::exchange(LineList, {})) PutAway(line);
    for (const auto& [word, mark] : std::exchange(HintLineDic, {})) PutAway(mark);
    // Only the copy in memory goes; the saved colours stay for `LoadColor`.
    WordColor.clear();
    if (BackgroundControl* backdrop = BackgroundControl::Instance()) backdrop->SetBlur(0);
}

void LinesController::LoadColor() {
    // For other levels the map stays empty, and words take colours as they are drawn.
    if (!GameInfoHolder::IsNewLevel()) return;
    WordColor = ReadWordColors(prefs().GetText(GameData::WordColorSaveKey()));
    // Marks the saved indexes as taken, so that later draws prefer others.
    for (const auto& [word, index] : WordColor) LineColor::AddUsing(index);
}

void LinesController::AddColor(const Text& word, int colorIndex) {
    // The first colour of a word stands: a later call changes and saves nothing.
    if (!WordColor.Add(word, colorIndex)) return;
    LineColor::AddUsing(colorIndex);
    prefs().SetText(GameData::WordColorSaveKey(), WriteWordColors(WordColor));
}

Color LinesController::GetColorByWord(const Text& word) {
    // Assigned before the draw. If 7 is on offer, a new word gets 7 and is shown in it, and only
    // then does `ColorIndex` move on.
    AddColor(word, LineColor::ColorIndex);
    return LineColor::GetColorByIndexDup(ColorIndexOf(word));
}

Color LinesController::GetColorNoAlpha(const Text& word) { return LineColor::GetColorNoAlpha(ColorIndexOf(word)); }

Color LinesController::GetColorNoAlpha(const Text& word, int& index) {
    // Reported before the draw, so the caller learns the index that belongs to the returned
    // colour.
    index = ColorIndexOf(word);
    return LineColor::GetColorByIndexDupNoAlpha(index);
}

Color LinesController::GetColorDupNoAlpha(const Text& word) {
    return LineColor::GetColorByIndexDupNoAlpha(ColorIndexOf(word));
}

void LinesController::WordColorClear() {
    WordColor.clear();
    prefs().DeleteKey(GameData::WordColorSaveKey());
}

void LinesController::Complete() {
    if (MatchedWordHandler::levelCompleted()) CallLater("CompleteAnim", kTakeOffDelay, &LinesController::CompleteAnim);
}

void LinesController::CompleteAnim() {
    const bool earnsSun = GameInfoHolder::IsNewLevelComplete() || GameData::IsDaily();
    if (!earnsSun || !Sun) {
        // The lines stay in `LineList` at scale 0, until `LoseLine` clears them and so restores
        // their scale.
        for (const auto& line : LineList) Animate().ScaleTo(line->node(), 0, kShrinkSeconds);
        return;
    }

    if (BackgroundControl* backdrop = BackgroundControl::Instance()) backdrop->BlurTo(kFlightBlur, kFlightBlurSeconds);
    if (LineList.empty()) return;
    // Five lines add 0.1 each, 0.5 together. The check for an empty list above keeps this from
    // dividing by zero.
    SunScale = kSunGrowth / LineList.size();
    for (int index = 0; index < std::ssize(LineList); ++index) {
        // Keeping the world placement stops the lines from jumping as they leave the board's
        // turning node.
        LineList[index]->node().SetParent(*CompleteLineRoot, Keep::WorldPlacement);
        Fly(*LineList[index], index);
    }
}

void LinesController::Fly(GameLine& line, int index) const {
    if (GameData::Theme() == 1) return line.CompleteAnimNewTheme(Sun->WorldPosition());
    // Four lines wait 0.1, 0.2, 0.3 and 0.4 seconds. The last of the list starts its spiral last,
    // and it alone carries the flag.
    const float delay = kSpiralStaggerSeconds * (index + 1) / LineList.size();
    line.CompleteAnimNormal(Sun->WorldPosition(), &line == LineList.back(), delay);
}

}  // namespace lexmoor
