#include <gmock/gmock.h>

#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LevelData.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "panels/puzzle/LetterGridLayoutPuzzle.h"
#include "panels/puzzle/PuzzleChips.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using testing::ElementsAreArray;

constexpr auto kHint = "UIViewController.TakeTheHint";
constexpr double kUntilAllHasLanded = 4;

LetterGridLayoutPuzzle& Board() { return dynamic_cast<LetterGridLayoutPuzzle&>(*LetterGridLayout::Instance()); }

/// Each chip by its key, with what it shows of its word and whether it is found or hinted.
std::vector<std::string> BoardState() {
    std::vector<std::string> state;
    for (const auto& [key, chip] : Board().PuzzleDic) {
        const auto& clue = dynamic_cast<const PuzzlePuzzle&>(*chip);
        std::string shown;
        for (const auto& box : clue.pwcList)
            shown += box->text->PlainText().empty() ? "_" : ToUtf8(box->text->PlainText());
        state.push_back(ToUtf8(key) + " " + shown + (chip->isReveal ? " found" : chip->haveHint ? " hinted" : ""));
    }
    for (const auto& [key, des] : Board().desDic)
        state.push_back("clue " + ToUtf8(key) + (des->complete ? " solved" : ""));
    for (const auto& [key, pair] : Board().pairDic) {
        state.push_back("pair " + ToUtf8(pair->GetMid().PlainText()) + (pair->complete ? " solved" : ""));
    }
    return state;
}

class PuzzleJourney : public Journey {
protected:
    void Reopen() {
        const int level = game().TakeLook().level;
        OpenLevel(Restart(), Mode::Puzzle, level);
    }
};

struct Kind {
    const char* name;
    int level;
    int type;
};

class EachClueBoard : public PuzzleJourney, public testing::WithParamInterface<Kind> {};

TEST_P(EachClueBoard, IsWonAfterAHintAFindAndARestart) {
    OpenLevel(game(), Mode::Puzzle, GetParam().level);
    const auto* level = GameInfoHolder::Instance()->currentLevel()->As<WordPuzzle>();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->type, GetParam().type);
    EXPECT_EQ(game().TakeLook().scene, "GamePuzzle");

    const std::vector<Text> words = game().TakeLook().targets;
    ASSERT_GE(words.size(), 2u);
    SwipeWord(game(), words.back());
    game().Tap(kHint);
    game().Wait(kUntilAllHasLanded);
    const std::vector<std::string> before = BoardState();
    ASSERT_THAT(before, testing::Contains(testing::EndsWith(" hinted")));
    ASSERT_THAT(before, testing::Contains(testing::EndsWith(" found")));
    if (GetParam().type == 7 || GetParam().type == 10) {
        EXPECT_THAT(before, testing::Contains(testing::EndsWith(" solved")));
    }

    Reopen();
    EXPECT_THAT(BoardState(), ElementsAreArray(before));
    EXPECT_EQ(game().TakeLook().found, std::vector<Text>{words.back()});

    WinLevel(game());
    Continue(game());
    EXPECT_EQ(GameData::UnlockLevel(), GetParam().level + 1);
}

INSTANTIATE_TEST_SUITE_P(Puzzle, EachClueBoard,
                         testing::Values(Kind{"List", 1, 6}, Kind{"Gaps", 2, 3}, Kind{"Prompts", 3, 4},
                                         Kind{"Clues", 4, 7}, Kind{"Labels", 5, 5}, Kind{"Pairs", 6, 10},
                                         Kind{"Guess", 7, 1}),
                         [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace lexmoor
