/*
 * Pairs a packaged file with a check that reads its text and throws a ContentError when the result
 * does not meet the expectation. The public functions choose a path, a phrase for the message and
 * a predicate, and Checked builds the Product from them. Nothing is checked here: the returned
 * Product carries the check, to be called later with the text.
 */
#include "pack/Products.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/layout/BlockedWords.h"
#include "data/formats/ChapterFormat.h"
#include "data/formats/ConfigFormat.h"
#include "data/formats/LevelFormats.h"
#include "data/formats/MeaningsFormat.h"
#include "data/formats/TextsFormat.h"
#include "pack/core/SourceFile.h"

namespace lexmoor::pack {
namespace {

constexpr std::size_t kFewestMasks = 60;

// Captures by copy, because the returned lambda outlives this call and its arguments.
// `expectation` ends up inside the error sentence, so word it as the thing that was not found.
template <class Check>
Product Checked(const std::string& file, const std::string& expectation, Check check) {
    return {file, [=](const std::string& text) {
                if (!check(text)) throw ContentError(fmt::format("the game does not find {} in {}", expectation, file));
            }};
}

}  // namespace

Product LevelsProduct(Mode mode, const Language& language) {
    // The count must match exactly: one level too many fails like one too few. Where it is 0, as
    // for Connect in Hindi, only a text without levels passes.
    const int count = language.Levels(mode);
    return Checked(LevelsPath(mode, language.type) + ".zip", fmt::format("{} levels", count),
                   [=](const std::string& text) { return std::ssize(ParseLevels(mode, text)) == count; });
}

Product ChaptersProduct(std::string_view variant, const Language& language) {
    // Copies the type alone, so the check does not depend on the `language` reference after this
    // function returns.
    const auto fitsEveryMode = [type = language.type](const std::string& text) {
        return std::ranges::all_of(kAllModes, [&](Mode mode) {
            const auto chapters = ParseChapters(text, MaxLevelOf(mode, type));
            // The emptiness test must come first, since back() needs an element. The limit is
            // MaxLevelOf and not Language::Levels, so chapters must reach it even where Levels
            // gives 0.
            return !chapters.empty() && chapters.back()->lastLevelAtChapter == MaxLevelOf(mode, type);
        });
    };
    return Checked(fmt::format("Data/Chapter/chapters_{}.zip", variant), "chapters for every level", fitsEveryMode);
}

Product BonusProduct(const Language& language) {
    return Checked(fmt::format("Data/Bonus/{}_dict.zip", language.Code()), "any words",
                   [](const std::string& text) { return !SplitLines(text).empty(); });
}

Product BlockedProduct(const Language& language) {
    return Checked(BlockedWordsPath(language.Code()) + ".zip", "any blocked words",
                   [](const std::string& text) { return !BlockedWords(text).empty(); });
}

Product TextsProduct(const Language& language) {
    return Checked(fmt::format("Localization/{}/texts.json", language.Code()), "a table of texts",
                   [](const std::string& text) { return ParseTexts(text).has_value(); });
}

Product LanguageListProduct() {
    return Checked("LocalizationConfig.json", "every language", [](const std::string& text) {
        // Text that does not parse counts as a table with no entries.
        return ParseTexts(text).value_or(TextEntries()).size() == kLanguageCount;
    });
}

Product ConfigProduct() {
    return Checked("Data/lm_config.json", "a configuration with gifts and brilliance points",
                   [](const std::string& text) {
                       const auto config = ParseConfig(text);
                       return config && !config->daily_reward.empty() && !config->brilliance_number.empty();
                   });
}

Product MeaningsProduct() {
    return Checked("Data/word_meanings.zip", "any meanings", [](const std::string& text) {
        const auto meanings = ParseMeanings(text);
        return meanings && !meanings->empty();
    });
}

Product MasksProduct() {
    // A minimum, not an exact count: 60 or 61 lines pass, 59 fail.
    return Checked("Data/DCELayout.zip", fmt::format("{} masks", kFewestMasks),
                   [](const std::string& text) { return SplitLines(text).size() >= kFewestMasks; });
}

}  // namespace lexmoor::pack
