/*
 * Checks how the language is chosen and stored, and how texts, labels and bonus words follow it,
 * along with word meanings and a few text tools. LanguageService reads the texts of the current
 * language's folder and raises an event on a change. The dictionary tests call Start, as they need
 * the managers, and the others run on the bare fixture.
 */
#include <gmock/gmock.h>

#include "data/DataTest.h"
#include "data/LanguageService.h"
#include "data/LanguageText.h"
#include "data/Tools.h"
#include "data/WordDictionary.h"
#include "engine/ui/Label.h"
#include "services/TestMode.h"

namespace lexmoor {
namespace {

using Language = DataTest;
using enum LanguageType;

TEST_F(Language, StartsAsStoredOrAsTheSystemSuggests) {
    // The stored number is the enum's value, 15 for Russian, so the order of the enum is part of
    // the saved data; 19 and -1 give English. Saved coins without a language also give English,
    // whatever the system says. So do Japanese and Thai systems, though the enum has both
    // languages.
    const struct {
        const char* system;
        const char* storedKey;
        int storedValue;
        LanguageType expected;
    } cases[] = {
        {"de", "", 0, DE},
        {"sv", "", 0, SE},
        {"nb", "", 0, NO},
        {"hi", "", 0, HI},
        {"ja", "", 0, EN},
        {"th", "", 0, EN},
        {"de", "player_own_coins", 5, EN},
        {"de", "language", 15, RU},
        {"de", "language", 19, EN},
        {"de", "language", -1, EN},
    };
    for (const auto& [system, storedKey, storedValue, expected] : cases) {
        Restart();
        // The language found in one case is stored, and would otherwise decide the next.
        prefs().DeleteAll();
        prefs().SetInt(storedKey, storedValue);
        services.device.systemLanguage = system;
        EXPECT_EQ(LanguageService::CurrentLanguage(), expected) << system << " " << storedKey;
        EXPECT_EQ(prefs().GetInt("language", -1), static_cast<int>(expected));
    }
}

TEST_F(Language, TextsComeFromEveryFileOfItsFolder) {
    // Folders go to the languages in the order written and not by key: English takes one and
    // German two.
    resources.SetText("LocalizationConfig", R"({"z":"one","a":"two"})");
    resources.SetText("Localization/one/a", R"({"play":"Play","level":"Level {0}","bye":"Bye"})");
    // The second play is reported as a duplicate, and the text from the first file stays.
    resources.SetText("Localization/one/b", R"({"play":"Again","more":"More"})");
    resources.SetText("Localization/two/a", R"({"play":"Übe"})");
    EXPECT_EQ(LanguageService::GetStringByKey("level", u"", 7), u"Level 7");
    EXPECT_EQ(LanguageService::GetStringByKey("more", u""), u"More");
    // A fallback text has its places filled in as well.
    EXPECT_EQ(LanguageService::GetStringByKey("none", u"No {0}", 7), u"No 7");
    EXPECT_TRUE(log.Has("Localization Key Not Found one : none "));
    EXPECT_TRUE(log.Has("Duplicate string : b : play"));

    const auto labelFor = [&](const char* key, bool upper) -> Label& {
        Node& node = scene().AddChild(key);
        // LanguageText is added before its Label, so it cannot find the label at once; the frame
        // stepped below lets it set the text.
        node.Add<LanguageText>(key, upper);
        return node.Add<Label>();
    };
    const Label &play = labelFor("play", true), &bye = labelFor("bye", false);
    int changes = 0;
    LanguageService::ChangeLanguageEvent.Add(&scene(), [&] { ++changes; });
    Step();
    EXPECT_EQ(play.GetText(), u"PLAY");

    // The second DE changes nothing and French is turned down, so one event is heard and German
    // stays in force.
    for (const LanguageType language : {DE, DE, FR}) LanguageService::SetCurrentLanguage(language);
    EXPECT_EQ(changes, 1) << "French has no folder here";
    EXPECT_EQ(play.GetText(), u"ÜBE");
    // The German folder has no bye, and the label goes on showing the English text.
    EXPECT_EQ(bye.GetText(), u"Bye");
}

TEST_F(Language, BonusWordsFollowIt) {
    Start();
    WordDictionary& dictionary = *WordDictionary::Instance();
    EXPECT_TRUE(dictionary.Match(u"dog"));
    EXPECT_FALSE(dictionary.Match(u"cat"));

    // Three switches come before a single frame, and the last one has to win. Matching bär against
    // BÄR shows that case is ignored beyond ASCII too.
    for (const LanguageType language : {DE, EN, DE}) LanguageService::SetCurrentLanguage(language);
    Step();
    EXPECT_TRUE(dictionary.Match(u"bär"));
    EXPECT_FALSE(dictionary.Match(u"dog"));
}

TEST_F(Language, FoundBonusWordsLastUntilTheNextLevel) {
    resources.SetArchive("Data/word_meanings", R"({"meaningItems":[{"Word":"dog"}]})");
    Start();
    int reveals = 0;
    bus().onBonusWordReveal.Clear();  // Its listeners need the HUD.
    bus().onBonusWordReveal.Add(&scene(), [&] { ++reveals; });
    for (const TextView word : {u"CAT", u"DOG"}) WordDictionary::Instance()->AddWord(word);
    EXPECT_EQ(reveals, 2);

    StartAgain();
    // Fetched anew, since the restart has built new managers.
    WordDictionary& dictionary = *WordDictionary::Instance();
    Node& screen = scene().AddChild("Screen");
    screen.Add<AccessWordDictionary>();
    EXPECT_THAT(dictionary.playerDiscoveredBonusWord, testing::ElementsAre(u"CAT", u"DOG"));
    EXPECT_FALSE(dictionary.isNewMatchWord(u"DOG"));
    EXPECT_TRUE(dictionary.AllWordDictionary().Contains(u"dog"));

    bus().onBeforeGotoNextLevel();
    screen.Reactivate();
    EXPECT_TRUE(dictionary.playerDiscoveredBonusWord.empty());
}

TEST_F(Language, MeaningsAreReadAgainWhenATestGroupSwitchChanges) {
    resources.SetArchive("Data/word_meanings", R"({"meaningItems":[{"Word":"dog"}]})");
    Start();
    WordDictionary& dictionary = *WordDictionary::Instance();
    ASSERT_TRUE(dictionary.AllWordDictionary().Contains(u"dog"));

    // The archive changes after it was first read, so cat is found only if the switch makes the
    // dictionary read it again.
    resources.SetArchive("Data/word_meanings", R"({"meaningItems":[{"Word":"cat"}]})");
    TestMode::OnModeUserTypeChange();
    EXPECT_TRUE(dictionary.AllWordDictionary().Contains(u"cat"));
    EXPECT_FALSE(dictionary.AllWordDictionary().Contains(u"dog"));
}

TEST_F(Language, TextTools) {
    // An alpha of 0.5 is 127.5 of 255 and rounds up to 128, which is 80 in hex.
    EXPECT_EQ(Tools::RGBToHex({1, 0, 0, 0.5f}), "FF000080");
    // Digits and spaces do not count against upper case, but a single small letter does.
    EXPECT_TRUE(Tools::IsUpperStr(u"Ä1 B"));
    EXPECT_FALSE(Tools::IsUpperStr(u"AäB"));
    EXPECT_EQ(Tools::ArabicColorText(u"*a% b"), u"*a% b");
    LanguageService::SetCurrentLanguage(AR);
    // In Arabic the marks * and % become a colour tag around the text between them; in English,
    // above, they stay as they are.
    EXPECT_EQ(Tools::ArabicColorText(u"*a% b"), u"<color=\"#ea20bc\">a</color> b");
}

}  // namespace
}  // namespace lexmoor
