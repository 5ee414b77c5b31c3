#include "pack/levels/PuzzleLevels.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

#include "pack/levels/LetterGrid.h"
#include "pack/levels/LevelHistory.h"

namespace lexmoor::pack {
namespace {

enum class Type { Guess = 1, Gaps = 3, Association = 4, Analogy = 5, List = 6, Clues = 7, Bridges = 10 };

struct Kind {
    Type type;
    std::vector<RiddleSet> PuzzleSources::*sets;
    /// How many words a level of this kind has once the game has grown, give or take one.
    std::size_t words;
    /// How strongly the riddles near the start of a set are preferred.
    int familiarity;
};
/// In the order that a new player meets them: the plain list first, the one without any hint last.
constexpr Kind kKinds[] = {
    {Type::List, &PuzzleSources::themes, 9, 0},
    {Type::Gaps, &PuzzleSources::themes, 7, 2},
    {Type::Association, &PuzzleSources::associations, 5, 0},
    {Type::Clues, &PuzzleSources::clues, 6, 0},
    {Type::Analogy, &PuzzleSources::analogies, 4, 0},
    {Type::Bridges, &PuzzleSources::bridges, 5, 0},
    {Type::Guess, &PuzzleSources::themes, 6, 5},
};

struct Stage {
    int lastLevel;
    std::size_t mostWords, longest;
    int directions;
};
constexpr Stage kStages[] = {{7, 3, 5, 2},  {21, 4, 6, 3},  {49, 5, 7, 4},
                             {98, 6, 8, 6}, {196, 7, 9, 8}, {std::numeric_limits<int>::max(), 10, 10, 8}};

constexpr std::size_t kFewestWords = 3;
constexpr int kTitleRestLevels = 40;
constexpr int kDrawsPerSet = 4;
/// How many letter boxes fit in a row of the clue board.
constexpr std::size_t kBoxesPerRow = 10;

using Riddles = std::vector<Riddle>;

Words AnswersOf(const Riddles& riddles) {
    Words answers;
    for (const Riddle& riddle : riddles) answers.push_back(riddle.answer);
    return answers;
}

/// Whether the riddle can join the others: no hint shows an answer of the level, and none is shown twice.
bool CanJoin(const Riddles& others, const Riddle& riddle, Type type) {
    const auto shows = [&](const Riddle& shown, const Word& word) {
        const Word hint = ToUpper(ToText(shown.hint));
        // The game looks for an analogy's labels in the grid too, so none may lie inside an answer.
        if (type == Type::Analogy) return hint.size() <= word.size() && Nested(hint, word);
        return std::ranges::count(WordsOf(hint), word) > 0;
    };
    const auto clashes = [&](const Riddle& other) {
        const bool sameHalf = type == Type::Bridges && std::ranges::any_of(WordsOf(ToText(riddle.hint)),
                                                                           [&](auto& w) { return shows(other, w); });
        return Nested(other.answer, riddle.answer) || shows(other, riddle.answer) || shows(riddle, other.answer) ||
               sameHalf;
    };
    return !shows(riddle, riddle.answer) && std::ranges::none_of(others, clashes);
}

/// Boxes wrap like text. True if no answer that wraps would then share its row with the next label.
bool LabelsReadClearly(const Riddles& riddles) {
    const auto muddled = [](const Riddle& riddle, const Riddle& next) {
        return riddle.hint.size() + riddle.answer.size() > kBoxesPerRow &&
               riddle.answer.size() + next.hint.size() <= kBoxesPerRow;
    };
    return std::ranges::adjacent_find(riddles, muddled) == riddles.end();
}

/// Hides about two letters in five by writing them in lower case, never the first.
Word WithGaps(Word word, Dice& dice) {
    std::vector<int> places = dice.Order(word.size() - 1, 100, [](int) { return 0; });
    places.resize((2 * word.size() + 2) / 5);
    for (const int place : places) word[place + 1] = ToLower(word[place + 1]);
    return word;
}

std::string Line(Type type, const std::string& title, const Riddles& riddles, const LetterGrid& grid, Dice& dice) {
    std::vector<std::string> descriptions;
    Words items;
    for (const auto& [answer, hint] : riddles) {
        if (type == Type::Analogy) {
            descriptions.push_back(hint + "&" + ToUtf8(answer[0] + ToLower(answer.substr(1))));
            continue;
        }
        if (!hint.empty()) descriptions.push_back(type == Type::Clues ? "- " + hint : hint);
        items.push_back(type == Type::Gaps ? WithGaps(answer, dice) : answer);
    }
    return fmt::format("{}#{}#{}#{}#{}", static_cast<int>(type), title, fmt::join(descriptions, "@"),
                       JoinWords(items, "@"), JoinWords(grid, "@"));
}

class PuzzleMaker {
public:
    PuzzleMaker(const PuzzleSources& sources, const BlockedWords& blocked) : sources_(sources), blocked_(blocked) {}

    /// A kind whose sources are used up passes its turn to the next.
    std::string Make(int level) {
        const std::size_t turn = (level - 1) % std::size(kKinds);
        const Stage& stage = *std::ranges::lower_bound(kStages, level, {}, &Stage::lastLevel);
        for (std::size_t passed = 0; passed < std::size(kKinds); ++passed) {
            const Kind& kind = kKinds[(turn + passed) % std::size(kKinds)];
            const std::size_t most = std::min<std::size_t>(stage.mostWords, kind.words + dice_.Between(-1, 1));
            for (std::size_t words = most; words >= std::max(kFewestWords, most - 2); --words) {
                if (auto line = TrySets(level, kind, stage, words)) return *line;
            }
        }
        throw ContentError(fmt::format("the Puzzle sources run out at level {}", level));
    }

private:
    std::optional<std::string> TrySets(int level, const Kind& kind, const Stage& stage, std::size_t words) {
        const std::vector<RiddleSet>& sets = sources_.*kind.sets;
        const auto cost = [&](int index) { return 100 * std::ssize(titles_[sets[index].title]); };
        for (const int index : dice_.Order(sets.size(), 99, cost)) {
            const RiddleSet& set = sets[index];
            std::vector<int>& seenAt = titles_[set.title];
            const bool tired = sets.size() > 1 && !seenAt.empty() && level - seenAt.back() <= kTitleRestLevels;
            if (tired || (kind.type == Type::Guess && !set.plain)) continue;

            for (int draw = 0; draw < kDrawsPerSet; ++draw) {
                const Riddles riddles = Draw(set, kind, stage, words);
                const auto grid = riddles.size() == words ? GridFor(riddles, kind.type, stage) : std::nullopt;
                if (!grid) continue;
                seenAt.push_back(level);
                history_[kind.sets == &PuzzleSources::themes ? Type::List : kind.type].Add(Keys(riddles));
                return Line(kind.type, set.title, riddles, *grid, dice_);
            }
        }
        return std::nullopt;
    }

    Riddles Draw(const RiddleSet& set, const Kind& kind, const Stage& stage, std::size_t words) {
        const LevelHistory& history = history_[kind.sets == &PuzzleSources::themes ? Type::List : kind.type];
        // A clue or a bridge is spent once it has been solved, so every other is used before it comes back.
        const int wear = (sources_.*kind.sets).size() == 1 ? 100 : 20;
        const auto cost = [&](int at) { return at * kind.familiarity + wear * history.Uses(Key(set.riddles[at])); };
        Riddles riddles;
        for (const int index : dice_.Order(set.riddles.size(), 60, cost)) {
            const Riddle& riddle = set.riddles[index];
            if (riddle.answer.size() > stage.longest || !CanJoin(riddles, riddle, kind.type)) continue;
            riddles.push_back(riddle);
            const bool muddled = kind.type == Type::Analogy && !LabelsReadClearly(riddles);
            if (muddled || history.Repeats(Keys(riddles), words)) riddles.pop_back();
            if (riddles.size() == words) break;
        }
        return riddles;
    }

    std::optional<LetterGrid> GridFor(const Riddles& riddles, Type type, const Stage& stage) {
        GridOrder order{AnswersOf(riddles), {}, stage.directions};
        if (type == Type::Analogy) {
            for (const Riddle& riddle : riddles) order.absent.push_back(ToText(riddle.hint));
        }
        return MakeLetterGrid(order, blocked_, dice_);
    }

    static Word Key(const Riddle& riddle) { return riddle.answer + u':' + ToText(riddle.hint); }

    static Words Keys(const Riddles& riddles) {
        Words keys;
        for (const Riddle& riddle : riddles) keys.push_back(Key(riddle));
        return keys;
    }

    const PuzzleSources& sources_;
    const BlockedWords& blocked_;
    Dice dice_{"puzzle"};
    /// The three types that draw on themes share one history.
    std::map<Type, LevelHistory> history_;
    /// The numbers of the levels that have each title.
    std::map<std::string, std::vector<int>> titles_;
};

}  // namespace

std::vector<std::string> PuzzleLines(const PuzzleSources& sources, const BlockedWords& blocked, int count) {
    PuzzleMaker maker(sources, blocked);
    std::vector<std::string> lines;
    for (int level = 1; level <= count; ++level) lines.push_back(maker.Make(level));
    return lines;
}

}  // namespace lexmoor::pack
