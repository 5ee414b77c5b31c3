/*
 * Keeps the level's target words and the finds, and decides what a picked word is worth.
 * ResetLevel reads the targets from the level in play and the finds from the saved game; AddWord
 * extends the finds, saves them and announces them. Both lists are static and compared by exact
 * spelling, so TargetOf first turns a pick into the level's own spelling. Shortly after enabling,
 * a level that is already complete is sent through its ending again.
 */
#include "matching/MatchedWordHandler.h"

#include <algorithm>

#include "board/layout/LetterLayout_Daily.h"
#include "board/trays/LetterTray.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "play/GameController.h"
#include "play/GameEventController.h"

namespace lexmoor {
namespace {

/// Long enough for the board to be laid out, which drops the words it has no room for.
constexpr float kCheckDelay = 0.15f;
constexpr float kFinishDelay = 0.35f;
/// The kind of puzzle that shows some of its words, written in capitals, as givens.
constexpr int kPuzzleWithGivens = 5;

bool Holds(const std::vector<Text>& words, const Text& word) { return std::ranges::count(words, word) > 0; }

std::vector<Text> TargetsOf(const WordPuzzle& level) {
    std::vector<Text> targets;
    for (const Text& word : level.puzzleItems) {
        const bool hasLowerCase = std::ranges::any_of(word, [](char16_t c) { return c >= u'a' && c <= u'z'; });
        // In a puzzle with givens, "CAT" is shown and is no target, while "Cat" becomes the target
        // "CAT". Other types keep both.
        if (hasLowerCase || level.type != kPuzzleWithGivens) targets.push_back(ToUpper(word));
    }
    return targets;
}

std::vector<Text> TargetsOf(const Varnel& level) {
    std::vector<Text> targets;
    for (const WordPuzzleItem& item : level.PuzzleItems) targets.push_back(item.puzzle);
    return targets;
}

std::vector<Text> TargetsInPlay() {
    const LevelRef level =
        GameData::IsDaily() ? LetterLayout_Daily::DailyLevel : GameInfoHolder::Instance()->currentLevel();
    if (!level) return {};
    if (const auto* crossword = level->As<Varnel>()) return TargetsOf(*crossword);
    if (const auto* puzzle = level->As<WordPuzzle>()) return TargetsOf(*puzzle);
    return level->puzzleItems;
}

}  // namespace

void MatchedWordHandler::OnEnable() {
    BecomeInstance();
    ResetLevel();
    CallLater("CheckOnEnable", kCheckDelay, &MatchedWordHandler::CheckOnEnable);
}

/// The game may have been closed between a level's last word and its end.
void MatchedWordHandler::CheckOnEnable() {
    if (!levelCompleted()) return;
    GameEventController::onWordCollectCompleted();
    CallLater("CheckIfAlreadyFinishLevelLastTime", kFinishDelay,
              [] { GameController::Instance()->checkCompletedWord(); });
}

void MatchedWordHandler::ResetLevel() {
    // The targets have to be loaded first, as TargetOf looks the stored finds up in them.
    levelWord = TargetsInPlay();
    matchedLevelWord.clear();
    // Finds were once saved as they were picked, in whatever casing the board gave them.
    for (const Text& stored : GameData::stringToList(GameData::MatchLevelWordString())) {
        // TargetOf also reads the finds restored so far. With targets "Lord" and "LORD", two
        // stored "lord" entries therefore restore one each.
        const Text target = GameData::IsBible() ? TargetOf(stored) : Text();
        const Text& word = target.empty() ? stored : target;
        if (!Holds(matchedLevelWord, word)) matchedLevelWord.push_back(word);
    }
}

bool MatchedWordHandler::levelCompleted() {
    // With no targets at all this is true. Finds that are not targets make no difference.
    return std::ranges::all_of(levelWord, [](const Text& word) { return Holds(matchedLevelWord, word); });
}

Text MatchedWordHandler::TargetOf(const Text& word) {
    if (Holds(levelWord, word)) return word;
    if (!GameData::IsBible()) return {};
    const Text upper = ToUpper(word);
    const Text* found = nullptr;
    // With targets "Lord" and "LORD", a pick of "lord" finds "Lord" first and "LORD" next. Once
    // both are found it gives "Lord" again, which isNewMatchWord then reports as a repeat.
    for (const Text& target : levelWord) {
        if (ToUpper(target) != upper) continue;
        if (!Holds(matchedLevelWord, target)) return target;
        if (!found) found = &target;
    }
    return found ? *found : Text();
}

bool MatchedWordHandler::isNewMatchWord(const Text& word) {
    const Text target = TargetOf(word);
    return !Holds(matchedLevelWord, target.empty() ? word : target);
}

bool MatchedWordHandler::isWordLengthWrong(int length) {
    return std::ranges::none_of(levelWord, [length](const Text& word) { return std::ssize(word) == length; });
}

void MatchedWordHandler::AddWord(Text word) {
    // Duplicates are not checked here, and a word counts towards the end of the level only in the
    // target's own spelling.
    matchedLevelWord.push_back(std::move(word));
    // Saved before the events go out, so a find is already stored when their handlers run.
    GameData::SetMatchLevelWordString(GameData::arrayToString(matchedLevelWord));
    bus().onWordReveal();
    if (levelCompleted()) GameEventController::onWordCollectCompleted();
}

void MatchedWordHandler::RemoveUnusedWord(bool upper) {
    std::erase_if(levelWord, [upper](const Text& word) {
        // Only the lookup uses upper case; the targets that stay keep their spelling.
        return !LetterTray::WordLetterDic.contains(upper ? ToUpper(word) : word);
    });
}

}  // namespace lexmoor
