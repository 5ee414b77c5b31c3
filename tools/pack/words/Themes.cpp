/*
 * Parses the lists of themed words and, for a language that plays with another's words, puts its
 * own titles on them. LoadThemes first reads the themes of the language that is played, checked by
 * the given rules, and then has Retitle swap the titles if the two languages differ. The title is
 * the key that joins the two files, which is why ReadThemes refuses a title that is taken.
 */
#include "pack/words/Themes.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace lexmoor::pack {
namespace {

constexpr std::size_t kFewestThemeWords = 24;

Words ReadWords(std::string_view text, const WordRules& rules, SourceFile& file, const SourceFile::Line& line) {
    Words words;
    // Holds unfit words too, so repeats and the minimum are judged by what is written; the list
    // returned can be shorter than the minimum.
    WordSet seen;
    for (const std::string_view written : Fields(text)) {
        const Word word = ToText(written);
        if (!seen.insert(word).second) file.Refuse(line, fmt::format("\"{}\" is in this theme twice", written));
        if (rules.Check(word, file, line) && !rules.unfit.Holds(word)) words.push_back(word);
    }
    if (seen.size() < kFewestThemeWords) {
        file.Refuse(line, fmt::format("a theme needs {} words, and this has {}", kFewestThemeWords, seen.size()));
    }
    return words;
}

}  // namespace

std::vector<Theme> ReadThemes(SourceFile file, const WordRules& rules) {
    std::vector<Theme> themes;
    std::set<std::string_view> titles;
    for (const auto& line : file.Lines()) {
        const auto halves = file.Cut(line, ':');
        if (!halves) continue;
        const bool plain = halves->head.starts_with('*');
        // The flag counts as 0 or 1 here: "*Birds" loses its star and "Birds" loses nothing.
        const std::string_view title = Trim(halves->head.substr(plain));
        CheckCaption(title, kLongestTitle, file, line);
        if (!titles.insert(title).second) file.Refuse(line, fmt::format("the title \"{}\" is taken", title));
        themes.push_back({std::string(title), ReadWords(halves->rest, rules, file, line), plain, line.number});
    }
    file.Finish();
    return themes;
}

std::vector<Theme> Retitle(std::vector<Theme> themes, SourceFile titles) {
    std::map<std::string_view, std::string_view> own;
    for (const auto& line : titles.Lines()) {
        const auto halves = titles.Cut(line, '=');
        if (!halves) continue;
        CheckCaption(halves->rest, kLongestTitle, titles, line);
        // The star is dropped as in ReadThemes, or the key would match no theme. If a title comes
        // twice, the later line wins.
        own[Trim(halves->head.substr(halves->head.starts_with('*')))] = halves->rest;
    }
    titles.Finish();

    // Must run before the renaming, whose at() would throw for a theme without a title of its own.
    // The remaining themes keep their order.
    std::erase_if(themes, [&](const Theme& theme) { return !own.contains(theme.title); });
    for (Theme& theme : themes) theme.title = own.at(theme.title);
    return themes;
}

std::vector<Theme> LoadThemes(const Folders& folders, const Language& language, const WordRules& rules) {
    auto themes = ReadThemes(SourceFile::Read(folders.Of(language.Played(), "themes.txt")), rules);
    if (&language.Played() == &language) return themes;
    return Retitle(std::move(themes), SourceFile::Read(folders.Of(language, "titles.txt")));
}

}  // namespace lexmoor::pack
