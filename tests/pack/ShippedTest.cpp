#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "pack/core/Archive.h"
#include "pack/levels/BibleLevels.h"

// What the packer made of the real sources, as the game will read it.

namespace lexmoor::pack {
namespace {

const Path kProject = LEXMOOR_PROJECT_DIR;
const Path kResources = LEXMOOR_RESOURCES_DIR;

std::string Packed(const std::string& name) {
    return ReadArchive(kResources / (name + ".zip"), LEXMOOR_ARCHIVE_PASSWORD);
}

TEST(Shipped, VersesAreWholeSentencesOfWholeWordsInTodaysSpelling) {
    for (const std::string code : {"en", "es"}) {
        const VerseGuide guide =
            VerseGuide::Read(SourceFile::Read(kProject / "content/languages" / code / "bible.txt"));
        const std::vector<Verse> verses = ReadScripture(*ScriptureFolder(kProject / "build/sources", code));
        // A word of the source, or one that we spell as today's readers do; a word run together with the next is
        // neither.
        WordSet known = WordsWrittenWhole(verses);
        for (const auto& [old, today] : guide.spellings) known.insert(today);
        std::map<std::string, std::size_t> verseAt;
        for (std::size_t at = 0; at < verses.size(); ++at) {
            const auto book = guide.books.find(verses[at].book);
            if (book == guide.books.end()) continue;
            verseAt[fmt::format("{} {}:{}", book->second.title, verses[at].chapter, verses[at].number)] = at;
        }

        std::vector<std::string> lines = Split(Packed("Data/Bible/bible_level_" + code), '\n');
        std::erase(lines, "");
        EXPECT_EQ(lines.size(), 1680U) << code;
        std::vector<std::string> faults;
        for (const std::string& line : lines) {
            const auto fields = Split(line, '#');
            ASSERT_EQ(fields.size(), 3U) << line;
            // As a player reads it: a seam shows as nothing.
            Word text = ToText(fields[1]);
            std::erase(text, kSeam);
            const auto fault = [&](std::string_view what) { faults.push_back(fmt::format("{}: {}", fields[0], what)); };
            for (const Word& word : WordsOf(text)) {
                if (!known.contains(ToUpper(word))) fault("\"" + ToUtf8(word) + "\" is no word of the source");
                if (guide.spellings.contains(ToUpper(word))) fault("\"" + ToUtf8(word) + "\" is an old spelling");
            }
            const std::size_t at = verseAt.at(fields[0]);
            const Verse* before = at > 0 ? &verses[at - 1] : nullptr;
            if (!IsCapital(text[text.find_first_not_of(u"“¿¡")]) || !EndsSentence(text) ||
                (before && before->book == verses[at].book && before->chapter == verses[at].chapter &&
                 !EndsSentence(before->text))) {
                fault("is no whole sentence");
            }
            if (code == "es" && (std::ranges::count(text, u'¿') != std::ranges::count(text, u'?'))) {
                fault("asks a question that it does not open");
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << code;
    }
}

TEST(Shipped, AWordOpensOnTheSenseThatItsThemesMean) {
    const auto document = nlohmann::json::parse(Packed("Data/word_meanings"));
    std::map<std::string, nlohmann::json> meanings;
    for (const auto& item : document.at("meaningItems")) meanings[item.at("Word")] = item.at("PartOfSpeechMeanings");
    const std::pair<const char*, const char*> meant[] = {
        {"cake", "baked goods"},
        {"bear", "mammals"},
        {"duck", "bird"},
        {"seal", "marine mammals"},
        {"crane", "bird"},
        {"rose", "Rosa"},
        {"rhine", "river"},
        {"emu", "bird"},
        {"saw", "hand tool"},
        {"soda", "drink"},
        // Nearer kin does not outweigh a sense met far more often: a firm, not a visitor.

        {"sentence", "string of words"},
        {"jockey", "ride horses"},
        {"company", "conduct business"},
        {"neighbor", "lives"},
        {"field", "piece of land"},
        // An editor's choice, where the nearest sense is not the one meant; and plain words in a definition.
        {"thyme", "seasoning"},
        {"move", "a player's turn"},
        {"japan", "constitutional monarchy"},
        {"nails", "horny plate"},

    };
    for (const auto& [word, sense] : meant) {
        const nlohmann::json& classes = meanings.at(word);
        EXPECT_THAT(classes.at(0).at("MeaningList").at(0).get<std::string>(), testing::HasSubstr(sense)) << word;
        std::size_t senses = 0;
        for (const auto& wordClass : classes) senses += wordClass.at("MeaningList").size();
        EXPECT_GE(senses, 2U) << word << "'s other senses follow";
    }
}

}  // namespace
}  // namespace lexmoor::pack
