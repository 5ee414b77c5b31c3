#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Fixtures.h"
#include "pack/levels/BibleLevels.h"
#include "pack/words/BonusList.h"
#include "pack/words/Dictionary.h"
#include "pack/words/Meanings.h"
#include "support/TempFolder.h"

namespace lexmoor::pack {
namespace {

using testing::ElementsAre;

TEST(BonusWords, CommonAndWheelWordsOutlastTheLimitAndBlockedOnesNeverGetIn) {
    Lexicon lexicon{TestRules()};
    lexicon.dictionary.words = {u"ZOO", u"DARN", u"RAND", u"GRIM", u"ELEPHANT", u"DRAG", u"RANK"};
    lexicon.common = {{u"ELEPHANT", 1}};
    EXPECT_THAT(BonusList(lexicon, {u"NDRA"}, {}, 3), ElementsAre(u"ELEPHANT", u"RAND", u"ZOO"));
    EXPECT_THAT(BonusList(lexicon, {}), testing::Contains(u"GRIM"));

    lexicon.dictionary.words.insert(u"BAN");
    lexicon.dictionary.speller = [](const std::string& word) { return word == "ran" || word == "darn"; };
    EXPECT_THAT(BonusList(lexicon, {u"NDRA"}, {}, 3), ElementsAre(u"ELEPHANT", u"RAN", u"RAND"));
}

TEST(BonusWords, EveryAskedWordIsOneAndTheListSaysWhereOneIsNot) {
    Lexicon lexicon{TestRules()};
    lexicon.dictionary.words = {u"ZOO", u"CANTO", u"GUANTI", u"ELEPHANT"};
    lexicon.common = {{u"ELEPHANT", 1}};
    lexicon.everyday = {u"GUANTO", u"LNGEN"};
    // Asked words come before the limit, as the common ones do; a garbled rank-list word does not get in.
    EXPECT_THAT(BonusList(lexicon, {}, {{u"KUCHEN", "de/themes.txt:3"}}, 3),
                ElementsAre(u"GUANTO", u"KUCHEN", u"ELEPHANT"));
    EXPECT_THAT(FaultOf([&] {
                    BonusList(lexicon, {}, {{u"HECKLE", "Connect level 7"}});
                }),
                testing::HasSubstr("Connect level 7: \"HECKLE\" is asked for but blocked"));
}

TEST(BonusWords, AreSpeltAsTheBoardSpellsThem) {
    const Language& french = LanguageOf(LanguageType::FR);
    const Language& hindi = LanguageOf(LanguageType::HI);
    const struct {
        const Language& language;
        WordView written, played;
    } cases[] = {
        {french, u"coeur", u"cœur"},
        {french, u"OEUFS", u"ŒUFS"},
        {french, u"oeil", u"œil"},
        {french, u"coexister", u"coexister"},
        {french, u"moelle", u"moelle"},
        {TestRules().language, u"oeuvre", u"oeuvre"},
        {hindi, u"\u092E\u0930\u0940\u095B", u"\u092E\u0930\u0940\u091C\u093C"},
    };
    for (const auto& [language, written, played] : cases) {
        EXPECT_EQ(SpeltAsPlayed(written, language), Word(played)) << ToUtf8(written);
    }
}

TEST(BonusWords, AGermanNounIsToldFromANameByTheCompoundsItEnds) {
    const TempFolder folder;
    folder.Write("wngerman/usr/share/dict/ngerman",
                 "Apfel\nApfelkuchen\nKuchen\nHolz\nHolzhammer\nHammer\nGeburtstag\nGeburtstagskissen\nKissen\n"
                 "Hund\nHunde\nBremen\nBremens\nAnna\nschön\n");
    const Dictionary dictionary = Dictionary::Load(folder.Path(), WordRules{LanguageOf(LanguageType::DE)});
    for (const WordView noun : {u"KUCHEN", u"HAMMER", u"KISSEN", u"HUND", u"HUNDE", u"SCHÖN"}) {
        EXPECT_TRUE(dictionary.words.contains(Word(noun))) << ToUtf8(noun);
    }
    for (const WordView name : {u"BREMEN", u"ANNA"})
        EXPECT_FALSE(dictionary.words.contains(Word(name))) << ToUtf8(name);
}

TEST(Meanings, FollowInflectionsAndSkipOffensiveSensesAndNames) {
    const std::string senses[] = {
        "05 n 01 goose 0 000 | a web-footed bird; \"an example\"",
        "18 n 01 goose 0 000 | a foolish woman",
        "05 n 01 goose 0 001 ;u 06718862 n 0000 | a marked sense",
        "05 n 01 goose 0 000 | a darn nuisance",
        "18 n 01 Goose 0 000 | a poet",
        "13 n 01 goose 0 000 | its meat",
        "06 n 01 goose 0 000 | an iron",
    };
    std::string data;
    std::string index = "goose n 7 0 7 1";
    for (const std::string& sense : senses) {
        index += fmt::format(" {:08}", data.size());
        data += fmt::format("{:08} {}\n", data.size(), sense);
    }
    const TempFolder folder;
    for (const std::string name : {"noun", "verb", "adj", "adv"}) {
        folder.Write("data." + name, name == "noun" ? data : "");
        folder.Write("index." + name, name == "noun" ? index : "");
        folder.Write(name + ".exc", "geese goose\n");
    }

    const WordNet wordNet(folder.Path());
    for (const char* word : {"goose", "geese", "gooses"}) {
        const auto meanings = MeaningsOf(word, wordNet, TestRules().blocked);
        ASSERT_EQ(meanings.size(), 1U) << word;
        EXPECT_THAT(meanings[0].definitions, ElementsAre("a web-footed bird", "its meat"));
    }
}

TEST(Verses, LoseTheirMarkupNotesAndHeadings) {
    EXPECT_EQ(PlainVerse(R"(<title type="psalm">A song.</title> <l sID="1"/><w>Be</w> still;<note>or, calm</note>)"
                         R"(<l eID="1"/><l sID="2"/>rest. )"),
              "Be still; rest.");
}

TEST(Verses, OnlyGentleWholeSentencesAreTakenAndTargetsAreWholeWords) {
    Lexicon lexicon{TestRules()};
    for (const Word& word : WordsOf(u"KIND LOVE ONE STRANGER THE ART SING RAIN HILLS FALLS SOFT"))
        lexicon.common[word] = 1;
    const VerseGuide guide = VerseGuide::Read({"f", "Ps: 1 Psalm\nharsh: SWORD*\ndull: THE"});
    const std::vector<Verse> verses = {
        {"Ps", 1, 1, u"Be kind to the stranger at the gate, and love him as you love no one else."},
        {"Ps", 1, 2, u"“The heart has an art: to sing while soft rain falls upon the faraway hills."},
        {"Ps", 1, 3, u"Kind and soft is the rain to the one who has laid down all of his swords."},
        {"Ps", 1, 4, u"Sing of love to the hills, to the one that stands nearest to you of them all, and"},
        {"Lev", 1, 1, u"Love falls on the kind, whoever they are, as surely as dew does on the hills."},
    };
    const auto lines = BibleLines(verses, guide, lexicon, 2);
    EXPECT_THAT(lines[0], testing::EndsWith("else.#kind;love;one"));
    EXPECT_THAT(lines[1], testing::MatchesRegex("Psalm 1:2#The heart .*hills.#((sing|soft|rain|falls|hills);?){3}"));
    EXPECT_THAT(FaultOf([&] { BibleLines(verses, guide, lexicon, 3); }), testing::HasSubstr("only 2 verses"));
}

}  // namespace
}  // namespace lexmoor::pack
