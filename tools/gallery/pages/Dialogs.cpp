/*
 * Registers pages of the game's dialogs. A script brings the game home or into a level, puts in
 * place what the dialog is to show, opens it and calls Settle to wait and save the picture. The
 * scripts take nothing but their Shoot, so kAdded can pair the same one with a theme, a language
 * or a screen size. These are options, which must be set before the script first calls game().
 */
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameSetting.h"
#include "data/LanguageService.h"
#include "data/WordDictionary.h"
#include "gallery/Gallery.h"
#include "matching/MatchedWordHandler.h"
#include "screens/dictionary/SimpleDictionaryViewController.h"
#include "shell/GUIEventHandler.h"
#include "shell/hud/UIViewController.h"
#include "support/JourneyPlay.h"
#include "support/JourneyUpdate.h"

namespace lexmoor {
namespace {

// Seconds that a dialog gets to open before its picture is taken or it is tapped.
constexpr double kOpenSeconds = 1;

UIViewController& Hud() { return *UIViewController::Instance(); }

// Call this before the game starts, or the settings come too late for it.
void WithLinks(Shoot& shoot) {
    shoot.options.settings.supportAddress = "help@example.org";
    shoot.options.settings.privacyUrl = "https://example.org/privacy";
    shoot.options.settings.storeUrl = "https://store.example/details?id=";
}

void Settle(Shoot& shoot, const std::string& detail = {}) {
    shoot.game().Wait(kOpenSeconds);
    shoot.Shot(detail);
}

void SettingsAtHome(Shoot& shoot) {
    WithLinks(shoot);
    ReachHome(shoot.game());
    TapWhenReady(shoot.game(), "UIViewController.OpenSettingPage");
    Settle(shoot);
}

void SettingsInLevel(Shoot& shoot) {
    WithLinks(shoot);
    OpenLevel(shoot.game(), Mode::Normal, 12);
    // Switched off before the dialog opens, so that this page shows the music setting in its other
    // state.
    GameSetting::SetMusicOn(false);
    TapWhenReady(shoot.game(), "UIViewController.OpenSettingPage");
    Settle(shoot);
}

void Languages(Shoot& shoot) {
    ReachHome(shoot.game());
    Hud().ShowLanguageDialog();
    Settle(shoot, "top");
    // Moves on to a later part of the list, and the pause lets it come to rest before entry 17 is
    // tapped there.
    shoot.game().Wheel({270, 600}, -14);
    shoot.game().Wait(0.5);
    shoot.game().Tap("LanguageDilogController.SelectLanguage", 17);
    Settle(shoot, "scripts");
}

void Rating(Shoot& shoot) {
    OpenLevel(shoot.game(), Mode::Normal, 12);
    Hud().DisplayRateView();
    // The view has to be open before a star can be tapped; Settle then waits once more for the
    // outcome.
    shoot.game().Wait(kOpenSeconds);
    shoot.game().Tap("RateView.SetStarNumber", 3);
    Settle(shoot);
}

void FreeCoins(Shoot& shoot) {
    shoot.options.settings.ads = "placeholder";
    OpenLevel(shoot.game(), Mode::Normal, 12);
    // Spends the whole balance, so that the hint can't be paid for and its button leads to the
    // offer of free coins.
    GameData::SpendCoin(GameData::CoinBalance());
    shoot.game().Wait(3);
    TapWhenReady(shoot.game(), toolbar::kHint);
    Settle(shoot);
}

void Meanings(Shoot& shoot) {
    OpenLevel(shoot.game(), Mode::Connect, 8);
    // Put in directly in place of words found in play, so the level needn't contain them.
    MatchedWordHandler::matchedLevelWord = {u"RIVER", u"STONE", u"MAPLE"};
    Hud().OpenMainDictionary();
    Settle(shoot);
}

void AnswerMeanings(Shoot& shoot) {
    OpenLevel(shoot.game(), Mode::Cross, 8);
    // This dictionary takes its words from a list of its own, not from matchedLevelWord.
    SimpleDictionaryViewController::lookupWords = {u"RIVER", u"STONE"};
    Hud().OpenSimpleDictionary();
    Settle(shoot);
}

/// Words with a more used sense than the one that their themes mean: CAKE opens on baking, BEAR on the animal.
void MeantSenses(Shoot& shoot) {
    OpenLevel(shoot.game(), Mode::Normal, 8);
    MatchedWordHandler::matchedLevelWord = {u"CAKE", u"BEAR"};
    Hud().OpenMainDictionary();
    Settle(shoot, "cake");
    shoot.game().Tap("DictionaryViewController.nextWord");
    Settle(shoot, "bear");
}

void BonusWords(Shoot& shoot) {
    OpenLevel(shoot.game(), Mode::Normal, 12);
    // Filled in without play, so that the list has entries and the first of the two pictures isn't
    // empty.
    WordDictionary::Instance()->playerDiscoveredBonusWord = {u"TEA", u"NOTE", u"STONE"};
    TapWhenReady(shoot.game(), "UIViewController.CheckBonusWord");
    Settle(shoot, "list");
    // The list is still open after its picture, and the meaning is opened from it.
    shoot.game().Tap("BonusDictionaryItem.checkDetail");
    Settle(shoot, "meaning");
}

void Update(Shoot& shoot, int remindTimes) {
    // The server must be set up before the first call of game(), because ServeUpdate works on the
    // options that the game starts with. As a local it lives until the picture is saved.
    LoopbackServer server;
    ServeUpdate(server, shoot.options, remindTimes, "org.example.lexmoor2");
    shoot.game().WaitUntil([](const Look& look) { return look.scene == "Home"; });
    Settle(shoot);
}

// Three sets of pages are added: all the dialogs in both themes, which makes 22, then a few in the
// other languages, and a few on other screen shapes.
const bool kAdded = [] {
    const std::pair<const char*, Page::Script> dialogs[] = {
        {"settings-home", SettingsAtHome},
        {"settings-level", SettingsInLevel},
        {"languages", Languages},
        {"rate", Rating},
        {"free-coins", FreeCoins},
        {"meanings", Meanings},
        {"answer-meanings", AnswerMeanings},
        {"meant-senses", MeantSenses},
        {"bonus-words", BonusWords},
        {"update", [](Shoot& shoot) { Update(shoot, 3); }},
        {"update-forced", [](Shoot& shoot) { Update(shoot, 100); }}};
    for (const int theme : {0, 1}) {
        for (const auto& [name, script] : dialogs) {
            // The script is copied into the page, since the array that holds it is gone by the
            // time the page is shot.
            Page(Format("dialogs/{0}-theme{1}", name, theme), [theme, script = script](Shoot& shoot) {
                shoot.options.prefs[GameData::ThemeKey] = theme;
                script(shoot);
            });
        }
    }
    // Every other language, since labels run longer in some and scripts stand taller or run right to left in others.
    for (int number = 1; number < kLanguageCount; ++number) {
        // Number 0, English, is left out, as its dialogs are among the pages above.
        const auto language = static_cast<LanguageType>(number);
        for (const auto& [name, script] : {std::pair{"settings", &SettingsAtHome}, std::pair{"free-coins", &FreeCoins},
                                           std::pair{"rate", &Rating}}) {
            Page(Format("dialogs/{0}-{1}", name, LanguageCode(language)), [language, script = script](Shoot& shoot) {
                // Only the language is set here, so the theme stays the one that the game starts
                // with.
                shoot.options.prefs[LanguageService::LANGUAGE] = static_cast<int>(language);
                script(shoot);
            });
        }
    }
    // The dialogs keep their size on other screens' shapes.
    for (const auto& [shape, size] : {std::pair{"tall", Vec2{540, 1170}}, std::pair{"wide", Vec2{768, 1024}}}) {
        for (const auto& [name, script] :
             {std::pair{"settings-home", &SettingsAtHome}, std::pair{"bonus-words", &BonusWords}}) {
            // Two dialogs on two shapes give four pages, such as dialogs/bonus-words-tall.
            Page(Format("dialogs/{0}-{1}", name, shape), [size, script = script](Shoot& shoot) {
                shoot.options.size = size;
                script(shoot);
            });
        }
    }
    return true;
}();

}  // namespace
}  // namespace lexmoor
