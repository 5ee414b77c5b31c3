/*
 * Builds a board of grid cells from the level's layout and runs its two tricks, the half-turn
 * shuffle and the fan. Laying out first gives the old cells back, then has AddCells make new ones
 * through AddWordCell and AddFillerCell, and afterwards restores the turn and the fan's earlier
 * catch on them. Fillers that the fan can take wait in RandLetterList; once greyed they move to
 * FanSaveList, which is saved for the level in play and read back when its board is restored.
 */
#include "board/trays/GridTray.h"

#include "board/PointText.h"
#include "board/layout/LetterLayout.h"
#include "data/GameData.h"
#include "data/ObjectPoolSimple.h"
#include "data/PlayerCoinManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "matching/MatchedWordHandler.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/LinesController.h"
#include "play/GameController.h"
#include "play/GameEventController.h"
#include "play/PlayEvents.h"
#include "play/effects/FanEffectCtrl.h"
#include "shell/hud/UIViewController.h"
#include "shell/sound/SoundManager.h"

namespace lexmoor {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kShuffleScale = 0.8f;
constexpr float kShuffleScaleSeconds = 0.25f;
constexpr float kShuffleTurnSeconds = 0.5f;

constexpr int kLettersPerFan = 5;
constexpr float kBlownScale = 1.5f;
constexpr float kBlownScaleSeconds = 0.75f;
constexpr float kBlownSeconds = 2;
constexpr int kBlownDistance = 1200;
constexpr int kBlownMostRise = 200;
constexpr int kBlownMostTurn = 90;

bool CanPayForFan() { return GameData::FreeFan() > 0 || GameData::CoinBalance() >= GameData::priceForFan(); }

}  // namespace

void GridTray::OnStart() {
    LetterTray::OnStart();
    PlayEvents::Of(mode()).handleShuffleEvent.Add(this, &GridTray::RearrangeLetter);
    PlayEvents::Of(mode()).handleFanEvent.Add(this, &GridTray::RemoveRandLetter);
}

void GridTray::LayoutLetterAtTray() {
    // Has to come first: AddWordCell and AddFillerCell look for a cell at the point, and would
    // otherwise find those of the last board.
    ReturnAllCell();
    for (const auto& [key, way] : LetterLayout::Instance()->GetLayoutWay()) AddCells(way);
    RestoreTurn();
    LoadFanSave();
    LinesController::Instance()->RevealLastMatchedWord();
    MatchedWordHandler::RemoveUnusedWord(mode() != Mode::Bible);
}

void GridTray::ReturnAllCell() {
    // The shuffle animates the cells, so it stops before they go back to the pool. It may have
    // been cut off while the board was shrunk, hence the scale of 1; RestoreTurn sets the angle.
    shuffle_.Kill();
    node().SetScale(1);
    ReturnGridCells();
    RandLetterList.clear();
    FanSaveList.clear();
}

void GridTray::AddWordCell(const Text& word, Point point, char16_t letter) {
    WordGestureReceiver* shared = GetLetter(point);
    WordLetterDic[word].push_back(shared ? shared : &NewCell(point, letter, false));
}

void GridTray::AddFillerCell(Point point, char16_t letter) {
    if (GetLetter(point)) return;
    WordGestureReceiver& cell = NewCell(point, letter, true);
    // A barrier stays out of the list, which keeps the fan from ever drawing it.
    if (!cell.isBarrier) RandLetterList.push_back(&cell);
}

WordGestureReceiver& GridTray::NewCell(Point point, char16_t letter, bool isFiller) {
    WordGestureReceiver& cell = AddGridCell(*CellPool, point);
    cell.isBarrier = isFiller && letter == kBarrier;
    cell.Init(letter, isFiller);
    // Rows run downwards from the top left corner, so y is negated, and the half steps reach the
    // middle of the cell: point (2, 1) lies at (2.5, -1.5) key sizes.
    const Vec2 centre = Vec2{point.x + 0.5f, -point.y - 0.5f} * LetterLayout::KeySize();
    cell.node().SetAnchor(anchor::kTopLeft).SetPosition(centre).SetScale(1);
    return cell;
}

void GridTray::RestoreTurn() {
    // A replayed level always starts upright, and the flag has to say so.
    if (GameData::IsRotate() && !IsUnlockLevelInPlay()) GameData::SetIsRotate(false);
    const float turn = GameData::IsRotate() ? kHalfTurn : 0;
    node().SetRotation(turn);
    // Turned against the board by the same angle, so that the letters stay upright.
    for (const auto& [point, cell] : LetterDic) cell->node().SetRotation(-turn);
}

void GridTray::RearrangeLetter() {
    // Finished rather than killed, so that the next half turn starts from a full one and the board
    // does not end up askew.
    shuffle_.Complete();
    shuffle_ = Animate().Sequence().SetTarget(node());
    shuffle_.Append(Animate().ScaleTo(node(), kShuffleScale, kShuffleScaleSeconds).SetEase(Ease::Linear));
    shuffle_.Append(Animate().RotateBy(node(), kHalfTurn, kShuffleTurnSeconds).SetEase(Ease::Linear));
    for (const auto& [point, cell] : LetterDic) shuffle_.Join(cell->RearrangeLetter(kShuffleTurnSeconds));
    shuffle_.Append(Animate().ScaleTo(node(), 1, kShuffleScaleSeconds).SetEase(Ease::Linear));
    if (ShuffleIsBusy()) GameController::BusyDuring(shuffle_);
}

void GridTray::RemoveRandLetter() {
    if (RandLetterList.empty() || MatchedWordHandler::levelCompleted()) return;
    if (!CanPayForFan()) return bus().OnFailToFan();

    FanEffect->Play();
    BlowAwayFillers(kLettersPerFan);
    sound().PlayAudioEffect("fan");
    // Comes after the blowing, because GreyFiller is what adds the new points to FanSaveList.
    SaveFanWordPiece();
    PlayerCoinManager::PlayerUseAFan();
}

void GridTray::BlowAwayFillers(int count) {
    // GreyFiller takes the drawn cell off the list, so no filler is drawn twice. With three left
    // and a count of five, the loop stops after three.
    for (; count > 0 && !RandLetterList.empty(); --count) {
        WordGestureReceiver* cell = RandLetterList[rng().IndexIn(RandLetterList)];
        GreyFiller(cell);
        FlyAway(*cell);
    }
    DisableFanIfSpent();
}

void GridTray::GreyFiller(WordGestureReceiver* cell) {
    // Null, a word's cell, a barrier or a filler already grey is not in the list, so it is neither
    // greyed nor saved again.
    if (std::erase(RandLetterList, cell) == 0) return;
    cell->SetUnusedState();
    FanSaveList.push_back(cell->point);
}

void GridTray::FlyAway(const WordGestureReceiver& cell) {
    // Only a copy flies off and is destroyed; the greyed cell itself stays on the board.
    Node& letter = FanEffect->node().Instantiate(FanTemplate);
    letter.SetWorldPosition(cell.node().WorldPosition());
    letter.Get<Label>()->SetText(Text(1, cell.character)).SetFontSize(cell.letterText->FontSize());

    const Vec2 gust{kBlownDistance, rng().Range(0, kBlownMostRise)};
    Animate().ScaleTo(letter, kBlownScale, kBlownScaleSeconds);
    Animate().MoveBy(letter, gust, kBlownSeconds).SetEase(Ease::InQuart);
    Animate()
        .RotateTo(letter, rng().Range(-kBlownMostTurn, kBlownMostTurn), kBlownSeconds)
        .OnComplete([blown = Handle(&letter)] { blown->Destroy(); });
}

void GridTray::LoadFanSave() {
    if (!IsUnlockLevelInPlay() || !prefs().HasKey(GameData::FanWordSaveKey())) return;
    // The fan took those letters from a board that has since been made anew; here they would be strangers.
    if (!LetterLayout::IsRestored()) return prefs().DeleteKey(GameData::FanWordSaveKey());
    // Greying also refills FanSaveList, so the next save holds the earlier points as well as the
    // new ones.
    for (const Point point : ReadPoints(prefs().GetText(GameData::FanWordSaveKey()))) GreyFiller(GetLetter(point));
    DisableFanIfSpent();
}

void GridTray::SaveFanWordPiece() const {
    if (IsUnlockLevelInPlay()) prefs().SetText(GameData::FanWordSaveKey(), WritePoints(FanSaveList));
}

void GridTray::DisableFanIfSpent() const {
    if (RandLetterList.empty()) UIViewController::Instance()->FanBtn->SetInteractable(false);
}

}  // namespace lexmoor
