/*
 * Opens the game's popups by taps, back keys and a few direct calls, and checks what they show,
 * store and send out of the game. Dialogs is the shared fixture: its helpers read the popup stack,
 * the buttons and the journal of outside events. UpdateDialogs adds a local server that announces
 * an update, SupportMailJourney lets mail run a real program, and FreeCoins turns videos on.
 * Options must be set before the game is first used, and a popup needs kPopupSeconds to open or
 * close before its next tap counts.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <thread>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameSetting.h"
#include "data/WordDictionary.h"
#include "engine/ui/ScrollView.h"
#include "matching/MatchedWordHandler.h"
#include "platform/Platform.h"
#include "platform/standin/DesktopIntents.h"
#include "platform/standin/Launcher.h"
#include "play/tutorials/GuideViewController.h"
#include "screens/settings/LanguageDilogController.h"
#include "shell/GUIEventHandler.h"
#include "shell/hud/UIViewController.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"
#include "support/JourneyUpdate.h"
#include "support/JourneyWheel.h"
#include "support/TempFolder.h"

namespace lexmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kSettings = "UIViewController.OpenSettingPage";
// Long enough for a popup to finish opening or closing. A close tapped sooner is ignored, as the
// test of the links shows.
constexpr double kPopupSeconds = 0.7;

class Dialogs : public Journey {
public:
    void OpenSettings() {
        TapWhenReady(game(), kSettings);
        game().Wait(kPopupSeconds);
    }
    // The names run from the bottom popup to the top one.
    std::vector<std::string> Popups() { return game().TakeLook().popups; }
    /// The links and mails since the last call, by kind.
    std::vector<Journal::Outside> Outside(std::string_view kind) {
        std::vector<Journal::Outside> found;
        // TakeEvents empties the whole journal, so sounds, log lines and events of other kinds are
        // gone after this call. A test that needs two kinds from the same stretch must take the
        // events once and sort them itself.
        for (auto& thing : game().TakeEvents().outside) {
            if (thing.kind == kind) found.push_back(std::move(thing));
        }
        return found;
    }
    bool HasButton(std::string_view action) { return game().TakeLook().FindButton(action) != nullptr; }
    /// No text on show is cut, spills out or lacks a glyph.
    void ExpectAllFit() {
        for (const Look::Label& label : game().TakeLook().texts) EXPECT_TRUE(label.fits) << ToUtf8(label.text);
    }
};

TEST_F(Dialogs, TheSwitchesSilenceTheGameAndSurviveARestart) {
    ReachHome(game());
    OpenSettings();
    game().Tap("SettingView.ChangeSound");
    game().Tap("SettingView.ChangeSound");
    EXPECT_EQ(prefs().GetInt(GameSetting::SoundSettingKey), 1) << "two taps restore it";
    // Each switch starts on, so one tap apiece turns all three off.
    for (const char* handler :
         {"SettingView.ChangeSound", "SettingView.ChangeMusic", "SettingView.ChangeNotification"}) {
        game().Tap(handler);
    }
    game().Back();
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), IsEmpty());
    // Drops what the launch and the taps have left, so that only the events of the pause are
    // looked at.
    game().TakeEvents();
    game().Pause();
    EXPECT_THAT(Outside("reminder"), IsEmpty()) << "no reminder is scheduled while it is off";
    game().Resume();

    Restart();
    ReachHome(game());
    EXPECT_THAT(game().TakeEvents().sounds, IsEmpty()) << "no music";
    OpenSettings();
    // This tap does two things: it turns reminders back on, which the stored 1 below confirms, and
    // it would make a click if the sound switch had not survived the restart.
    game().Tap("SettingView.ChangeNotification");
    EXPECT_THAT(game().TakeEvents().sounds, IsEmpty()) << "no click";
    for (const char* key : {GameSetting::SoundSettingKey, GameSetting::MusicSettingKey}) {
        EXPECT_EQ(prefs().GetInt(key), 0) << key;
    }
    EXPECT_EQ(prefs().GetInt(GameSetting::NotificationSettingKey), 1);

    // The sound switch is still off, so the music stands alone in the list, without a click.
    game().Tap("SettingView.ChangeMusic");
    EXPECT_THAT(game().TakeEvents().sounds, ElementsAre("background_music")) << "it starts at once";
}

TEST_F(Dialogs, LinksShowOnlyWithAnAddressAndTheLanguageOnlyAtHome) {
    // Only the privacy address is set; the support button therefore has nothing to open and must
    // be missing.
    options.settings.privacyUrl = "https://example.org/privacy";
    OpenLevel(game(), Mode::Normal, 12);
    TapWhenReady(game(), kSettings);
    // Tapped without a wait, while the dialog is still opening.
    game().Tap("SettingViewController.CloseView");
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), ElementsAre("SettingViewController")) << "a close while it opens is ignored";
    EXPECT_FALSE(HasButton("SettingView.GetSupport")) << "there is no support address";
    EXPECT_FALSE(HasButton("SettingView.OpenLanguageDialog")) << "a level is in play";
    game().Tap("SettingView.PrivacyPolicy");
    const auto links = Outside("link");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].details.at("url"), "https://example.org/privacy");

    // The first back closes the dialog, the second leaves the level.
    game().Back();
    game().Wait(kPopupSeconds);
    game().Back();
    WaitForScene(game(), "Home");
    OpenSettings();
    EXPECT_TRUE(HasButton("SettingView.OpenLanguageDialog"));
    ExpectAllFit();
}

TEST_F(Dialogs, EachLanguageIsListedInItsOwnScriptAndTheBackKeyChoosesIt) {
    // The names stand in the order of the language numbers, since the index serves both as the
    // number and as the row in the list. Index 14, for example, is Norsk, whose code is "no".
    constexpr std::array<std::u16string_view, kLanguageCount> kOwnNames{
        u"English",   u"Deutsch", u"Français", u"Español", u"Italiano", u"Nederlands", u"Dansk",
        u"Português", u"Polski",  u"Svenska",  u"Čeština", u"Magyar",   u"日本語",     u"Suomi",
        u"Norsk",     u"Русский", u"ไทย",      u"हिन्दी",   u"العربية"};
    ReachHome(game());
    OpenSettings();
    game().Tap("SettingView.OpenLanguageDialog");
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), ElementsAre("LanguageDilogController")) << "the settings dialog has made way";

    LanguageDilogController& list = *LanguageDilogController::Instance();
    for (int language = 0; language < kLanguageCount; ++language) {
        // Scrolls the row to two rows below the top, as a look holds only what is on show.
        // Language 18 needs an offset of 16 rows, and language 0 one of minus 2.
        list.Grid->SetOffset((language - 2) * LanguageDilogController::kRowPitch);
        game().Wait(0.1);
        const Look look = game().TakeLook();
        const auto row = std::ranges::find(look.texts, Text(kOwnNames[language]), &Look::Label::text);
        ASSERT_NE(row, look.texts.end()) << language;
        EXPECT_TRUE(row->fits) << ToUtf8(row->text);
    }

    // Two choices in a row: the later one, 14, must win, and neither may take effect until the
    // back key closes the list.
    game().Tap("LanguageDilogController.SelectLanguage", 18);
    game().Tap("LanguageDilogController.SelectLanguage", 14);
    EXPECT_EQ(game().TakeLook().language, "en") << "nothing changes before it closes";
    game().Back();
    game().Wait(kPopupSeconds);
    const Look look = game().TakeLook();
    EXPECT_EQ(look.language, "no");
    EXPECT_THAT(look.popups, IsEmpty());

    OpenSettings();
    game().Tap("SettingView.OpenLanguageDialog");
    game().Wait(kPopupSeconds);
    // The list has not been scrolled since it was opened again, so finding row 14 proves that it
    // starts there.
    EXPECT_TRUE(game().TakeLook().FindButton("LanguageDilogController.SelectLanguage", 14))
        << "it opens where the language in use is";
}

TEST_F(Dialogs, TheMeaningsOfTheWordsFoundInALevel) {
    OpenLevel(game(), Mode::Connect, 6);
    EXPECT_FALSE(HasButton("PlayGameView.OpenDictionary")) << "no word has been found yet";

    const std::vector<Text> words = game().TakeLook().targets;
    ASSERT_GE(words.size(), 2u);
    // Two words are just enough to test paging: the first page has no previous button and the last
    // has no next one.
    for (size_t index = 0; index < 2; ++index) {
        FindOnWheel(game(), words[index]);
        game().Wait(1.5);
    }
    // A square of a found word explains that word.
    const Look board = game().TakeLook();
    // The look does not say which squares belong to found words, so the squares are tapped in turn
    // until one opens a popup. Any tap after that would land on the popup instead.
    for (const Look::Button& square : board.buttons) {
        if (square.action != "GameLetterGridCell.ShowWordExplanationAcrossThisGrid") continue;
        game().TapAt(square.bounds.Centre());
        if (!Popups().empty()) break;
    }
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), ElementsAre("SimpleDictionaryViewController"));
    const Look explained = game().TakeLook();
    // The square that answered may belong to either word, so either one will do.
    EXPECT_TRUE(explained.Shows(ToUpper(words[0])) || explained.Shows(ToUpper(words[1])));
    EXPECT_TRUE(explained.Shows(u"1.("));
    game().Back();
    game().Wait(kPopupSeconds);

    TapWhenReady(game(), "PlayGameView.OpenDictionary");
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), ElementsAre("DictionaryViewController"));
    // The line break after the word tells its heading on the page from the same letters elsewhere.
    EXPECT_TRUE(game().TakeLook().Shows(ToLower(words[0]) + u"\n")) << "its page opens first";
    ExpectAllFit();
    EXPECT_FALSE(HasButton("DictionaryViewController.previousWord"));

    game().Tap("DictionaryViewController.nextWord");
    game().Wait(kPopupSeconds);
    const Look second = game().TakeLook();
    EXPECT_TRUE(second.Shows(ToUpper(words[1])));
    EXPECT_FALSE(second.FindButton("DictionaryViewController.nextWord"));
    EXPECT_TRUE(second.FindButton("DictionaryViewController.previousWord"));
    game().Back();
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(game().TakeLook().scene, "GameConnect");

    // And once more on the level-complete screen, with every word.
    WinLevel(game(), FindOnWheel);
    // The level was won by drawing the words on the wheel, which is why FindOnWheel is handed to
    // WinLevel.
    TapWhenReady(game(), "UIViewController.OpenDictionary");
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), ElementsAre("DictionaryViewController"));
    EXPECT_TRUE(game().TakeLook().Shows(ToUpper(words[0])));
}

TEST_F(Dialogs, TheLevelCompleteScreenOffersMeaningsOnlyWhereThereAreSome) {
    OpenLevel(game(), Mode::Normal, 12);
    WinLevel(game());
    // Gives the screen time to bring up its buttons, so that a missing one is not just a late one.
    game().Wait(3);
    EXPECT_FALSE(HasButton("UIViewController.OpenDictionary"));
}

TEST_F(Dialogs, BonusWordsAndTheirMeaningsAndTheBackKeyThroughStackedPopups) {
    OpenLevel(game(), Mode::Normal, 12);
    // The points trace a word that is on the board but is not a target. An empty path means that
    // the level has none, and the test cannot go on.
    const std::vector<Vec2> bonus = FindBonusWord(game().TakeLook());
    ASSERT_FALSE(bonus.empty());
    game().Swipe(bonus);
    game().Wait(2);
    const std::vector<Text> found = game().TakeLook().bonus;
    ASSERT_EQ(found.size(), 1u);

    TapWhenReady(game(), "UIViewController.CheckBonusWord");
    game().Wait(kPopupSeconds);
    EXPECT_TRUE(game().TakeLook().Shows(found[0]));
    game().Tap("BonusDictionaryItem.checkDetail");
    game().Wait(kPopupSeconds);
    // The detail lies over the list, which stays open beneath it.
    EXPECT_THAT(Popups(), ElementsAre("BonusDictionaryViewController", "BonusDictionaryDetailViewController"));
    const Look detail = game().TakeLook();
    EXPECT_TRUE(detail.Shows(u"1.(")) << "a numbered meaning";
    ExpectAllFit();
    EXPECT_FALSE(detail.FindButton("BonusDictionaryItem.checkDetail")) << "only the top popup is touched";

    // The bonus button closes the top popup, as it would if the popups left it uncovered; the back key the next, and
    // then it leaves the level.
    UIViewController::Instance()->CheckBonusWord();
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), ElementsAre("BonusDictionaryViewController"));
    game().Back();
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(game().TakeLook().scene, "GamePlay");
    game().Back();
    WaitForScene(game(), "Home");
}

class UpdateDialogs : public Dialogs {
public:
    LoopbackServer server;

    // Waits for the scene and then for the popup, so a dialog shown at launch is fully open when
    // this returns. It opens nothing itself, which lets a test also prove that no dialog came.
    void Launch() {
        game().WaitUntil([](const Look& look) { return look.scene == "Home"; });
        game().Wait(kPopupSeconds);
    }
};

TEST_F(UpdateDialogs, AnOptionalUpdateShowsOnAsManyLaunchesAsConfigured) {
    // The 2 is the number of launches that may show the dialog. The first is closed with the back
    // key and the second by going to the store, and both count, so the third shows nothing.
    ServeUpdate(server, options, 2, "org.example.lexmoor2");
    options.settings.storeUrl = "https://store.example/details?id=";
    Launch();
    EXPECT_THAT(Popups(), ElementsAre("UpdateDialogController"));
    game().Back();
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), IsEmpty());

    Restart();
    Launch();
    game().Tap("UpdateDialogController.OnUpdateBtnClick");
    const auto links = Outside("link");
    ASSERT_EQ(links.size(), 1u);
    // The address is the configured store address with the served package name put straight after
    // it.
    EXPECT_EQ(links[0].details.at("url"), "https://store.example/details?id=org.example.lexmoor2");
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), IsEmpty());

    Restart();
    Launch();
    EXPECT_THAT(Popups(), IsEmpty()) << "shown twice already";
}

TEST_F(UpdateDialogs, AForcedUpdateCannotBeClosed) {
    // With a count of 100 the dialog has no close button and ignores the back key, while the count
    // of 2 in the test above leaves it closable.
    ServeUpdate(server, options, 100, "org.example.lexmoor2");
    options.settings.storeUrl = "https://store.example/details?id=";
    Launch();
    EXPECT_FALSE(HasButton("UpdateDialogController.CloseView"));
    ExpectAllFit();
    game().Back();
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), ElementsAre("UpdateDialogController"));
    EXPECT_FALSE(game().TakeLook().quit);

    game().Tap("UpdateDialogController.OnUpdateBtnClick");
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Outside("link"), testing::SizeIs(1));
    // Going to the store does not close it either, as the player may come back without the update.
    EXPECT_THAT(Popups(), ElementsAre("UpdateDialogController"));
    // The count goes up by launch and not by tap: one launch, a back key and a visit to the store
    // make 1.
    EXPECT_EQ(prefs().GetInt(GameConfig::VersionRemindCount), 1);

    // Stands in for a hundred launches. Once the limit is reached, even a forced update is no
    // longer shown.
    prefs().SetInt(GameConfig::VersionRemindCount, 100);
    Restart();
    Launch();
    EXPECT_THAT(Popups(), IsEmpty()) << "it has been shown a hundred times";
}

/// The PATH holds a stand-in mail program, which writes down its arguments, and the game's mail goes to it.
class SupportMailJourney : public Dialogs {
public:
    SupportMailJourney() {
        // The script writes its arguments beside itself, each ended by a zero byte. The mail body
        // has line breaks, so a line for each argument could not be split again.
        programs_.Write("xdg-email", "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.arguments\"\n");
        // The file must be executable, or the search through PATH would pass over it.
        chmod((programs_ / "xdg-email").c_str(), 0700);
        // The folder goes in front, so that its program is found before an installed one of the
        // same name. The old path stays behind it for the tools that the script needs.
        setenv("PATH", (programs_.Path() + ":" + path_).c_str(), true);
        options.settings.supportAddress = "help@example.org";
    }
    ~SupportMailJourney() override {
        // The environment belongs to the whole process, so without this later tests would search a
        // deleted folder.
        setenv("PATH", path_.c_str(), true);
        // intents_ dies with this fixture, so the platform must not keep pointing to it. The check
        // matters when SendToPrograms was never called: saved_ is then null and must not be put
        // back.
        if (platform().intents == &intents_) platform().intents = saved_;
    }

    // Call this once in a test. A second call would save intents_ itself as the one to restore.
    void SendToPrograms() { saved_ = std::exchange(platform().intents, &intents_); }
    std::vector<std::string> MailArguments() {
        // The program writes its file before it ends, so the file is complete once the launcher
        // has nothing left running. Reap is what lets the launcher notice the end.
        for (; !launcher_.IsIdle(); launcher_.Reap()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The zero byte after the last argument leaves an empty piece, which is skipped. An empty
        // argument would be skipped too and would move those after it.
        return Split(programs_.Read("xdg-email.arguments"), '\0', EmptyPieces::Skip);
    }

private:
    // Members are built in this order: the old PATH is read before the constructor changes it, and
    // the launcher exists before intents_ takes it.
    std::string path_ = getenv("PATH");
    TempFolder programs_;
    Launcher launcher_;
    DesktopIntents intents_{launcher_, nullptr};
    Intents* saved_ = nullptr;
};

TEST_F(SupportMailJourney, AMailToSupportCarriesTheFactsAndAScreenshot) {
    ReachHome(game());
    SendToPrograms();
    OpenSettings();
    game().Tap("SettingView.GetSupport");
    game().Wait(1.5);
    EXPECT_THAT(Popups(), IsEmpty());

    const std::vector<std::string> arguments = MailArguments();
    // The numbers below rely on this size: the subject is at 2, the body at 4, the attachment at 6
    // and the address last, at 7.
    ASSERT_EQ(arguments.size(), 8u);
    EXPECT_EQ(arguments[2], "Game Support (Lexmoor)");
    EXPECT_THAT(arguments[4], testing::AllOf(HasSubstr("\nResolution:540 * 960\n"), HasSubstr("\nLanguage:en\n"),
                                             HasSubstr("\nConnectLevel:1\n")));
    EXPECT_EQ(arguments[5], "--attach");
    EXPECT_EQ(arguments[7], "help@example.org");
    EXPECT_EQ(arguments[6], dataFolder() / "ScreenShot.png");
    EXPECT_THAT(dataFolder().Read("ScreenShot.png"), testing::StartsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_THAT(game().TakeEvents().log, Not(Contains(HasSubstr("Please don't delete")))) << "the body is not logged";
}

TEST_F(Dialogs, FiveStarsOpenTheStoreAndFewerAMail) {
    options.settings.supportAddress = "help@example.org";
    options.settings.storeUrl = "https://store.example/details?id=";
    OpenLevel(game(), Mode::Normal, 12);
    const auto open = [&] {
        // Raises the event directly, so that the dialog opens without a level being won first.
        GUIEventHandler::Instance()->onRateViewDisplay();
        game().Wait(kPopupSeconds);
    };
    open();
    ExpectAllFit();
    // Stars count from 0, so this is the second. Closing the dialog throws the choice away: the
    // next opening finds no star chosen.
    game().Tap("RateView.SetStarNumber", 1);
    game().Tap("RateView.CloseView");
    game().Wait(kPopupSeconds);
    EXPECT_FALSE(GameData::isRated());

    open();
    game().Tap("RateView.Submit");
    EXPECT_THAT(Popups(), ElementsAre("RateView")) << "no star is chosen: the stars shake";
    game().Tap("RateView.SetStarNumber", 3);
    // The last tap decides, and star 4 is the fifth, so this goes to the store.
    game().Tap("RateView.SetStarNumber", 4);
    game().Tap("RateView.Submit");
    game().Wait(kPopupSeconds);
    EXPECT_TRUE(GameData::isRated());
    EXPECT_THAT(Outside("link"), testing::SizeIs(1));
    EXPECT_THAT(Popups(), IsEmpty());

    open();
    // One star leads to a mail instead, even though the game already counts as rated.
    game().Tap("RateView.SetStarNumber", 0);
    game().Tap("RateView.Submit");
    game().Wait(1);
    const auto mails = Outside("mail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_THAT(mails[0].details.at("body"), testing::StartsWith("-_-\n"));
    EXPECT_THAT(mails[0].details.at("attachment"), HasSubstr("ScreenShot.png"));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Dialogs, FreeCoinsAreOfferedOnlyWithAVideoAndAVideoThatCannotStartClosesTheOffer) {
    OpenLevel(game(), Mode::Normal, 12);
    // Spending the whole balance leaves 0, so that any hint must be refused.
    GameData::SpendCoin(GameData::CoinBalance());
    game().Wait(3);
    TapWhenReady(game(), toolbar::kHint);
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), IsEmpty()) << "there is no video to offer";

    // With no video to offer, the game does not open this panel itself. It is opened by hand to
    // see what its button does when no video can start.
    GuideViewController::Instance()->ShowRewardVideoPanel();
    game().Wait(kPopupSeconds);
    game().Tap("RewardVideoFreeCoinView.ShowVideo");
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(game().TakeLook().coins, 0);
}

class FreeCoins : public Dialogs {
public:
    FreeCoins() { options.settings.ads = "placeholder"; }
};

TEST_F(FreeCoins, ARefusedHintOffersCoinsForAVideo) {
    OpenLevel(game(), Mode::Normal, 12);
    GameData::SpendCoin(GameData::CoinBalance());
    game().Wait(3);
    TapWhenReady(game(), toolbar::kHint);
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), ElementsAre("RewardVideoFreeCoinView"));
    EXPECT_TRUE(game().TakeLook().Shows(u"Get 25 coins free"));
    ExpectAllFit();

    game().Tap("RewardVideoFreeCoinView.ShowVideo");
    // Lets the video run to its end, since the coins come only after that. The panel takes a
    // little longer to go.
    game().Wait(6);
    EXPECT_EQ(game().TakeLook().coins, 25);
    game().Wait(1.5);
    EXPECT_THAT(Popups(), IsEmpty());

    // The same panel again, from the fan.
    GameData::SpendCoin(GameData::CoinBalance());
    game().Wait(3);
    TapWhenReady(game(), toolbar::kFan);
    game().Wait(kPopupSeconds);
    game().Tap("RewardVideoFreeCoinView.close");
    game().Wait(kPopupSeconds);
    EXPECT_THAT(Popups(), IsEmpty());
    // Closing the panel without a video pays nothing.
    EXPECT_EQ(game().TakeLook().coins, 0);
}

TEST_F(FreeCoins, TheIconPaysForAVideo) {
    OpenLevel(game(), Mode::Normal, 12);
    game().Wait(3);
    const int before = game().TakeLook().coins;
    TapWhenReady(game(), "RewardEntrance.OnRewardBtnClick");
    // A hidden icon cannot be tapped a second time while the video runs.
    EXPECT_FALSE(HasButton("RewardEntrance.OnRewardBtnClick")) << "it hides at once";
    game().Wait(6);
    EXPECT_EQ(game().TakeLook().coins, before + 25);
    EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace
}  // namespace lexmoor
