/*
 * Keeps the cells of the current grid in two static maps, one by point and one by word, and plays
 * the board's way in and out with its screen. GuideSetState and CloseAll switch touches through
 * these maps, and ReturnGridCells empties both together. As all trays share them, the old grid has
 * to be returned before another is added.
 */
#include "board/trays/LetterTray.h"

#include "data/ObjectPoolSimple.h"
#include "engine/ui/Canvas.h"
#include "matching/WordGestureReceiver.h"
#include "play/PlayEvents.h"

namespace lexmoor {
namespace {

constexpr float kLinesFadeInDelay = 0.7f;
constexpr float kLinesFadeInSeconds = 0.2f;
constexpr float kLinesFadeOutSeconds = 0.1f;

}  // namespace

WordGestureReceiver* LetterTray::GetLetter(Point point) {
    const auto found = LetterDic.find(point);
    return found == LetterDic.end() ? nullptr : found->second.Get();
}

void LetterTray::GuideSetState(const Text& word) {
    const auto found = WordLetterDic.find(word);
    if (found == WordLetterDic.end()) return;
    // Closed first and the word's cells opened after, as CloseAll covers those too.
    CloseAll();
    for (const auto& cell : found->second) {
        if (cell) cell->SetState(false);
    }
}

/// A mode change may have taken the cells of the last board away before the next board is laid out.
void LetterTray::CloseAll() {
    for (const auto& [point, cell] : LetterDic) {
        if (cell) cell->SetState(true);
    }
}

void LetterTray::ReturnGridCells() {
    for (const auto& [point, cell] : LetterDic) {
        if (cell && gridPool_) gridPool_->Return(cell.Get());
    }
    LetterDic.clear();
    WordLetterDic.clear();
}

WordGestureReceiver& LetterTray::AddGridCell(ObjectPoolSimple& pool, Point point) {
    // Only one pool is remembered, so the cells of one grid must all come from the same pool.
    gridPool_ = &pool;
    auto& cell = pool.New<WordGestureReceiver>();
    cell.point = point;
    cell.node().SetParent(*letterTransform);
    // Replaces any entry at this point, and the cell it held would then never be returned, so
    // callers check GetLetter first.
    LetterDic[point] = &cell;
    return cell;
}

void LetterTray::OnStart() {
    PlayEvents& screen = PlayEvents::Of(mode_);
    screen.onViewWillAppear.Add(this, &LetterTray::LayoutLetterAtTray);
    screen.onViewWillAppear.Add(this, &LetterTray::EnterAnim);
    screen.onViewWillDisAppear.Add(this, &LetterTray::ExitAnim);
}

void LetterTray::EnterAnim() {
    Play(*appear);
    if (LineCanvasGroup) Animate().FadeTo(*LineCanvasGroup, 1, kLinesFadeInSeconds).SetDelay(kLinesFadeInDelay);
}

void LetterTray::ExitAnim() {
    Play(*disappear);
    // Slow at first, so that the lines of a finished level do not blink before they take off.
    if (LineCanvasGroup) Animate().FadeTo(*LineCanvasGroup, 0, kLinesFadeOutSeconds).SetEase(Ease::InQuad);
}

void LetterTray::Play(Node& animation) {
    // A fade-in still waiting out its delay would otherwise bring the lines back during the exit.
    if (LineCanvasGroup) KillTweens(*LineCanvasGroup);
    appear->SetActive(false);
    disappear->SetActive(false);
    animation.SetActive(true);
}

}  // namespace lexmoor
