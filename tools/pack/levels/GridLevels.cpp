#include "pack/levels/GridLevels.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "pack/core/Dice.h"
#include "pack/levels/BoardFit.h"
#include "pack/levels/LevelHistory.h"
#include "pack/levels/TutorialBoard.h"

namespace lexmoor::pack {
namespace {

constexpr int kTitleRestLevels = 40;
/// The hidden-word tutorial needs two words that share many letters.
constexpr int kHiddenWordLevel = 6;
constexpr std::size_t kHiddenWordSharedLetters = 4;
/// This level masks its first word to teach masking; every fourth one after it masks them all.
constexpr int kFirstMaskedLevel = 15;
constexpr int kLastGrowingLevel = 100;
constexpr std::size_t kFewestGrownWords = 7;
constexpr std::size_t kMostWords = 12;

/// The daily challenge draws any later level with this many short words, and lays it out inside a mask.
constexpr std::size_t kDailyShortWords = 7;
constexpr std::size_t kLongestShortWord = 6;
constexpr std::size_t kLongestDailyWord = 7;
constexpr std::size_t kMostDailyLetters = 54;

constexpr int kDrawsPerTheme = 6;

/// A player should not meet one title or one word too often over a language's levels.
constexpr int kMostThemeUses = 8;
constexpr int kMostWordUses = 15;
/// Where the variety report starts counting words asked again under their old title.
constexpr int kLateLevel = 300;

/// What a level should be like.
struct Recipe {
    std::size_t words;
    std::size_t longest;
    /// How strongly the words near the start of a theme are preferred.
    int familiarity;
    bool plain = false;
    std::size_t sharedLetters = 0;
};

struct Stage {
    int lastLevel;
    std::size_t words, longest;
};
constexpr Stage kGrowth[] = {{3, 3, 4}, {5, 4, 5}, {10, 4, 6}, {24, 5, 6}, {48, 6, 7}, {80, 7, 7}, {100, 8, 8}};

/// After the growth, levels swell and ease off in turn. Many words go with short ones, which keeps the board legible.
constexpr Recipe kRhythm[] = {{7, 8, 2},  {8, 6, 2}, {9, 9, 1}, {10, 6, 1}, {8, 10, 1}, {9, 7, 1}, {11, 8, 0},
                              {7, 10, 1}, {8, 8, 1}, {9, 6, 1}, {10, 9, 0}, {8, 7, 2},  {12, 7, 0}};

Recipe RecipeFor(int level) {
    Recipe recipe = kRhythm[level % std::size(kRhythm)];
    if (level <= kLastGrowingLevel) {
        const Stage& stage = *std::ranges::lower_bound(kGrowth, level, {}, &Stage::lastLevel);
        recipe = {stage.words, stage.longest, 6, level < kFirstMaskedLevel};
    }
    if (level >= kFirstMaskedLevel && level % 4 == kFirstMaskedLevel % 4) {
        recipe = {std::min(recipe.words, kFewestGrownWords), std::min(recipe.longest + 1, kLongestDailyWord), 6, true};
    }
    if (level == kHiddenWordLevel) recipe.sharedLetters = kHiddenWordSharedLetters;
    return recipe;
}

/// Asks for a little less, for languages whose words run long. False when there is nothing left to give up.
bool Relax(Recipe& recipe) {
    if (recipe.words > kFewestGrownWords) {
        --recipe.words;
    } else if (recipe.longest < kLongestWord) {
        ++recipe.longest;
    } else if (recipe.sharedLetters > 0) {
        --recipe.sharedLetters;
    } else {
        return false;
    }
    return true;
}

std::size_t MostSharedLetters(const Words& words) {
    std::size_t most = 0;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::set letters(word->begin(), word->end());
        for (auto other = words.begin(); other != word; ++other) {
            const auto shared =
                std::ranges::count_if(letters, [&](char16_t c) { return other->find(c) != Word::npos; });
            most = std::max<std::size_t>(most, shared);
        }
    }
    return most;
}

/// False for words that the daily challenge could draw but might not fit inside a mask.
bool SafeForDaily(const Words& words) {
    const auto upTo = [&](std::size_t longest) -> std::size_t {
        return std::ranges::count_if(words, [&](const Word& word) { return word.size() <= longest; });
    };
    return upTo(kLongestShortWord) < kDailyShortWords ||
           (upTo(kLongestDailyWord) == words.size() && CountLetters(words) <= kMostDailyLetters);
}

class GridLevelMaker {
public:
    explicit GridLevelMaker(const std::vector<Theme>& themes) : themes_(themes) {}

    void Keep(const GridLevel& level) {
        history_.Add(level.words);
        levels_.push_back(level);
        titles_[level.title].push_back(static_cast<int>(levels_.size()));
    }

    /// Within the limits of use where the themes allow; a language with too few themes is packed all the same, and its
    /// variety report shows how far it falls short.
    void MakeNext() {
        const int level = static_cast<int>(levels_.size()) + 1;
        for (const bool limited : {true, false}) {
            Recipe recipe = RecipeFor(level);
            do {
                if (TryThemes(level, recipe, limited)) return;
            } while (Relax(recipe));
        }
        throw ContentError(fmt::format("the themes run out at level {}: write more {}themes, or longer ones", level,
                                       RecipeFor(level).plain ? "plain " : ""));
    }

    const std::vector<GridLevel>& Levels() const { return levels_; }

private:
    bool TryThemes(int level, const Recipe& recipe, bool limited) {
        // Plain themes are saved for the levels that need them, which use them quite enough.
        const auto cost = [&](int index) {
            const Theme& theme = themes_[index];
            return 100 * std::ssize(titles_[theme.title]) + (theme.plain && level > kLastGrowingLevel ? 150 : 0);
        };
        for (const int index : dice_.Order(themes_.size(), 99, cost)) {
            const Theme& theme = themes_[index];
            const std::vector<int>& seenAt = titles_[theme.title];
            if ((recipe.plain && !theme.plain) || (!seenAt.empty() && level - seenAt.back() <= kTitleRestLevels) ||
                (limited && std::ssize(seenAt) >= kMostThemeUses)) {
                continue;
            }
            for (int draw = 0; draw < kDrawsPerTheme; ++draw) {
                const Words words = Draw(theme, recipe, limited);
                if (words.size() < recipe.words || MostSharedLetters(words) < recipe.sharedLetters) continue;
                if (!LeavesRoomOnBoard(words)) continue;
                Keep({words, theme.title});
                return true;
            }
        }
        return false;
    }

    /// Up to the recipe's count of words, familiar and little used ones first.
    Words Draw(const Theme& theme, const Recipe& recipe, bool limited) {
        // The fullest levels fit their boards only with short words.
        const int brevity = recipe.words == kMostWords ? 30 : 0;
        const auto cost = [&](int index) {
            const Word& word = theme.words[index];
            return index * recipe.familiarity + 12 * history_.Uses(word) + brevity * std::ssize(word);
        };
        Words words;
        for (const int index : dice_.Order(theme.words.size(), 60, cost)) {
            const Word& word = theme.words[index];
            if (word.size() > recipe.longest || !CanShareGrid(words, word)) continue;
            if (limited && history_.Uses(word) >= kMostWordUses) continue;
            words.push_back(word);
            if (!SafeForDaily(words) || history_.Repeats(words, recipe.words)) words.pop_back();
            if (words.size() == recipe.words) break;
        }
        return words;
    }

    const std::vector<Theme>& themes_;
    Dice dice_{"grid"};
    LevelHistory history_;
    std::vector<GridLevel> levels_;
    /// The numbers of the levels that have each title.
    std::map<std::string, std::vector<int>> titles_;
};

}  // namespace

std::string GridLevel::Line() const { return JoinWords(words, ";") + "#" + title; }

GridLevel ReadFirstLevel(SourceFile file, const Language& language, const WordRules& rules) {
    if (file.Lines().size() != 1) throw ContentError(file.Locate(1, "expected one line, \"WORD;WORD;WORD#Title\""));
    const auto& line = file.Lines().front();
    GridLevel level;
    if (const auto halves = file.Cut(line, '#')) {
        level.title = halves->rest;
        CheckCaption(level.title, kLongestTitle, file, line);
        for (const std::string_view written : Fields(halves->head, ";")) {
            const Word word = ToText(written);
            rules.Check(word, file, line);
            if (!CanShareGrid(level.words, word)) file.Refuse(line, "one word lies inside another");
            level.words.push_back(word);
        }
        if (!FitsTutorialBoard(level.words, language.tutorialBoard)) {
            file.Refuse(line, fmt::format("the words do not fit the tutorial board ({})", language.tutorialBoard));
        }
    }
    file.Finish();
    return level;
}

std::string VarietyReport(const std::vector<GridLevel>& levels) {
    std::map<std::string, int> titles;
    std::map<Word, int> words;
    std::set<std::pair<std::string, Word>> asked;
    int late = 0, askedAgain = 0;
    for (int number = 1; const GridLevel& level : levels) {
        ++titles[level.title];
        for (const Word& word : level.words) {
            ++words[word];
            const bool again = !asked.emplace(level.title, word).second;
            if (number > kLateLevel) {
                ++late;
                askedAgain += again;
            }
        }
        ++number;
    }
    const auto most = [](const auto& counts) {
        return *std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    };
    if (levels.empty()) return "no levels\n";
    const auto [title, titleUses] = most(titles);
    const auto [word, wordUses] = most(words);
    return fmt::format(
        "levels {}\nthemes {}\ndistinct words {}\nmost uses of a theme {} ({})\nmost uses of a word {} ({})\n"
        "words after level {} asked before under the same title {}%\n",
        levels.size(), titles.size(), words.size(), titleUses, title, wordUses, ToUtf8(word), kLateLevel,
        late == 0 ? 0 : (100 * askedAgain + late / 2) / late);
}

std::vector<GridLevel> MakeGridLevels(const GridLevel& first, const std::vector<Theme>& themes, int count) {
    GridLevelMaker maker(themes);
    maker.Keep(first);
    while (std::ssize(maker.Levels()) < count) maker.MakeNext();
    return maker.Levels();
}

}  // namespace lexmoor::pack
