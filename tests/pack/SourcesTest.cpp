/*
 * Feeds short made-up sources to the readers of themes, levels, masks, chapters and texts, and
 * checks what they return or how they refuse. FaultOf turns a refusal into text, so a test can
 * look for the file, the line and a phrase of the reason. The tests share only constants and build
 * the rest of their input themselves, so their order does not matter.
 */
#include <gmock/gmock.h>

#include "Fixtures.h"
#include "pack/levels/GridLevels.h"
#include "pack/levels/LinkLevels.h"
#include "pack/levels/Masks.h"
#include "pack/levels/PuzzleSources.h"
#include "pack/levels/TutorialBoard.h"
#include "pack/menus/Chapters.h"
#include "pack/menus/Texts.h"

namespace lexmoor::pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const WordRules kRules = TestRules();
// Holds 23 words, one short of the 24 that a theme needs, so a case adds one word and fails for
// that word alone. The leading space lets it follow directly.
const std::string kFill =
    " AAB AAC AAD AAE AAF AAG AAH AAI AAJ AAK AAL AAM AAN AAO AAP AAQ AAR AAS AAT AAU AAV AAW AAX";

std::string Repeated(const std::string& row, int times) { return times == 0 ? "" : row + Repeated(row, times - 1); }

TEST(Sources, AFaultIsRefusedWithItsFileAndLine) {
    using Reader = std::function<void(SourceFile)>;
    const Reader themes = [](SourceFile file) { ReadThemes(file, kRules); };
    const Reader first = [](SourceFile file) { ReadFirstLevel(file, kRules.language, kRules); };
    const Reader pairs = [](SourceFile file) { ReadPairs(file, kRules); };
    const Reader firstLink = [](SourceFile file) { ReadFirstLinkLevel(file, kRules); };
    const Reader sets = [](SourceFile file) { ReadRiddleSets(file, kRules); };
    const Reader clues = [](SourceFile file) { ReadClues(file, kRules); };
    const Reader bridges = [](SourceFile file) { ReadBridges(file, kRules); };
    const Reader masks = [](SourceFile file) { MaskLines(file); };
    const Reader chapters = [](SourceFile file) { ReadChapters(file); };
    const Reader texts = [](SourceFile file) { Texts({file}); };
    // The loop puts a comment and an empty line before each text, so the text's first line is 3
    // and its second is 4.
    const struct {
        Reader reader;
        std::string text;
        int line;
        const char* fault;
    } cases[] = {
        {themes, "Farm: OX" + kFill, 3, "3 to 10 letters"},
        {themes, "Farm: CAFÉ" + kFill, 3, "alphabet"},
        {themes, "Farm: HECKLE" + kFill, 3, "blocked"},
        {themes, "Farm: AAB" + kFill, 3, "twice"},
        {themes, "Farm: COW PIG", 3, "needs 24 words"},
        {themes, "No #1: COW" + kFill, 3, "must not hold"},
        {themes, "Farm: COW" + kFill + "\n*Farm: PIG" + kFill, 4, "taken"},
        {themes, "F\xe9te: COW" + kFill, 3, "UTF-8"},
        {first, "BIRD;GOAT;CAT#Animals", 3, "tutorial board"},
        {first, "BATH;GOAT;BAT#Animals", 3, "inside another"},
        {pairs, "size: big,Large", 3, "lower-case"},
        {pairs, "size: big,large\nother: big,large", 4, "already a pair"},
        {pairs, "mend: sew,darn", 3, "blocked"},
        {firstLink, "hot,cold;big,large;rain,bow;hot,dog", 3, "eight different"},
        {sets, "Says: MEOW=CAT PURR=CAT MOO=COW OINK=PIG BAA=SHEEP", 3, "new answer"},
        {clues, "CAT: A pet\nDOG: A pet", 4, "already has an answer"},
        {bridges, "HOT DOG", 3, "LEFT MIDDLE RIGHT"},
        {masks, "Short\n" + Repeated("OOOOOOOOO\n", 10), 3, "11 rows"},
        {masks, "Narrow\nOOOOOOOO\n" + Repeated("OOOOOOOOO\n", 10), 4, "9 cells"},
        {masks, "Stripes\n" + Repeated("O.O.O.O.O\n", 11), 3, "no room"},
        {chapters, "Morning\nDawn: 5 RISE ffffff 000000", 4, "first series has 4"},
        {chapters, "Morning\nDawn: 4 RISE ffffff 000000", 3, "80 levels in 4 series"},
        {chapters, "Morning\nDawn: 4 RISE ffffff 000000\nNoon: 16 RISE ffffff 000000", 5, "background"},
        {texts, "Play = Play\nPlay = Go", 4, "another text at f.txt:3"},
    };
    for (const auto& [reader, text, line, fault] : cases) {
        const std::string said = FaultOf([&] { reader(SourceFile("f.txt", "# A comment\n\n" + text)); });
        // A reader may report several faults, one to a line; the place and the reason must stand
        // in the same one.
        EXPECT_THAT(Split(said, '\n'),
                    testing::Contains(AllOf(testing::StartsWith("f.txt:" + std::to_string(line)), HasSubstr(fault))))
            << text;
    }
}

TEST(Sources, ThemesDropUnfitWordsAndTakeOtherTitles) {
    // GRIM and the filler make 24 written words, so the theme is read although GRIM is then
    // dropped and AAB leads. The star sets plain. Zoo gets no title from the second file and falls
    // away.
    const auto themes = ReadThemes({"f", "*Farm: GRIM" + kFill + "\r\nZoo: APE" + kFill}, kRules);
    const auto retitled = Retitle(themes, {"t", "Farm = 農場"});
    ASSERT_EQ(retitled.size(), 1U);
    EXPECT_EQ(retitled[0].title, "農場");
    EXPECT_TRUE(retitled[0].plain);
    EXPECT_EQ(retitled[0].words.front(), u"AAB");
}

TEST(Sources, ACrossingBindsOnlyWhenBothWordsReachIt) {
    // The digits are word lengths, exact after "=". B4C3 wants GOAT's fourth letter to be BAT's
    // third, T. BEE meets both crossings and fails by its length alone.
    EXPECT_TRUE(FitsTutorialBoard({u"BIRD", u"GOAT", u"BAT"}, "=443 A1C1 B4C3"));
    EXPECT_FALSE(FitsTutorialBoard({u"BEE", u"GOAT", u"BAT"}, "=443 A1C1 B4C3"));
    // Without "=" the lengths are upper limits. HUND has no fifth letter, so A5B5 does not bind;
    // PFERD has one, and its D meets the E of KATZE.
    EXPECT_TRUE(FitsTutorialBoard({u"HUND", u"KATZE", u"MAUS"}, "555 A5B5 B1C5"));
    EXPECT_FALSE(FitsTutorialBoard({u"PFERD", u"KATZE", u"MAUS"}, "555 A5B5 B1C5"));
    EXPECT_FALSE(FitsTutorialBoard({u"HUND", u"KATZEN", u"MAUS"}, "555 A5B5 B1C5"));
}

TEST(Sources, AMaskIsStoredBottomRowFirst) {
    // Two masks stand side by side, each 11 rows of 9 cells. The ten full rows give 90 ones, and
    // the top row, "..OOOOOOO", comes last as 001111111.
    const auto masks = MaskLines({"f", "A B\n..OOOOOOO OOOOOOOO.\n" + Repeated("OOOOOOOOO OOOOOOOOO\n", 10)});
    EXPECT_THAT(masks, testing::ElementsAre(std::string(90, '1') + "001111111", std::string(98, '1') + "0"));
}

TEST(Sources, ATranslationNeedsEveryKeyWithTheSamePlaceholders) {
    const Texts english({SourceFile("en", "Time = {0}:{1:D2}"), SourceFile("more", "Tip = One\\ntwo = three")});
    EXPECT_THAT(english.Document(), HasSubstr(R"("Tip": "One\ntwo = three")"));

    const auto fault = [&](const char* text) {
        return FaultOf([&] { Texts({SourceFile("de", text)}).CheckAgainst(english, "de"); });
    };
    // Placeholders may change their order but not their format. A missing key is reported at its
    // line in the English source, a wrong placeholder at its line in the translation.
    EXPECT_EQ(fault("Time = {1:D2} nach {0}\nTip = Eins"), "");
    EXPECT_THAT(fault("Time = {0}:{1:D2}"), HasSubstr("more:1: \"Tip\" is missing from de"));
    EXPECT_THAT(fault("Tip = Eins\nTime = {0}:{1}"), HasSubstr("de:2: \"Time\" must have the placeholders"));

    // A new text may wait for its translation, and shows in English meanwhile.
    Texts awaiting({SourceFile("de", "Time = {1:D2} nach {0}")});
    // The check also fills in the English text of a waiting key, so Document has to come after it.
    // Gone is no English key and is not returned.
    EXPECT_THAT(awaiting.CheckAgainst(english, "de", {"Tip", "Gone"}), testing::ElementsAre("Tip"));
    EXPECT_THAT(awaiting.Document(), HasSubstr(R"("Tip": "One\ntwo = three")"));
    EXPECT_THAT(FaultOf([&] { Texts({SourceFile("de", "Tip = Eins")}).CheckAgainst(english, "de", {"Tip"}); }),
                HasSubstr("\"Time\" is missing"));
}

TEST(Sources, ChapterNamesAreAllTranslatedAndStayUnique) {
    const std::vector<Chapter> chapters = {{"Morning", {{"Dawn", 4, "RISE"}}}};
    EXPECT_EQ(Rename(chapters, {"n", "Morning = Matin\nDawn = Aube"})[0].series[0].name, "Aube");
    EXPECT_THAT(FaultOf([&] { Rename(chapters, {"n", "Morning = Matin"}); }), HasSubstr("\"Dawn\" is missing"));
    // Chapters and series share one set of names, so Dawn may not take the new name of Morning.
    EXPECT_THAT(FaultOf([&] { Rename(chapters, {"n", "Morning = Aube\nDawn = Aube"}); }), HasSubstr("n:2"));
}

}  // namespace
}  // namespace lexmoor::pack
