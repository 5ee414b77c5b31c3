#include "gallery/Gallery.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

constexpr Vec2 kUsual{540, 960};
constexpr Vec2 kTall{540, 1170};
constexpr Vec2 kWide{768, 1024};

/// The first levels meet each kind of clue board once. Riddles are the board of clues to guess the words by.
struct Board {
    const char* name;
    int level;
};
constexpr Board kBoards[] = {{"list", 1},   {"gaps", 2},  {"prompts", 3}, {"riddles", 4},
                             {"labels", 5}, {"pairs", 6}, {"guess", 7},   {"riddles-long", 81}};

/// One word found, one hinted, and a moment later the next find in flight.
void AddBoardPage(const std::string& name, int level, Vec2 size, int theme = 1) {
    Page("puzzle/" + name, [=](Shoot& shoot) {
        shoot.options.size = size;
        shoot.options.prefs["Theme_Key"] = theme;
        Driver& game = shoot.game();
        OpenLevel(game, Mode::Puzzle, level);
        const std::vector<Text> words = game.TakeLook().targets;
        SwipeWord(game, words[0]);
        game.Tap(toolbar::kHint);
        game.Wait(3);
        shoot.Shot();
        SwipeWord(game, words.back());
        game.Wait(0.5);
        shoot.Shot("flight");
    });
}

const bool kBoardPages = [] {
    for (const auto& [name, level] : kBoards) AddBoardPage(name, level, kUsual);
    // Gaps, pairs and riddles on every shape.
    AddBoardPage("pairs-tall", 6, kTall);
    AddBoardPage("pairs-wide", 6, kWide);
    AddBoardPage("riddles-tall", 4, kTall);
    AddBoardPage("riddles-wide", 4, kWide);
    AddBoardPage("gaps-wide", 9, kWide);
    // The boards whose chips stand tallest above their rows, under the title band.
    AddBoardPage("gaps-tall", 2, kTall);
    for (const auto& [name, level] : {Board{"prompts", 3}, Board{"labels", 5}}) {
        AddBoardPage(Format("{0}-tall", name), level, kTall);
        AddBoardPage(Format("{0}-wide", name), level, kWide);
    }
    AddBoardPage("labels-theme-0", 12, kUsual, 0);
    return true;
}();

}  // namespace
}  // namespace lexmoor
