/*
 * Carries out a tester's wishes, from typed commands or from buttons, by changing stored switches,
 * counters and levels. A typed line is tried against a table of commands until one of them runs.
 * Most switch changes then raise an event, so that listeners can adapt to the new modes. Level
 * jumps share one path, which checks that the scene can be left, stores the new level and opens
 * the play scene again.
 */
#include "services/TestMode.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LevelData.h"
#include "data/Strategy.h"
#include "engine/ui/TextField.h"
#include "panels/LetterGridLayout.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/ScreenController.h"

namespace lexmoor {
namespace {

constexpr float kCoinsToAdd = 500;
constexpr float kRemovalDelay = 0.5f;

// A stored 1 becomes 0 and any other value becomes 1. The event is raised after the write, so
// listeners read the new value.
void FlipSwitch(const char* key) {
    prefs().SetInt(key, prefs().GetInt(key) == 1 ? 0 : 1);
    TestMode::OnModeUserTypeChange();
}

void FlipSwipe() { FlipSwitch(segment::kBrazilReverseSwipeUser); }

// The hidden-mode switch follows the theme: it is set with theme 1, and its key is removed, not
// zeroed, with theme 0. No mode event is raised here.
void FlipTheme() {
    GameData::SetTheme(GameData::Theme() == 1 ? 0 : 1);
    if (GameData::Theme() == 1) {
        prefs().SetInt(segment::kNewHiddenModeUser, 1);
    } else {
        prefs().DeleteKey(segment::kNewHiddenModeUser);
    }
}

/// Either a word and a digit, which goes under `key`, or a word alone, which runs `flip`.
struct Command {
    // For commands with a digit the word includes the space before it, because the digit is read
    // right behind the word.
    TextView word;
    const char* key = nullptr;
    // Whether a write under `key` also raises the mode event. Commands with a `flip` do not look
    // at it.
    bool announced = true;
    void (*flip)() = nullptr;
};

// The order counts: when a line holds several commands, the one that stands first here runs, not
// the one typed first.
constexpr Command kCommands[] = {
    {u"btmode ", segment::kSpainBibleTwistModeUser},
    {u"ccsmode ", segment::kIndiaNewModeUser},
    {.word = u"theme", .flip = FlipTheme},
    {u"hidemode ", segment::kPhilippinesModeUser},
    {.word = u"bg ", .key = segment::kIndiaNewBGUser, .announced = false},
    {.word = u"swap", .flip = FlipSwipe},
    {u"full ", segment::kIndiaInterstitalUser},
    {u"link ", segment::kEnglishLinkModeUser},
};

// Reads a single character behind each occurrence until one is a digit: "full x full 4" gives 4,
// and "full 12" gives 1. A word at the very end of the line leaves an empty piece, as `substr`
// allows a start at the end.
std::optional<int> DigitAfter(TextView word, TextView line) {
    for (size_t at = line.find(word); at != TextView::npos; at = line.find(word, at + 1)) {
        if (const std::optional<int> digit = ParseInt(line.substr(at + word.size(), 1))) return digit;
    }
    return std::nullopt;
}

/// False when the line does not hold the command.
bool TryRun(const Command& command, TextView line) {
    if (command.flip) {
        if (line.find(command.word) == TextView::npos) return false;
        command.flip();
        return true;
    }
    const std::optional<int> digit = DigitAfter(command.word, line);
    // A word without its digit does not count as a match, so the commands after it still get their
    // turn.
    if (!digit) return false;
    prefs().SetInt(command.key, *digit);
    if (command.announced) TestMode::OnModeUserTypeChange();
    return true;
}

int LevelCount() { return static_cast<int>(LevelData::Instance()->allLevelsData.size()); }

/// A play screen clears itself as it leaves and reads its level as it is enabled, and a switch from it to itself does
/// neither.
void ClearForAnotherLevel(ScreenController& screen) {
    screen.ViewWillDisappear();
    screen.CanvasObject->Reactivate();
}

void JumpBy(int levels) {
    ApplicationSceneManager& scenes = *ApplicationSceneManager::Instance();
    // The level must not change under a word in flight, or when the switch would be refused.
    if (scenes.isWordFlying() || scenes.isChangingScene() || scenes.isLevelCompleted()) return;

    // Added in 64 bits, so that a huge step typed by the tester cannot overflow before the range
    // check.
    const int64_t wanted = int64_t{GameData::LastPlayingLevelOrder()} + levels;
    // A target out of range is dropped, not clamped: with 100 levels, a step of 10 from level 95
    // stays at 95 and opens that level afresh. The order is set before the screen is reactivated,
    // because a play screen reads its level as it is enabled.
    if (wanted >= 1 && wanted <= LevelCount()) GameData::SetLastPlayingLevelOrder(static_cast<int>(wanted));
    GameInfoHolder::Instance()->RestorePlayingLevel();
    const SceneType playScene = PlaySceneOf(GameData::CurrentMode());
    if (scenes.CurrentScene() == playScene) ClearForAnotherLevel(*scenes.PresentingSceneFSM()->viewController);
    scenes.SwitchTo(playScene);
}

}  // namespace

void TestMode::RunCommand(TextView line) {
    for (const Command& command : kCommands) {
        if (TryRun(command, line)) return;
    }
}

void TestMode::OnTestBtnClick() { RunCommand(inputField->GetText()); }

void TestMode::Add100000Coin() { GameData::GetCoin(kCoinsToAdd); }

void TestMode::OnItemAddBtnClick() {
    GameData::SetFreeFan(GameData::FreeFan() + 1);
    GameData::SetFreeHint(GameData::FreeHint() + 1);
}

// Levels count from 1, so their number is also the order of the last one.
void TestMode::UnlockToLastLevel() { GameData::SetUnlockLevel(LevelCount()); }

void TestMode::HintAWord() {
    LetterGridLayout* panel = LetterGridLayout::Instance();
    if (panel && panel->IsRunning()) panel->RandomRevealOneWord();
}

void TestMode::NextLevel() {
    if (GameData::LastPlayingLevelOrder() < LevelCount()) JumpBy(Step());
}

void TestMode::PreviousLevel() {
    if (GameData::LastPlayingLevelOrder() > 1) JumpBy(-1);
}

void TestMode::RemoveSelection() {
    CallLater("RemoveSelection", kRemovalDelay, [this] {
        // The handles are tested when the delay is over, as a node may have gone in the meantime.
        for (Node* selected : selection) {
            if (selected) selected->Destroy();
        }
    });
}

void TestMode::SetSwap() { FlipSwipe(); }

void TestMode::SetSpainHide() { FlipSwitch(segment::kSpainHideModeUser); }

// No selection, a node without a text field, and text that is not a number all give a step of 1.
int TestMode::Step() const {
    const TextField* field = !selection.empty() && selection.front() ? selection.front()->Get<TextField>() : nullptr;
    return field ? ParseInt(field->GetText()).value_or(1) : 1;
}

void IsShowTestBtn::OnStart() { node().SetActive(GameConfig::IsShowTestBtn); }

}  // namespace lexmoor
