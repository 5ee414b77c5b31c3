/*
 * Turns the hand-written source files into riddle sets. Each reader owns its file, passes faulty
 * lines to Refuse or to the word rules as it goes, and calls Finish once after the last line,
 * before handing back its result. Load runs the readers for one language and then adds the themes,
 * which arrive already parsed.
 */
#include "pack/levels/PuzzleSources.h"

#include <fmt/format.h>

#include <set>

namespace lexmoor::pack {
namespace {

constexpr std::size_t kLongestClue = 40;
constexpr std::size_t kFewestRiddles = 4;

// An unfit answer is dropped here without a refusal, so a set may end up with fewer riddles than
// its line has entries, or with none.
void Add(RiddleSet& set, Riddle riddle, const WordRules& rules, SourceFile& file, const SourceFile::Line& line) {
    if (rules.Check(riddle.answer, file, line) && !rules.unfit.Holds(riddle.answer)) {
        set.riddles.push_back(std::move(riddle));
    }
}

}  // namespace

std::vector<RiddleSet> ReadRiddleSets(SourceFile file, const WordRules& rules) {
    std::vector<RiddleSet> sets;
    for (const auto& line : file.Lines()) {
        const auto halves = file.Cut(line, ':');
        if (!halves) continue;
        RiddleSet& set = sets.emplace_back(RiddleSet{std::string(halves->head)});
        CheckCaption(set.title, kLongestTitle, file, line);
        // Both sets start afresh on each line, so a hint or an answer may come back under another
        // title.
        std::set<std::string_view> hints, answers;
        for (const std::string_view written : Fields(halves->rest)) {
            const auto sides = Fields(written, "=");
            // The size test must come first, as it guards both subscripts. A hint is recorded
            // before its answer is tested, so an entry refused for a repeated answer still uses up
            // its hint.
            if (sides.size() != 2 || !hints.insert(sides[0]).second || !answers.insert(sides[1]).second) {
                file.Refuse(line, fmt::format("\"{}\" is not HINT=ANSWER with a new hint and a new answer", written));
            } else if (rules.Check(ToText(sides[0]), file, line)) {
                Add(set, {ToText(sides[1]), std::string(sides[0])}, rules, file, line);
            }
        }
        // Counts the different hints written, not the riddles kept: four good entries of which one
        // has an unfit answer pass, and give three riddles.
        if (hints.size() < kFewestRiddles) file.Refuse(line, fmt::format("a set needs {} entries", kFewestRiddles));
    }
    file.Finish();
    return sets;
}

RiddleSet ReadClues(SourceFile file, const WordRules& rules) {
    RiddleSet set{"Clues"};
    std::set<std::string_view> clues;
    for (const auto& line : file.Lines()) {
        const auto halves = file.Cut(line, ':');
        if (!halves) continue;
        CheckCaption(halves->rest, kLongestClue, file, line);
        // Only the clue has to be new. One answer may appear on several lines with different
        // clues.
        if (!clues.insert(halves->rest).second) file.Refuse(line, "this clue already has an answer");
        Add(set, {ToText(halves->head), std::string(halves->rest)}, rules, file, line);
    }
    file.Finish();
    return set;
}

RiddleSet ReadBridges(SourceFile file, const WordRules& rules) {
    RiddleSet set{"In Between"};
    std::set<std::string> hints;
    for (const auto& line : file.Lines()) {
        const auto words = Fields(line.text);
        if (words.size() != 3) {
            file.Refuse(line, "expected \"LEFT MIDDLE RIGHT\"");
        } else if (rules.Check(ToText(words[0]), file, line) && rules.Check(ToText(words[2]), file, line)) {
            // The order of the two words counts, so "A&B" and "B&A" are different hints.
            const std::string hint = fmt::format("{}&{}", words[0], words[2]);
            if (!hints.insert(hint).second) file.Refuse(line, "these two words already have a word between them");
            Add(set, {ToText(words[1]), hint}, rules, file, line);
        }
    }
    file.Finish();
    return set;
}

PuzzleSources PuzzleSources::Load(const Folders& folders, const WordRules& rules) {
    const auto file = [&](std::string_view name) { return SourceFile::Read(folders.Of(rules.language, name)); };
    // The values follow the order of the struct's fields: themes start empty and are filled below,
    // while clues and bridges become lists of a single set.
    PuzzleSources sources{{},
                          ReadRiddleSets(file("associations.txt"), rules),
                          ReadRiddleSets(file("analogies.txt"), rules),
                          {ReadClues(file("clues.txt"), rules)},
                          {ReadBridges(file("bridges.txt"), rules)}};
    for (const Theme& theme : LoadThemes(folders, rules.language, rules)) {
        RiddleSet& set = sources.themes.emplace_back(RiddleSet{theme.title, {}, theme.plain});
        for (const Word& word : theme.words) set.riddles.push_back({word});
    }
    return sources;
}

}  // namespace lexmoor::pack
