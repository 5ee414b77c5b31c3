/*
 * Holds one table that tells, for each mode in it, how to open a level, find a word and leave when
 * it is won. Most of them open by setting the stored level and switching scene, while the daily
 * one goes through the home screen with a level index of its own. Openers end in WaitForBoard, so
 * that a finder takes its first look at a board that is ready. IsOffered checks the table's last
 * column against made-up players.
 */
#include "support/JourneyModes.h"

#include <stdexcept>

#include "data/GameData.h"
#include "data/LevelData.h"
#include "screens/daily/Calendar.h"
#include "screens/daily/DailyDraw.h"
#include "screens/home/Entrances.h"
#include "shell/ApplicationSceneManager.h"
#include "support/JourneyLink.h"
#include "support/JourneyScroll.h"
#include "support/JourneyWheel.h"

namespace lexmoor {
namespace {

constexpr double kSettleSeconds = 1.4;

void GoHome(Driver& game) {
    if (game.TakeLook().scene != "Home") ApplicationSceneManager::Instance()->SwitchTo(SceneType::Home);
    WaitForScene(game, "Home");
}

/// Through the chapters' bookkeeping, as the chapter list would. A level that is on show already is left as it is.
std::function<void(Driver&, int)> JumpTo(Mode mode) {
    return [mode](Driver& game, int level) {
        const Look look = game.TakeLook();
        const bool onPlayScreen = look.scene == SceneTypeName(PlaySceneOf(mode));
        if (onPlayScreen && look.level == level && look.mode == ModeName(mode)) return WaitForBoard(game);
        // Two levels of a mode share a play scene, so going home first makes the later switch a
        // real change of scene.
        if (onPlayScreen) GoHome(game);
        JumpToLevel(mode, level);
        ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(mode));
        WaitForBoard(game);
    };
}

std::vector<int> LevelsOf(Mode mode) {
    // This stays set after the call, so asking for a mode's levels also makes it the current one.
    GameData::SetCurrentMode(mode);
    std::vector<int> orders;
    for (const LevelRef& level : LevelData::Instance()->allLevelsData) orders.push_back(level->order);
    return orders;
}

/// The challenge of a day, as the home screen's entrance opens it, for a player who has come far enough for it. The
/// level is the index of the Normal level that the day has drawn; once today's is won, the next is tomorrow's.
void OpenDaily(Driver& game, int level) {
    if (GameData::UnlockLevelMode(Mode::Normal) < kDailyUnlockLevel) JumpToLevel(Mode::Normal, kDailyUnlockLevel);
    GoHome(game);
    if (Calendar::IsCompleteToday()) Calendar::MoveToNextDay();
    GameData::SetDailyLevelIndex(level);
    game.Play("Daily");
    WaitForBoard(game);
}

void LeaveDaily(Driver& game) {
    TapWhenReady(game, "CompleteGameView.OnDailyBtnClick");
    WaitForScene(game, "Calendar");
}

std::vector<int> DailyLevels() {
    GameData::SetCurrentMode(Mode::Normal);
    const std::vector<LevelRef>& levels = LevelData::Instance()->allLevelsData;
    std::vector<int> indices;
    // These are positions in the Normal list and not orders, since OpenDaily hands its number to
    // SetDailyLevelIndex.
    for (int index = kFirstDailyCandidate; index < std::ssize(levels); ++index) {
        if (IsDailyCandidate(*levels[index])) indices.push_back(index);
    }
    return indices;
}

}  // namespace

void WaitForBoard(Driver& game) {
    const auto ready = [](const Look& look) {
        // "GameComplete" starts with "Game" too, but has nothing to play.
        const bool playing = look.scene.starts_with("Game") && look.scene != "GameComplete";
        // Letter boards show cells and Link shows cards, so one of the two is enough.
        return playing && !look.targets.empty() && !(look.cells.empty() && look.cards.empty());
    };
    if (!game.WaitUntil(ready)) throw std::runtime_error("waited in vain for a board on " + game.TakeLook().scene);
    game.Wait(kSettleSeconds);
    // Now and then the game asks to be rated, and the player closes the request.
    constexpr int kMostDialogs = 5;
    // Each round takes a new look, so a dialog that follows another is closed as well. After five
    // the wait ends, even with one still open.
    for (int dialog = 0; dialog < kMostDialogs && !game.TakeLook().popups.empty(); ++dialog) {
        game.Back();
        game.Wait(1);
    }
}

bool IsWordLeftOut(std::string_view error) {
    constexpr std::string_view kStraightBoardLeftOut = "没有任何摆放";
    if (error.find(kStraightBoardLeftOut) != std::string_view::npos) return true;
    if (GameData::CurrentMode() != Mode::Twist) return false;
    // The board of the level in play, or of the next, which leaving a won level lays out.
    const Text word = ToText(error);
    // The whole message must equal a puzzle item: "CAT" matches the item "CAT", and "no CAT" does
    // not.
    return std::ranges::any_of(LevelData::Instance()->allLevelsData,
                               [&](const LevelRef& level) { return std::ranges::count(level->puzzleItems, word) > 0; });
}

const std::vector<PlayableMode>& PlayableModes() {
    // The lists are read when an entry's levels is called and not when the table is built, because
    // that needs the running game and sets the current mode.
    const auto levels = [](Mode mode) { return [mode] { return LevelsOf(mode); }; };
    // Built on the first call and kept, so references to its entries stay good. The three rows
    // without a slot are the modes that IsOffered grants to everyone.
    static const std::vector<PlayableMode> modes{
        {Mode::Normal, JumpTo(Mode::Normal), SwipeWord, Continue, levels(Mode::Normal)},
        {Mode::Hide, JumpTo(Mode::Hide), SwipeWord, Continue, levels(Mode::Hide)},
        {Mode::Daily, OpenDaily, SwipeWord, LeaveDaily, DailyLevels},
        {Mode::Connect, JumpTo(Mode::Connect), FindOnWheel, Continue, levels(Mode::Connect), entrance::kConnect},
        {Mode::Cross, JumpTo(Mode::Cross), FindOnWheel, Continue, levels(Mode::Cross), entrance::kCross},
        {Mode::Twist, JumpTo(Mode::Twist), SwipeSnake, Continue, levels(Mode::Twist), entrance::kTwist},
        {Mode::Scroll, JumpTo(Mode::Scroll), FindWhatIsInView, Continue, levels(Mode::Scroll), entrance::kScroll},
        {Mode::Bible, JumpTo(Mode::Bible), SwipeWord, Continue, levels(Mode::Bible), entrance::kBible},
        {Mode::Puzzle, JumpTo(Mode::Puzzle), SwipeWord, Continue, levels(Mode::Puzzle), entrance::kPuzzle},
        {Mode::Link, JumpTo(Mode::Link), PairCards, Continue, levels(Mode::Link), entrance::kLink},
    };
    return modes;
}

const PlayableMode& PlayableModeOf(Mode mode) {
    for (const PlayableMode& playable : PlayableModes()) {
        if (playable.mode == mode) return playable;
    }
    throw std::invalid_argument(Format("{0} cannot be played yet", ModeName(mode)));
}

bool IsOffered(const PlayableMode& mode, LanguageType language) {
    if (!mode.entrance) return true;
    constexpr int kGroups = 4;
    for (const int theme : {0, 1}) {
        for (int group = 0; group < kGroups; ++group) {
            // One group number fills all four test fields, so 2 themes and 4 groups make 8
            // players, not every mix of groups.
            const HomePlayer player{.language = language,
                                    .theme = theme,
                                    .level = 1000,
                                    .spainBibleTwist = group,
                                    .englishLink = group,
                                    .indiaNewMode = group,
                                    .malaysiaPuzzle = group};
            if (Entrances::For(player).slots[*mode.entrance]) return true;
        }
    }
    return false;
}

}  // namespace lexmoor
