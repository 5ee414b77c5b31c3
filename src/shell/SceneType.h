/*
 * Lists the screens and answers, at compile time, what a screen is called, whether levels are
 * played on it and which screen hosts a mode. The helpers lean on the order of the enumerators, so
 * a new screen has to be placed with the count, the name table and the play range in mind.
 */
#pragma once

#include <array>
#include <string_view>

#include "data/Mode.h"

namespace lexmoor {

/// The screens of the main scene.
enum class SceneType {
    Home,
    GamePlay,  ///< Normal and Daily.
    GameComplete,
    LevelSelect,
    ChapterSelect,
    Calendar,
    GameTwist,
    GameBible,
    GameConnect,
    GameCross,
    GameScroll,
    GameHide,
    GamePuzzle,
    GameLink,
    Undefined,  ///< No screen: where the first switch comes from.
};

// Holds as long as `Undefined` comes last: the screens before it are numbered 0 to 13, so the
// count is 14.
inline constexpr size_t kSceneCount = static_cast<size_t>(SceneType::Undefined);

constexpr std::string_view SceneTypeName(SceneType type) {
    // In the enumerators' order, since the value is the index. `at` throws for a value past the
    // table.
    constexpr std::array kNames{"Home",       "GamePlay",  "GameComplete", "LevelSelect", "ChapterSelect",
                                "Calendar",   "GameTwist", "GameBible",    "GameConnect", "GameCross",
                                "GameScroll", "GameHide",  "GamePuzzle",   "GameLink",    "Undefined"};
    return kNames.at(static_cast<size_t>(type));
}

// `GamePlay` stands apart from the run `GameTwist` to `GameLink`, so it is tested by itself. A
// play screen added outside that run would be missed.
constexpr bool IsPlayScene(SceneType type) {
    return type == SceneType::GamePlay || (type >= SceneType::GameTwist && type <= SceneType::GameLink);
}

/// The screen on which a mode is played.
constexpr SceneType PlaySceneOf(Mode mode) {
    switch (mode) {
        case Mode::Bible: return SceneType::GameBible;
        case Mode::Twist: return SceneType::GameTwist;
        case Mode::Connect: return SceneType::GameConnect;
        case Mode::Cross: return SceneType::GameCross;
        case Mode::Scroll: return SceneType::GameScroll;
        case Mode::Hide: return SceneType::GameHide;
        case Mode::Puzzle: return SceneType::GamePuzzle;
        case Mode::Link: return SceneType::GameLink;
        default: return SceneType::GamePlay;
    }
}

}  // namespace lexmoor
