/*
 * Turns a level into a grid of hidden letter cells and fills them in as words are found or hints
 * are used. A layout runs from plan to stars to cells, then restores found words and saved hints
 * before the grid is shown. Finds and hints meet in `CheckUnexpectedMatchWord`, which records the
 * new words whose cells are all won. Words that cross hold the same cell, so one letter can
 * complete several. Stars have to be collected while their cells still count as not won.
 */
#include "panels/answers/AnswerGrid.h"

#include "board/layout/LetterLayout.h"
#include "data/ColorConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "data/ObjectPoolSimple.h"
#include "data/PlayerCoinManager.h"
#include "matching/MatchedWordHandler.h"
#include "panels/answers/AnswerPlan.h"
#include "panels/answers/GameLetterGridCell.h"
#include "play/GameEventController.h"
#include "play/effects/EncourageCtrl.h"
#include "play/effects/FlyWordController.h"
#include "play/effects/HintParticle.h"
#include "screens/dictionary/SimpleDictionaryViewController.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/hud/UIViewController.h"
#include "shell/sound/SoundManager.h"

namespace lexmoor {
namespace {

constexpr float kSecondsBetweenStars = 0.1f;
constexpr float kSecondsBeforeCompleteScreen = 0.5f;
/// Long enough for a star to land.
constexpr float kSecondsBeforeCompleteScreenWithStar = 1;

bool AreWon(const AnswerGrid::Cells& cells) {
    return std::ranges::all_of(cells, [](const auto& cell) { return cell->IsWon(); });
}

/// For cells that are about to be won: the stars of those that are not yet fly off, and are paid.
void CollectStars(const AnswerGrid::Cells& cells) {
    int stars = 0;
    for (const auto& cell : cells) {
        // Only a star that flies raises the count, so three stars leave after 0, 0.1 and 0.2
        // seconds wherever they stand in the word.
        if (cell->isStarWord && !cell->IsWon()) cell->AnimateStar(kSecondsBetweenStars * stars++);
    }
    if (stars > 0) PlayerCoinManager::PlayerRevealStarWord(stars);
}

void FlyLettersTo(const AnswerGrid::Cells& cells) {
    std::vector<FlyWordController::AnswerCell> targets;
    for (const auto& cell : cells) {
        // The cell may be serving another grid by the time its letter lands.
        const auto reveal = [cell, span = cell->EnabledSpan()] {
            if (span.IsAlive()) cell->SetViewToFillLetter();
        };
        targets.push_back({cell->Letter, cell->View().WorldPosition(), reveal});
    }
    FlyWordController::Instance()->AnimationWordToCell(std::move(targets));
}

}  // namespace

// Building

void AnswerGrid::SetSubviewLayout(const WordLevel& level) {
    ReturnAllCell();
    // A new grid does not wait for the old one to fade: the old cells go back to the pool now,
    // before `Build` asks it for cells.
    ReturnLeavingCells();

    AnswerPlan plan = Plan(level);
    if (GameInfoHolder::IsNewLevel()) PlaceStars(plan, level);
    Build(plan);
    revealLastMatchedWord();
    FetchSavedHintWord();
    ShowLetterGridWithAnimation();
}

void AnswerGrid::Build(const AnswerPlan& plan) {
    CrossRoot->SetSize(plan.size);
    for (const AnswerPlan::Cell& planned : plan.cells) {
        auto& cell = cellPool->New<GameLetterGridCell>();
        cell.node().SetParent(*CrossRoot);
        cell.node().SetAnchor(anchor::kTopLeft).SetPosition(planned.centre);
        cell.node().SetScale(plan.cellSize / GameLetterGridCell::kSide);
        cell.Reset();
        cell.SetViewToOrigin(Text(1, planned.letter), ColorConfig::currentSeriesColor(), planned.isStar);
        // The list starts empty and keeps the plan's order, so that a place in the plan is also an
        // index here.
        cells_.push_back(&cell);
    }
    for (const auto& [word, places] : plan.words) {
        for (const size_t place : places) words_[word].push_back(cells_[place]);
    }
}

size_t AnswerGrid::LongestWordLength() const {
    size_t longest = 0;
    for (const auto& [word, cells] : words_) longest = std::max(longest, cells.size());
    return longest;
}

void AnswerGrid::revealLastMatchedWord() {
    for (const auto& [word, cells] : words_) {
        if (MatchedWordHandler::isNewMatchWord(word)) continue;
        for (const auto& cell : cells) cell->SetViewToFillLetter();
    }
}

void AnswerGrid::ReturnAllCell() {
    StopAllRoutines();
    words_.clear();
    float seconds = 0;
    // The member is emptied before the loop begins, so the grid has no cells while the old ones
    // are still fading.
    for (const auto& cell : std::exchange(cells_, {})) {
        seconds = cell->ViewWillDisappear();
        leaving_.push_back(cell);
    }
    CallLater("ReturnLeavingCells", seconds, &AnswerGrid::ReturnLeavingCells);
}

void AnswerGrid::ReturnLeavingCells() {
    // When a new layout calls this early, the pending timer has to go, or it could cut short the
    // fade of cells that leave later.
    CancelCall("ReturnLeavingCells");
    for (const auto& cell : std::exchange(leaving_, {})) cellPool->Return(cell);
}

// Finds

void AnswerGrid::OnNewWordMatch(const Text& word) {
    const Cells* cells = words_.Find(word);
    if (!cells) return;

    // Must come before the marking below: a marked cell counts as won, and its star would neither
    // fly nor be paid.
    CollectStars(*cells);
    // The letters count from now on, before they land, so that the check sees a crossing word they
    // complete.
    for (const auto& cell : *cells) cell->MarkAsRevealBeforeAnimationComplete();
    // Before the flight, which asks as it leaves whether the level is won.
    CheckUnexpectedMatchWord();
    FlyLettersTo(*cells);
    EncourageCtrl::Instance()->CrossWordCount();
}

// Finding CAT can complete BAR too, if its B and R were hinted and the two share the A. Both are
// then recorded and answered.
std::vector<Text> AnswerGrid::CheckUnexpectedMatchWord() {
    std::vector<Text> completed;
    for (const auto& [word, cells] : words_) {
        if (MatchedWordHandler::isNewMatchWord(word) && AreWon(cells)) completed.push_back(word);
    }
    for (const Text& word : completed) MatchedWordHandler::AddWord(word);
    return completed;
}

void AnswerGrid::ShowWordExplanationAcrossThisGrid(const GameLetterGridCell& cell) const {
    if (LanguageService::CurrentLanguage() != LanguageType::EN) return;

    std::vector<Text>& lookupWords = SimpleDictionaryViewController::lookupWords;
    lookupWords.clear();
    for (const auto& [word, cells] : words_) {
        // Compared by address, since other cells may hold the same letter. At a crossing, each of
        // the two words is listed only if it is finished.
        if (std::ranges::count(cells, &cell, &Handle<GameLetterGridCell>::Get) > 0 && AreWon(cells)) {
            lookupWords.push_back(word);
        }
    }
    if (!lookupWords.empty()) UIViewController::Instance()->OpenSimpleDictionary();
}

// Hints

void AnswerGrid::RandomRevealOneLetter() {
    if (!CanPayForHint() || MatchedWordHandler::levelCompleted()) return;
    AnnounceHint();
    GameLetterGridCell* cell = NextCellToHint();
    if (!cell) return;

    // The star goes before the hint, which makes the cell count as won. The hint is paid for
    // below, so a grid with no hidden letter costs nothing.
    CollectStars({cell});
    cell->Hint();
    NewHintParticle().Hint(cell->View().WorldPosition());
    PlayerCoinManager::PlayerUseAHint();
    SaveHintWordPiece();
    CheckNewMatchAfterHint();
}

// Takes the first unfound word in board order and stops there. No hint is paid for here, and
// letters already shown stay as they are.
void AnswerGrid::RandomRevealOneWord() {
    for (const auto& [word, cells] : words_) {
        if (!MatchedWordHandler::isNewMatchWord(word)) continue;
        CollectStars(cells);
        for (const auto& cell : cells) cell->Hint();
        sound().PlayAudioEffect("word_right");
        // Saved first: winning deletes the save, which must not come back for the next level.
        SaveHintWordPiece();
        return CheckNewMatchAfterHint();
    }
}

GameLetterGridCell* AnswerGrid::NextCellToHint() const {
    // Position comes before word: with CAT and DO in hint order, the letters come as C, D, A, O,
    // T. The last round skips DO, which has no third cell.
    for (size_t position = 0; position < LongestWordLength(); ++position) {
        for (const Text& word : HintOrder()) {
            const Cells& cells = words_.at(word);
            if (position < cells.size() && !cells[position]->IsWon()) return cells[position];
        }
    }
    return nullptr;
}

void AnswerGrid::CheckNewMatchAfterHint() {
    const std::vector<Text> completed = CheckUnexpectedMatchWord();
    if (!MatchedWordHandler::levelCompleted()) return;

    // The flag stays set after the star has flown, and both star methods of `AnswerPlan` mark a
    // word's first cell, so the front cell tells enough.
    const bool hasStar =
        std::ranges::any_of(completed, [this](const Text& word) { return words_.at(word).front()->isStarWord; });
    GameEventController::onLevelCompleted();
    ApplicationSceneManager::Instance()->CallLater(
        "SwitchToCompleteGameScene", hasStar ? kSecondsBeforeCompleteScreenWithStar : kSecondsBeforeCompleteScreen,
        &ApplicationSceneManager::SwitchToCompleteGameScene);
}

AnswerGrid::Cells AnswerGrid::CellsByWord() const {
    Cells all;
    for (const auto& [word, cells] : words_) all.insert(all.end(), cells.begin(), cells.end());
    return all;
}

void AnswerGrid::SaveHintWordPiece() const {
    std::vector<std::string> entries;
    // A letter still in flight is saved as won. A shared cell is written once for each of its
    // words, so two three-letter words that cross make six entries for five cells.
    for (const auto& cell : CellsByWord()) entries.push_back(cell->IsWon() ? "1" : "0");
    prefs().SetString(GameData::HintWordSaveKey(), Join(entries, ";"));
}

void AnswerGrid::FetchSavedHintWord() {
    const std::string key = GameData::HintWordSaveKey();
    if (!IsUnlockLevelInPlay() || !prefs().HasKey(key)) return;

    const Cells cells = CellsByWord();
    const std::vector<std::string> entries = Split(prefs().GetString(key), ';');
    const auto isNumber = [](const std::string& entry) { return ParseInt(entry).has_value(); };
    // A save whose count does not fit this grid, or that holds anything but numbers, is dropped
    // whole rather than applied in part.
    if (entries.size() != cells.size() || !std::ranges::all_of(entries, isNumber)) return prefs().DeleteKey(key);

    for (size_t i = 0; i < cells.size(); ++i) {
        // A shared cell can come up twice here; the second hint does nothing.
        if (ParseInt(entries[i]) == 1) cells[i]->Hint();
    }
}

}  // namespace lexmoor
