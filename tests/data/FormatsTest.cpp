/*
 * Feeds short texts to the level, chapter, configuration and meanings parsers and checks the
 * objects they return. Bad input is treated in two ways: a malformed level line is skipped with an
 * error logged and its neighbours are kept, while a broken JSON document yields nothing at all. No
 * engine or fixture is needed, so the tests do not depend on each other.
 */
#include <gmock/gmock.h>

#include "data/DataTest.h"
#include "data/formats/ChapterFormat.h"
#include "data/formats/ConfigFormat.h"
#include "data/formats/LevelFormats.h"
#include "data/formats/MeaningsFormat.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;

TEST(LevelFormats, EachModeReadsItsLinesAndSkipsMalformedOnes) {
    // Connect and Puzzle lines need their last field, so the dash after TAR stays even with
    // nothing behind it, and 5#Grown#a#b is one field short. Puzzle words come from the fourth
    // field for type 4 and from the third for type 5, split at both @ and &. A Link line gives the
    // first word of each pair, and dog without a partner spoils its line.
    const struct {
        Mode mode;
        std::string line;
        std::string malformed;
        Text name;
        Text words;
    } cases[] = {
        {Mode::Hide, "КОТ;DOG#Pets#ignored", "CAT;DOG", u"Pets", u"КОТ DOG"},
        {Mode::Bible, "genesis 1#Let there be light#light;Let", "genesis 1#light", u"GENESIS 1", u"light Let"},
        {Mode::Connect, "L1-ART;RAT;TAR-", "L1-ART", u"L1", u"ART RAT TAR"},
        {Mode::Puzzle, "4#Who#MEOW@WOOF#CAT@DOG&HEN#AB@CD", "x#Who#a#b#c", u"Who", u"CAT DOG HEN"},
        {Mode::Puzzle, "5#Grown#KITTEN&Cat@PUPPY&Dog##AB", "5#Grown#a#b", u"Grown", u"KITTEN Cat PUPPY Dog"},
        {Mode::Link, "cat,kitten;dog,puppy", "cat,kitten;dog", u"", u"cat dog"},
    };
    for (const auto& [mode, line, malformed, name, words] : cases) {
        SCOPED_TRACE(line);
        const CapturedLog log;
        // The good line stands on both sides of a blank line and the malformed one. The blank is
        // passed over without an error, and the second level gets order 2, so orders count the
        // levels kept and not the lines.
        const auto levels = ParseLevels(mode, line + "\r\n\r\n" + malformed + "\n" + line);
        ASSERT_EQ(levels.size(), 2u);
        EXPECT_EQ(levels[1]->order, 2);
        EXPECT_EQ(levels[1]->LevelName, name);
        EXPECT_EQ(Join(levels[1]->puzzleItems, u" "), words);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST(LevelFormats, ModesKeepTheirOwnFields) {
    EXPECT_EQ(ParseLevels(Mode::Bible, "a#The passage#b")[0]->As<WordBible>()->original, u"The passage");
    EXPECT_EQ(ParseLevels(Mode::Connect, "L1-ART;STAR-STAR")[0]->specialWord, u"STAR");
    EXPECT_THAT(ParseLevels(Mode::Link, "cat,kitten;dog,puppy")[0]->As<WordLink>()->pair,
                ElementsAre(u"kitten", u"puppy"));

    // Copied out, because the list that ParseLevels returns is gone at the end of the statement.
    // Descriptions are split at @ alone, so A&B stays whole.
    const WordPuzzle puzzle = *ParseLevels(Mode::Puzzle, "10#N#A&B@C#CAT#AB@CD")[0]->As<WordPuzzle>();
    EXPECT_EQ(puzzle.type, 10);
    EXPECT_THAT(puzzle.targetDes, ElementsAre(u"A&B", u"C"));
    EXPECT_THAT(puzzle.layout, ElementsAre(u"AB", u"CD"));
}

TEST(LevelFormats, CrossTakesOrdersFromItsDocumentAndStarWordsFromTheirFile) {
    // The order inside other must not replace the level's own 7, and puzzleItems and PuzzleItems
    // are two members that differ only in case.
    const std::string document = R"({"LevelItems":[
        {"order":7,"words":"TSAR","rowLength":4,"columnLength":3,"specialWord":"ART","puzzleItems":["STAR"],
         "other":{"order":1},"PuzzleItems":[{"puzzle":"STAR","row":1,"column":2,"direction":1}]},
        {"order":8,"specialWord":"OWN"}]})";
    // Star words are matched by position: the file's one line puts RAT in place of the first
    // level's ART, and the second level, which has no line, keeps OWN.
    const auto levels = ParseLevels(Mode::Cross, document, "x-RAT\n");
    ASSERT_EQ(levels.size(), 2u);
    const Varnel& level = *levels[0]->As<Varnel>();
    EXPECT_EQ(std::tuple(level.order, level.rowLength, level.columnLength), std::tuple(7, 4, 3));
    EXPECT_EQ(level.words, u"TSAR");
    EXPECT_THAT(level.puzzleItems, ElementsAre(u"STAR"));
    EXPECT_THAT(level.PuzzleItems, ElementsAre(testing::FieldsAre(u"STAR", 1, 2, PuzzleDirection::Vertical)));
    EXPECT_EQ(level.specialWord, u"RAT");
    EXPECT_EQ(levels[1]->specialWord, u"OWN");

    const CapturedLog log;
    // The cut falls just after the second level's last key. The first level is whole by then, and
    // still nothing is returned.
    EXPECT_TRUE(ParseLevels(Mode::Cross, document.substr(0, document.size() - 9)).empty());
}

TEST(ChapterFormat, NumbersRunOnAndStopAtTheLastWholeChapter) {
    // Two chapters of two series of ten levels: the second chapter covers 21 to 40, and its series
    // 21 to 30 and 31 to 40.
    const std::string json = ChaptersJson(2, 2, 10);
    const auto chapters = ParseChapters(json, 40);
    ASSERT_EQ(chapters.size(), 2u);
    const WordChapter& second = *chapters[1];
    EXPECT_EQ(std::tuple(second.indexOfAllChapter, second.firstLevelAtChapter, second.lastLevelAtChapter),
              std::tuple(1, 21, 40));
    EXPECT_EQ(second.wordSeriesInChapter[1]->firstLevelAtSet, 31);
    EXPECT_EQ(second.wordSeriesInChapter[0]->lastLevelAtSet, 30);
    // With 39 levels the last series lacks one, and its chapter is dropped as a whole.
    EXPECT_EQ(ParseChapters(json, 39).size(), 1u);

    const CapturedLog log;
    for (const char* broken : {"", "{}", "[1]", R"([{"chapters":[)"})
        EXPECT_TRUE(ParseChapters(broken, 40).empty()) << broken;
}

TEST(ConfigFormat, NeedsOnlyItsUpdateMember) {
    const auto config = ParseConfig(R"({"hint_coins":12.5,"review_level":null,"full_ads":{"every_level":3},
        "daily_reward":[{"type":"coins","count":25,"prob":2}],"notification":[{"after_day":2,"content":"gift"}],
        "Update":{"Current_Version":12,"Popup":{"Title":{"US":"us","DK":"dk","CZ":"cz"}}}})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->hint_coins, 12.5f);
    EXPECT_EQ(config->init_coins, 0);
    EXPECT_EQ(config->full_ads.every_level, 3);
    EXPECT_THAT(config->daily_reward, ElementsAre(testing::FieldsAre("coins", 25, 2)));
    EXPECT_THAT(config->notification, ElementsAre(testing::FieldsAre(2, "gift")));
    EXPECT_EQ(config->Update.Current_Version, 12);
    using enum LanguageType;
    // Thai and Arabic read the US text, Danish and Czech the DK and CZ ones, and German, which has
    // no entry, gets an empty text.
    for (const auto& [language, text] : {std::pair(TH, u"us"), {AR, u"us"}, {DA, u"dk"}, {CS, u"cz"}, {DE, u""}}) {
        EXPECT_EQ(config->Update.Popup.Title.ValueIn(language), text);
    }
    // Where Update is an object, the other member causes the refusal: text for a number, 8e39 and
    // -1e39 beyond a float's range of about 3.4e38, 1e10 beyond a 32-bit int, or an object for
    // review_level.
    for (const char* refused :
         {"", "[]", "{}", R"({"Update":null})", R"({"Update":3})", R"({"Update":{},"fan_coins":"x"})",
          R"({"Update":{},"full_ads":{"every_level":8e39}})", R"({"Update":{},"hint_coins":-1e39})",
          R"({"Update":{},"review_level":[3,1e10]})", R"({"Update":{},"review_level":{"a":1}})"}) {
        EXPECT_FALSE(ParseConfig(refused)) << refused;
    }
}

TEST(ConfigFormat, RemindersMatchTenTimesTheVersion) {
    // Version 1.5 becomes 15, which entries 2 and 3 both list, and the first match wins. The x and
    // the empty piece are passed over, and the space before 11 does no harm. 1.45 gives 14.5 and
    // matches neither 14 nor 15, and 1.4.1 is not a number.
    const UpdateBean update{.Type = {{1, "14"}, {2, "x,,15, 11"}, {3, "15"}}};
    EXPECT_EQ(RemindTimesOf(update, "1.5"), 2);
    EXPECT_EQ(RemindTimesOf(update, "1.1"), 2);
    EXPECT_FALSE(RemindTimesOf(update, "1.45"));
    EXPECT_FALSE(RemindTimesOf(update, "1.4.1"));
}

TEST(MeaningsFormat, NumbersMeaningsAndKeepsTheFirstOfARepeatedWord) {
    // Numbers run on from the noun to the verb, and members may come in either order. The {0} must
    // stay as written, and the second cat, which has no meanings, must not wipe out the first.
    const auto meanings = ParseMeanings(R"({"meaningItems":[
        {"PartOfSpeechMeanings":[{"PartOfSpeech":"noun","MeaningList":["a {0}","b"]},
                                 {"MeaningList":["c"],"PartOfSpeech":"verb"}],"Word":"cat"},
        {"Word":"cat"},{"Word":"dog"}]})");
    ASSERT_TRUE(meanings);
    EXPECT_EQ(meanings->Description(u"cat"), u"1.(noun) a {0}\n\n2.(noun) b\n\n3.(verb) c\n\n");
    // A known word without meanings has an empty text, while an unknown word has no value.
    EXPECT_EQ(meanings->Description(u"dog"), u"");
    EXPECT_EQ(meanings->size(), 2);
    // Lookup wants the whole word in its exact case, so a prefix, a longer word or a capital finds
    // nothing.
    EXPECT_FALSE(meanings->Description(u"ca") || meanings->Description(u"cats") || meanings->Description(u"Cat"));
    EXPECT_FALSE(ParseMeanings(R"({"meaningItems":[{"Word":"ca)"));
}

}  // namespace
}  // namespace lexmoor
