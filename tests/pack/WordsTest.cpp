/*
 * Checks how words are chosen for the bonus list and the wheels, how their meanings are ordered,
 * and how Bible verses become levels. Lexicons are filled by hand, while the dictionary, speller
 * and WordNet tests first write tiny files into a temporary folder and then load them through the
 * real readers. Verses go from markup to plain text, then have their seams mended, and are last
 * picked as level lines.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "pack/levels/BibleLevels.h"
#include "pack/words/BonusList.h"
#include "pack/words/Dictionary.h"
#include "pack/words/Lexicon.h"
#include "pack/words/Meanings.h"
#include "support/TempFolder.h"

namespace lexmoor::pack {
namespace {

using testing::ElementsAre;

TEST(BonusWords, CommonAndWheelWordsOutlastTheLimitAndBlockedOnesNeverGetIn) {
    Lexicon lexicon{TestRules()};
    lexicon.dictionary.words = {u"ZOO", u"DARN", u"RAND", u"GRIM", u"ELEPHANT", u"DRAG", u"RANK"};
    lexicon.common = {{u"ELEPHANT", 1}};
    // With room for three, the common ELEPHANT comes first, then RAND, which the wheel NDRA can
    // spell, then the three-letter ZOO ahead of the four-letter words. DARN fits the wheel too but
    // is blocked.
    EXPECT_THAT(BonusList(lexicon, {u"NDRA"}, {}, 3), ElementsAre(u"ELEPHANT", u"RAND", u"ZOO"));
    // GRIM is dropped from themes but may still be a bonus word.
    EXPECT_THAT(BonusList(lexicon, {}), testing::Contains(u"GRIM"));

    // BAN is as short as RAN but needs a B that the wheel lacks, so it must not take the last
    // place. RAN is in no word list: it gets in because the speller, which is asked in lower case,
    // accepts it. The speller accepts "darn" as well, and the block still wins.
    lexicon.dictionary.words.insert(u"BAN");
    lexicon.dictionary.speller = [](const std::string& word) { return word == "ran" || word == "darn"; };
    EXPECT_THAT(BonusList(lexicon, {u"NDRA"}, {}, 3), ElementsAre(u"ELEPHANT", u"RAN", u"RAND"));
}

TEST(BonusWords, EveryAskedWordIsOneAndTheListSaysWhereOneIsNot) {
    Lexicon lexicon{TestRules()};
    // GUANTO and KUCHEN are missing from the dictionary here, yet both must come out ahead of its
    // own ZOO, CANTO and GUANTI, which the limit of three shuts out.
    lexicon.dictionary.words = {u"ZOO", u"CANTO", u"GUANTI", u"ELEPHANT"};
    lexicon.common = {{u"ELEPHANT", 1}};
    lexicon.everyday = {u"GUANTO", u"LNGEN"};
    // Asked words come before the limit, as the common ones do; a garbled rank-list word does not get in.
    EXPECT_THAT(BonusList(lexicon, {}, {{u"KUCHEN", "de/themes.txt:3"}}, 3),
                ElementsAre(u"GUANTO", u"KUCHEN", u"ELEPHANT"));
    // The text beside an asked word says who asks for it, and opens the message when the word is
    // blocked.
    EXPECT_THAT(FaultOf([&] {
                    BonusList(lexicon, {}, {{u"HECKLE", "Connect level 7"}});
                }),
                testing::HasSubstr("Connect level 7: \"HECKLE\" is asked for but blocked"));
}

TEST(BonusWords, AreSpeltAsTheBoardSpellsThem) {
    const Language& french = LanguageOf(LanguageType::FR);
    const Language& hindi = LanguageOf(LanguageType::HI);
    // French joins "oe" only in words that are written with the ligature: coexister and moelle
    // keep two letters, and another language leaves oeuvre alone. The letter case is kept. In
    // Hindi the single character U+095B becomes U+091C with the nukta U+093C, as Unicode
    // normalization also writes it, so that one spelling matches the board.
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
    // German writes nouns and names alike with a capital. Apfelkuchen vouches for Kuchen and
    // Holzhammer for Hammer; Geburtstagskissen vouches for Kissen across the linking s. No
    // compound ends in Hund, but its form Hunde is listed. Bremens is only Bremen with an s, which
    // a name takes too, so it proves nothing. The lower-case schön needs no proof.
    const Dictionary dictionary = Dictionary::Load(folder.Path(), WordRules{LanguageOf(LanguageType::DE)});
    for (const WordView noun : {u"KUCHEN", u"HAMMER", u"KISSEN", u"HUND", u"HUNDE", u"SCHÖN"}) {
        EXPECT_TRUE(dictionary.words.contains(Word(noun))) << ToUtf8(noun);
    }
    for (const WordView name : {u"BREMEN", u"ANNA"})
        EXPECT_FALSE(dictionary.words.contains(Word(name))) << ToUtf8(name);
}

/// Writes a WordNet of data lines without their offsets, by class. "@N" in a line points to the Nth line of its class
/// as a broader sense. `attested` gives the count of a word's attested senses; it is 0 for the others.
void WriteWordNet(const TempFolder& folder, const std::map<std::string, std::vector<std::string>>& lines,
                  const std::map<std::string, int>& attested = {}) {
    // All four classes get their files, even those without senses, so a test names only the
    // classes it needs.
    for (const std::string name : {"noun", "verb", "adj", "adv"}) {
        const std::vector<std::string> senses = lines.contains(name) ? lines.at(name) : std::vector<std::string>{};
        // Offsets are eight digits, so every line's offset is known before any is written.
        std::vector<std::size_t> offsets;
        std::size_t size = 0;
        for (const std::string& sense : senses) {
            offsets.push_back(size);
            // Eight digits and a space make 9, and the line break 1. Each "@N" grows by 15, as its
            // one digit gives way to 16 characters: a space, eight digits and " n 0000". A first
            // line of 39 characters without a pointer thus puts the second at 00000049. This sum
            // must match what the loop below writes, or the index points into the middle of a
            // line.
            size += 9 + sense.size() + 15 * std::ranges::count(sense, '@') + 1;
        }
        std::string data;
        std::map<std::string, std::vector<std::size_t>> index;
        for (std::size_t line = 0; line < senses.size(); ++line) {
            std::string sense = senses[line];
            // N is a single digit, so only the first ten lines of a class can be pointed to; at()
            // throws if there is no such line. The class is written as n, so "@N" belongs in noun
            // lines.
            for (std::size_t at = sense.find('@'); at != sense.npos; at = sense.find('@', at + 1)) {
                sense.replace(at + 1, 1, fmt::format(" {:08} n 0000", offsets.at(sense[at + 1] - '0')));
            }
            data += fmt::format("{:08} {}\n", offsets[line], sense);
            // Field 2 is the number of words, which follow from field 3 on, each with a number
            // after it. Keys are in lower case, so Goose and goose share one entry, with their
            // senses in the order of the lines.
            const auto fields = Split(sense, ' ');
            for (int word = 0; word < std::stoi(fields[2]); ++word)
                index[ToUtf8(ToLower(ToText(fields[3 + 2 * word])))].push_back(offsets[line]);
        }
        std::string indexText;
        for (const auto& [word, offsetsOfWord] : index) {
            // A key of attested is the word, a dot and the class, as in "crane.verb". With 5 for
            // it, the index line reads "crane v 1 0 1 5 00000000": one sense, no pointer kinds,
            // one sense again, five attested.
            const int count = attested.contains(word + "." + name) ? attested.at(word + "." + name) : 0;
            indexText +=
                fmt::format("{} {} {} 0 {} {}", word, name[0], offsetsOfWord.size(), offsetsOfWord.size(), count);
            for (const std::size_t offset : offsetsOfWord) indexText += fmt::format(" {:08}", offset);
            indexText += "\n";
        }
        folder.Write("data." + name, data);
        folder.Write("index." + name, indexText);
        // The irregular plural is there for every test, as no ending rule leads from geese to
        // goose.
        folder.Write(name + ".exc", name == "noun" ? "geese goose\n" : "");
    }
}

TEST(WheelWords, AreHeadwordsWhereASpellerTellsThemFromTheFormsOfOthers) {
    // A speller in Latin-2, as the Polish one is: KARĘ is a case of KARA, KOTA both a stem and a case of KOT.
    const TempFolder folder;
    // Byte EA is ę in Latin-2, and the space after it ends the escape, which would otherwise take
    // in the next a. The rules turn kara into karę and kot into kota; kota also has its own entry
    // below, which makes it a headword.
    folder.Write("pl.aff", "SET ISO8859-2\nSFX A Y 2\nSFX A a \xEA a\nSFX A 0 a [^a]\n");
    folder.Write("pl.dic", "3\nkara/A\nkot/A\nkota\n");
    Lexicon lexicon{WordRules{LanguageOf(LanguageType::PL)}};
    lexicon.dictionary.stemmer = OpenHunspellStemmer(folder / "pl");
    lexicon.common = {{u"KARA", 1}, {u"KARĘ", 1}, {u"KOT", 1}, {u"KOTA", 1}, {u"LAS", 1}, {u"KAWĘ", 1}};
    // All the words have the same rank and are everyday ones, so they differ only in what the
    // speller and the theme say of them.
    for (const auto& [word, rank] : lexicon.common) lexicon.everyday.insert(word);
    // A theme keeps a form; a word that the speller does not know stays.
    lexicon.themes = {Theme{.words = {u"KAWĘ"}}};
    Words chosen;
    for (const auto& [word, rank] : lexicon.WheelWords()) chosen.push_back(word);
    EXPECT_THAT(chosen, ElementsAre(u"KARA", u"KAWĘ", u"KOT", u"KOTA", u"LAS"));
}

TEST(Meanings, FollowInflectionsAndSkipOffensiveSensesAndNames) {
    const TempFolder folder;
    // Two senses should remain. Among those left out are one with the usage pointer ";u", one with
    // a blocked word in its definition, and the capitalised name, which gives way to the common
    // senses. The quoted example after the semicolon is cut from the first definition.
    WriteWordNet(folder, {{"noun",
                           {
                               "05 n 01 goose 0 000 | a web-footed bird; \"an example\"",
                               "18 n 01 goose 0 000 | a foolish woman",
                               "05 n 01 goose 0 001 ;u 06718862 n 0000 | a marked sense",
                               "05 n 01 goose 0 000 | a darn nuisance",
                               "18 n 01 Goose 0 000 | a poet",
                               "13 n 01 goose 0 000 | its meat",
                               "06 n 01 goose 0 000 | an iron",
                           }}});
    const WordNet wordNet(folder.Path());
    // The three forms take different ways to one entry: directly, through noun.exc, and by taking
    // off the plural s.
    for (const char* word : {"goose", "geese", "gooses"}) {
        const auto meanings = MeaningsOf(word, wordNet, TestRules().blocked);
        ASSERT_EQ(meanings.size(), 1U) << word;
        EXPECT_THAT(meanings[0].definitions, ElementsAre("a web-footed bird", "its meat"));
    }
}

TEST(Meanings, OpenOnTheSenseThatTheThemeMeansAndOnANameLast) {
    const TempFolder folder;
    WriteWordNet(folder,
                 {{"noun",
                   {
                       "03 n 01 bird 0 000 | a feathered animal",
                       "06 n 01 device 0 000 | a made thing",
                       "06 n 01 crane 0 001 @1 | lifts heavy things",
                       "05 n 01 crane 0 001 @0 | a tall wading bird",
                       "05 n 01 heron 0 001 @0 | a grey wading bird",
                       "06 n 01 hoist 0 001 @1 | lifts loads",
                       "18 n 01 Rhine 0 000 | a parapsychologist",
                       "15 n 01 Rhine 0 000 | a river",
                   }},
                  {"verb", {"29 v 01 crane 0 000 | stretch the neck"}}},
                 {{"crane.verb", 5}, {"crane.noun", 1}, {"heron.noun", 1}, {"hoist.noun", 1}});
    const WordNet wordNet(folder.Path());
    // Returns the definition that CRANE opens on when it stands in a theme of these words. RHINE
    // is in the document too, but CRANE is its first item.
    const auto first = [&](const Words& theme) {
        const auto document = nlohmann::json::parse(
            MeaningsDocument({u"CRANE", u"RHINE"}, {{.title = "T", .words = theme}}, wordNet, TestRules().blocked));
        const auto& crane = document.at("meaningItems").at(0);
        EXPECT_EQ(crane.at("PartOfSpeechMeanings").size(), 2U) << "its other class still follows";
        return crane.at("PartOfSpeechMeanings").at(0).at("MeaningList").at(0).get<std::string>();
    };
    // HERON points to the same broader sense as the bird, and HOIST to the same one as the
    // machine. Either kinship outweighs the order of the file and the verb's five attested uses
    // against the noun's one.
    EXPECT_EQ(first({u"CRANE", u"HERON", u"BIRD"}), "a tall wading bird");
    EXPECT_EQ(first({u"HOIST", u"CRANE", u"DEVICE"}), "lifts heavy things");
    // STORK and EGRET are not in this WordNet, so no sense is near and the counts decide.
    EXPECT_EQ(first({u"CRANE", u"STORK", u"EGRET"}), "stretch the neck") << "near none, the most used class leads";

    // Both senses are names, so they are kept for want of any other. The river leads although the
    // person stands first in the file.
    const auto rhine = MeaningsOf("rhine", wordNet, TestRules().blocked);
    ASSERT_EQ(rhine.size(), 1U);
    EXPECT_THAT(rhine[0].definitions, ElementsAre("a river", "a parapsychologist"));
}

TEST(Meanings, AnEditorsChosenSenseOpensFirstAndOneThatNoSenseReadsIsRefused) {
    const TempFolder folder;
    WriteWordNet(folder, {{"noun", {"06 n 01 clove 0 000 | a tree", "13 n 01 clove 0 000 | a dried flower bud"}},
                          {"verb", {"29 v 01 clove 0 000 | split"}}});
    const WordNet wordNet(folder.Path());
    // Gives all definitions of the class that comes first, so a test sees the order within it too.
    // No theme is passed, so only the editor's choice can change the order.
    const auto first = [&](std::string_view senses) {
        const auto meant = MeantSenses::Read(SourceFile("senses.txt", senses));
        const auto document =
            nlohmann::json::parse(MeaningsDocument({u"CLOVE"}, {}, wordNet, TestRules().blocked, meant));
        const auto& classes = document.at("meaningItems").at(0).at("PartOfSpeechMeanings");
        return classes.at(0).at("MeaningList").get<std::vector<std::string>>();
    };
    EXPECT_THAT(first(""), ElementsAre("a tree", "a dried flower bud"));
    // A choice is a piece of the definition's text and moves that sense to the front; the others
    // stay behind it. The word may be written in either case.
    EXPECT_THAT(first("CLOVE: dried flower"), ElementsAre("a dried flower bud", "a tree"));
    EXPECT_EQ(first("clove: split").front(), "split") << "a sense of another class brings its class first";
    // A dash leaves the word out of the document. This does not go through first, whose at(0)
    // would throw on the empty list.
    const auto none = nlohmann::json::parse(MeaningsDocument({u"CLOVE"}, {}, wordNet, TestRules().blocked,
                                                             MeantSenses::Read(SourceFile("senses.txt", "CLOVE: -"))));
    EXPECT_THAT(none.at("meaningItems"), testing::IsEmpty());

    // Runs the reading as well as the document, so a fault from either step is caught.
    const auto refused = [&](std::string_view senses) { return FaultOf([&] { first(senses); }); };
    EXPECT_THAT(refused("CLOVE: a spice"), testing::HasSubstr("senses.txt:1: no sense of CLOVE"));
    EXPECT_THAT(refused("\nGARLIC: a bulb"), testing::HasSubstr("senses.txt:2: GARLIC is not a word of the game"));
    EXPECT_THAT(refused("CLOVE: a tree\nCLOVE: split"), testing::HasSubstr("senses.txt:2: names the word again"));
}

TEST(Verses, LoseTheirMarkupNotesAndHeadings) {
    // The title and the note go with their contents, while the words inside w stay. Nothing but
    // line tags parts "still;" from "rest", so they must leave a space.
    EXPECT_EQ(PlainVerse(R"(<title type="psalm">A song.</title> <l sID="1"/><w>Be</w> still;<note>or, calm</note>)"
                         R"(<l eID="1"/><l sID="2"/>rest. )"),
              u"Be still; rest.");
}

TEST(Verses, WordsThatOnlyMarkupKeptApartGetTheirSpaceAndOnesItCutAreWholeAgain) {
    const VerseGuide guide = VerseGuide::Read({"f", "clinging: LO"});
    std::vector<Verse> verses;
    for (
        const char* osis : {
            R"(<w>Dios</w><transChange type="added">sea honor</transChange>, <w>sáca</w><transChange>lo</transChange>.)",
            R"(<w>Yahweh</w><note>A name.</note><w>will</w>, <w>God</w>’s <w>own</w><note>or, his</note>.)",
            "Sácalo ya.",
            "<w>no</w><transChange>lo</transChange> sé.",
        }) {
        // PlainVerse sees one verse at a time and can only mark a place where markup alone parted
        // two words; whether they belong together is settled later.
        verses.push_back({"Ps", 1, 1, PlainVerse(osis)});
    }
    // Needs all the verses at once, as they are its evidence. LO may cling, and "Sácalo" is
    // written whole in the third verse, so "sáca" and "lo" are joined. "Nolo" is written nowhere,
    // so its seam stays as the character 1F. Words without a clinging part get a space, but none
    // goes before a full stop or ’s.
    MendSeams(verses, guide.clinging);
    EXPECT_EQ(verses[0].text, u"Dios sea honor, sácalo.");
    EXPECT_EQ(verses[1].text, u"Yahweh will, God’s own.");
    EXPECT_EQ(verses[3].text, u"no\x1Flo sé.") << "a pronoun that may cling is left for a reader";
}

/// A lexicon in which these words are common.
Lexicon WithCommon(WordView words) {
    Lexicon lexicon{TestRules()};
    // One rank for all, so that rank favours none of them.
    for (const Word& word : WordsOf(words)) lexicon.common[word] = 1;
    return lexicon;
}

TEST(Verses, OnlyGentleWholeSentencesAreTakenAndTargetsAreWholeWords) {
    const Lexicon lexicon = WithCommon(u"KIND LOVE ONE STRANGER THE ART SING RAIN HILLS FALLS SOFT");
    const VerseGuide guide = VerseGuide::Read({"f", "Ps: 1 Psalm\nharsh: SWORD*\ndull: THE"});
    // The first two verses pass. The third has "swords", which SWORD* forbids; the fourth stops at
    // "and"; the fifth is from Lev, a book that the guide does not list.
    const std::vector<Verse> verses = {
        {"Ps", 1, 1, u"Be kind to the stranger at the gate, and love him as you love no one else."},
        {"Ps", 1, 2, u"“The heart has an art: to sing while soft rain falls upon the faraway hills."},
        {"Ps", 1, 3, u"Kind and soft is the rain to the one who has laid down all of his swords."},
        {"Ps", 1, 4, u"Sing of love to the hills, to the one that stands nearest to you of them all, and"},
        {"Lev", 1, 1, u"Love falls on the kind, whoever they are, as surely as dew does on the hills."},
    };
    const auto lines = BibleLines(verses, guide, lexicon, 2);
    EXPECT_THAT(lines[0], testing::EndsWith("else.#kind;love;one"));
    // The opening quotation mark, never closed, is gone. "Art" is common and stands in the verse,
    // but also inside "heart", so it may not be a target. Which three of the five others are taken
    // is left open.
    EXPECT_THAT(lines[1], testing::MatchesRegex("Psalm 1:2#The heart .*hills.#((sing|soft|rain|falls|hills);?){3}"));
    EXPECT_THAT(FaultOf([&] { BibleLines(verses, guide, lexicon, 3); }), testing::HasSubstr("only 2 verses"));
}

TEST(Verses, OnlyThoseThatStartAndEndASentenceAreTakenInTodaysSpelling) {
    const Lexicon lexicon = WithCommon(u"AMOR CASA LUZ PAZ CIELO AGUA FLOR PAN MAR SOL RÍO VIDA");
    const VerseGuide guide = VerseGuide::Read({"f", "Ps: 1 Salmo\nclinging: LO\nspelling: FUÉ=FUE Á=A DIÓ=DIO"});
    // Only the first and fifth verses pass. The second ends in a comma, which also rules out the
    // third, as it goes on with that sentence despite its capital. The fourth closes a question
    // that it never opens. The sixth keeps an unsettled seam in "Dalo", since LO may cling and no
    // verse writes the word whole.
    const std::vector<Verse> verses = {
        {"Ps", 1, 1, u"Fué á la casa del sol, y dió amor y paz y luz al mar, al río y á la flor."},
        {"Ps", 1, 2, u"Y dijo con amor que el cielo y el agua y el pan son para la casa de todos,"},
        {"Ps", 1, 3, u"Que el cielo y el agua y el pan y la vida sean para la casa de todos siempre."},
        {"Ps", 1, 4, u"Quién dará el cielo y el agua y el pan y la vida a la casa de todos los días?"},
        {"Ps", 1, 5, u"¿Quién dará la vida y el agua y el pan y el cielo a todos los de la casa hoy?"},
        {"Ps", 1, 6, PlainVerse("<w>Da</w><w>lo</w> con amor: el cielo, el agua, el pan y la vida son de la casa.")},
    };
    const auto lines = BibleLines(verses, guide, lexicon, 2);
    // The old spellings are replaced as whole words and keep their capital: "Fué á" becomes "Fue
    // a".
    EXPECT_THAT(lines[0], testing::StartsWith("Salmo 1:1#Fue a la casa del sol, y dio amor"));
    EXPECT_THAT(lines[1], testing::StartsWith("Salmo 1:5#"));
    EXPECT_THAT(FaultOf([&] { BibleLines(verses, guide, lexicon, 3); }), testing::HasSubstr("only 2 verses"));
}

}  // namespace
}  // namespace lexmoor::pack
