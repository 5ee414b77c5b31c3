#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "data/formats/LevelFormats.h"
#include "pack/core/Archive.h"
#include "pack/words/Dictionary.h"
#include "pack/words/WordRules.h"
#include "platform/desktop/Folders.h"

// These read the resources as packed, in every language.

namespace lexmoor::pack {
namespace {

const Path kResources = DefaultResourcesFolder();
const Folders kFolders{kResources / "../../content", kResources / "../sources"};

std::string Packed(const std::string& file) {
    const Path path = kResources / file;
    return std::filesystem::exists(path) ? ReadArchive(path, LEXMOOR_ARCHIVE_PASSWORD) : "";
}

WordSet BonusWords(const Language& language) {
    const std::string list = Packed(fmt::format("Data/Bonus/{}_dict.zip", language.Code()));
    WordSet words;
    for (const std::string_view line : Fields(list, "\n")) words.insert(ToText(line));
    return words;
}

/// The answers of each level, by mode, in upper case.
std::map<Mode, std::vector<Words>> AskedWords(const Language& language) {
    std::map<Mode, std::vector<Words>> asked;
    for (const Mode mode : {Mode::Normal, Mode::Bible, Mode::Connect, Mode::Cross, Mode::Puzzle, Mode::Link}) {
        // Only English has these, and their archives serve every language.
        const bool shared = mode == Mode::Puzzle || mode == Mode::Link;
        if (shared && !language.IsEnglish()) continue;
        const std::string text = Packed(LevelsPath(mode, language.type) + ".zip");
        for (const LevelRef& level : ParseLevels(mode, text)) {
            Words& words = asked[mode].emplace_back();
            const auto* puzzle = level->As<WordPuzzle>();
            for (const Text& word : level->puzzleItems) {
                // Analogies show their labels in capitals, and ask only for the other words.
                const bool label = puzzle && puzzle->type == 5 && word == ToUpper(word);
                if (!label) words.push_back(ToUpper(word));
            }
            if (const auto* cross = level->As<Varnel>()) {
                for (const WordPuzzleItem& item : cross->PuzzleItems) words.push_back(item.puzzle);
            }
            if (const auto* link = level->As<WordLink>()) {
                for (const Text& word : link->pair) words.push_back(ToUpper(word));
            }
        }
    }
    return asked;
}

TEST(PackedWords, EveryWordThatALevelAsksForIsABonusWord) {
    for (const Language& language : Languages()) {
        const WordSet bonus = BonusWords(language);
        std::size_t count = 0;
        std::vector<std::string> missing;
        for (const auto& [mode, levels] : AskedWords(language)) {
            for (std::size_t at = 0; at < levels.size(); ++at) {
                for (const Word& word : levels[at]) {
                    ++count;
                    if (!bonus.contains(word))
                        missing.push_back(fmt::format("{} {} {}", ModeName(mode), at + 1, ToUtf8(word)));
                }
            }
        }
        EXPECT_GT(count, 1000U) << language.Code();
        EXPECT_THAT(missing, testing::IsEmpty()) << language.Code();
    }
}

/// The single words of the English name lists, which every rank list holds many of.
WordSet EnglishNames() {
    WordSet names;
    for (const std::string_view kind : {"upper", "proper-names"}) {
        for (const int size : {10, 20, 35, 40, 50, 55, 60}) {
            for (const Word& word : ScowlList(kFolders.sources, kind, size)) names.insert(ToUpper(word));
        }
    }
    return names;
}

TEST(PackedWords, TheEverydayWordsOfTheLanguagesOwnRankListAreBonusWords) {
    constexpr int kSampled = 3000, kStep = 5;
    const WordSet names = EnglishNames();
    for (const Language& language : Languages()) {
        const WordRules rules = WordRules::Load(kFolders, language);
        const WordSet bonus = BonusWords(language);
        // English words come from their own lists, but the English rank list is there to sample.
        const std::string_view rankList = language.Played().IsEnglish() ? "english" : language.rankList;
        const std::string list =
            toolkit::ReadFile(kFolders.sources / fmt::format("common-words/build/resources/{}.txt", rankList));
        const auto lines = Fields(list, "\n");
        Words sample, missing;
        for (int at = 0; at < std::min<int>(kSampled, lines.size()); at += kStep) {
            const Word word = ToUpper(SpeltAsPlayed(ToText(lines[at]), rules.language));
            if (!rules.IsWellFormed(word) || rules.blocked.Holds(word) || names.contains(word)) continue;
            sample.push_back(word);
            if (!bonus.contains(word)) missing.push_back(word);
        }
        ASSERT_GT(sample.size(), 50U) << language.Code();
        // The Hindi and Arabic lists hold many spellings that their dictionaries rightly refuse: words run together,
        // English abbreviations spelt out, a hamza left off.
        const std::size_t tolerance = language.type == LanguageType::HI   ? 25
                                      : language.type == LanguageType::AR ? 10
                                                                          : 5;
        EXPECT_LE(missing.size() * 100, sample.size() * tolerance)
            << language.Code() << " of " << sample.size() << " lacks " << JoinWords(missing, " ");
    }
}

/// The word without the marks that print often leaves off: Ё as Е, Œ as OE.
Word Unmarked(Word word) {
    for (char16_t& letter : word) {
        if (letter == u'Ё') letter = u'Е';
    }
    for (std::size_t at = word.find(u'Œ'); at != Word::npos; at = word.find(u'Œ')) word.replace(at, 1, u"OE");
    return word;
}

TEST(PackedWords, WheelsSpellTheirAnswersAsTheMainLevelsDo) {
    for (const Language& language : Languages()) {
        auto asked = AskedWords(language);
        std::map<Word, Word> written;
        for (const Words& level : asked[Mode::Normal]) {
            for (const Word& word : level) written.emplace(Unmarked(word), word);
        }
        std::set<std::string> faults;
        for (const Mode mode : {Mode::Connect, Mode::Cross}) {
            for (const Words& level : asked[mode]) {
                for (const Word& word : level) {
                    const auto main = written.find(Unmarked(word));
                    if (main != written.end() && main->second != word) {
                        faults.insert(fmt::format("{} for {}", ToUtf8(word), ToUtf8(main->second)));
                    }
                }
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << language.Code();
    }
}

}  // namespace
}  // namespace lexmoor::pack
