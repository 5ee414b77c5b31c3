#include <gtest/gtest.h>

#include <sstream>

#include "board/layout/BlockedWords.h"
#include "board/layout/LetterLayout.h"
#include "data/LanguageService.h"
#include "data/LanguageType.h"
#include "drive/Session.h"
#include "proof/Scale.h"
#include "support/JourneyModes.h"
#include "support/TempFolder.h"

// Wins shipped levels of every mode that can be played with swipes on the real screens, as a player who goes through
// them in order, and names each level that cannot be won, logs an error, shows a label that does not fit or lays out a
// board that spells a blocked word. `make test`
// plays the first few of each mode; `make sweep` all of them, split over processes by LEXMOOR_SHARD of LEXMOOR_SHARDS.

namespace lexmoor {
namespace {

/// A word that no board of that level has room for; the level goes on without it.
constexpr double kSettleSeconds = 1;

/// The languages of LEXMOOR_SWEEP_LANGUAGES (codes with spaces between, or "all"), English by default.
std::vector<std::string> SweptLanguages() {
    const char* chosen = std::getenv("LEXMOOR_SWEEP_LANGUAGES");
    const std::string codes = chosen && *chosen ? chosen : "en";
    if (codes == "all") return {kLanguageCodes.begin(), kLanguageCodes.end()};
    std::vector<std::string> languages;
    std::istringstream words(codes);
    for (std::string code; words >> code;) languages.push_back(code);
    return languages;
}

class Sweep : public testing::TestWithParam<std::tuple<std::string, Mode>> {
protected:
    Sweep() : session_(folder_.Path()) {
        session_.options.seed = ProofSeed();
        const std::optional<LanguageType> language = LanguageWithCode(language_);
        if (!language) throw std::invalid_argument("no language has the code " + language_);
        session_.options.prefs[LanguageService::LANGUAGE] = static_cast<int>(*language);
    }

    Driver& Start() {
        Driver& game = session_.Restart();
        ReachHome(game);
        return game;
    }

    /// What is wrong on the screen now.
    static std::vector<std::string> MisfitLabels(const Look& look) {
        std::vector<std::string> misfits;
        for (const Look::Label& text : look.texts) {
            if (!text.fits) misfits.push_back(Format("\"{0}\" does not fit on {1}", text.text, look.scene));
        }
        return misfits;
    }

    /// The blocked word that the level's board spells, in a mode that has a board of letters.
    static std::optional<Text> SpeltOnBoard(Mode mode) {
        if (mode == Mode::Connect || mode == Mode::Cross || mode == Mode::Link) return std::nullopt;
        return BlockedWords::OfLanguage().SpelledOn(LetterLayout::BackWays, LetterLayout::Size());
    }

    /// Plays one level, and tells what went wrong.
    std::vector<std::string> Win(Driver& game, const PlayableMode& mode, int level) {
        std::vector<std::string> trouble;
        const size_t errorsBefore = session_.LoggedErrors().size();
        try {
            mode.open(game, level);
            trouble = MisfitLabels(game.TakeLook());
            if (const std::optional<Text> spelt = SpeltOnBoard(mode.mode)) {
                trouble.push_back(Format("its board spells {0}", *spelt));
            }
            WinLevel(game, mode.find);
            // The way on shows once the screen has come in.
            game.WaitUntil(PlainContinueButton);
            game.Wait(kSettleSeconds);
            for (std::string& misfit : MisfitLabels(game.TakeLook())) trouble.push_back(std::move(misfit));
            mode.leave(game);
        } catch (const std::exception& error) {
            trouble.push_back(Format("cannot be won: {0}", error.what()));
        }
        const std::vector<std::string>& errors = session_.LoggedErrors();
        for (size_t error = errorsBefore; error < errors.size(); ++error) {
            if (!IsWordLeftOut(errors[error])) {
                trouble.push_back("logs " + errors[error]);
            } else {
                ++wordsLeftOut_;
            }
        }
        return trouble;
    }

    std::string language_ = std::get<0>(GetParam());
    int wordsLeftOut_ = 0;
    TempFolder folder_;
    Session session_;
};

TEST_P(Sweep, WinsEveryShippedLevel) {
    const PlayableMode& mode = PlayableModeOf(std::get<1>(GetParam()));
    const int shards = ProofScale("LEXMOOR_SHARDS", 1);
    const int shard = ProofScale("LEXMOOR_SHARD", 0);
    const int most = ProofScale("LEXMOOR_SWEEP_LEVELS", 3);

    if (!IsOffered(mode, *LanguageWithCode(language_)))
        GTEST_SKIP() << ModeName(mode.mode) << " is offered to no player of " << language_;
    Driver* game = &Start();
    const std::vector<int> shipped = mode.levels();
    // A language whose content is still to come has none, and the packer has said so.
    if (shipped.empty()) GTEST_SKIP() << language_ << " has no " << ModeName(mode.mode) << " levels";
    const size_t count = most > 0 ? std::min<size_t>(most, shipped.size()) : shipped.size();
    const size_t begin = count * shard / shards;
    const size_t end = count * (shard + 1) / shards;

    int failed = 0;
    for (size_t index = begin; index < end; ++index) {
        const int level = shipped[index];
        const std::vector<std::string> trouble = Win(*game, mode, level);
        for (const std::string& what : trouble) {
            ADD_FAILURE() << Format("seed {0}, {1} {2} level {3}: {4}", ProofSeed(), language_, ModeName(mode.mode),
                                    level, what);
        }
        // A level that went wrong may leave the game anywhere; the next starts from a fresh start.
        if (!trouble.empty()) {
            ++failed;
            game = &Start();
        }
    }
    std::cout << Format(
        "{0} {1}: levels {2} to {3} of {4} played, {5} with trouble, {6} words left out by the boards\n", language_,
        ModeName(mode.mode), begin + 1, end, shipped.size(), failed, wordsLeftOut_);
}

std::vector<Mode> PlayedModes() {
    std::vector<Mode> modes;
    for (const PlayableMode& mode : PlayableModes()) modes.push_back(mode.mode);
    return modes;
}

INSTANTIATE_TEST_SUITE_P(Proof, Sweep,
                         testing::Combine(testing::ValuesIn(SweptLanguages()), testing::ValuesIn(PlayedModes())),
                         [](const auto& param) {
                             return std::get<0>(param.param) + "_" + std::string(ModeName(std::get<1>(param.param)));
                         });

}  // namespace
}  // namespace lexmoor
