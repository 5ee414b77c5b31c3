/*
 * Merges "key = text" files into one map of a language's interface texts, checks it against the
 * English map and writes it as JSON. Each entry keeps the place it was read from, so a fault found
 * after parsing can still point at its line. CheckAgainst also copies awaited English entries into
 * the map, so it must run before Document if they are to be written.
 */
#include "pack/menus/Texts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

#include "pack/core/Language.h"

namespace lexmoor::pack {
namespace {

std::string WithLineBreaks(std::string_view written) {
    std::string text(written);
    // The search resumes at the line break just put in, which cannot match again.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

/// Such as "{0}" and "{1:D2}". A translation may reorder or repeat them.
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (std::size_t open = 0; (open = text.find('{', open)) != text.npos; ++open) {
        const std::size_t close = text.find('}', open);
        // An unclosed brace takes the rest of the text, so "{0" does not pass for "{0}". The views
        // point into `text`, which must outlive the set.
        found.insert(text.substr(open, close == text.npos ? close : close - open + 1));
    }
    return found;
}

}  // namespace

Texts::Texts(std::vector<SourceFile> files) {
    for (SourceFile& file : files) {
        for (const auto& line : file.Lines()) {
            const auto halves = file.Cut(line, '=');
            if (!halves) continue;
            const Entry entry{WithLineBreaks(halves->rest), file.Locate(line.number, "")};
            // An entry that is already there stays as it is, so `first` is the earlier reading. A
            // new key is compared with its own copy and passes.
            const Entry& first = entries_.try_emplace(std::string(halves->head), entry).first->second;
            if (first.text != entry.text) {
                file.Refuse(line,
                            fmt::format("\"{}\" has another text at {}{}", halves->head, first.place, first.text));
            }
        }
        file.Finish();
    }
}

Texts Texts::Load(const Path& folder) {
    std::vector<SourceFile> files;
    for (const Path& file : toolkit::ListFiles(folder, ".txt")) files.push_back(SourceFile::Read(file));
    return Texts(std::move(files));
}

std::vector<std::string> Texts::CheckAgainst(const Texts& english, std::string_view languageCode,
                                             const std::set<std::string, std::less<>>& awaited) {
    std::vector<std::string> faults, stillEnglish;
    for (const auto& [key, model] : english.entries_) {
        const auto own = entries_.find(key);
        if (own == entries_.end() && awaited.contains(key)) {
            // The copy keeps the English place, since this language has no line for the key.
            entries_.emplace(key, model);
            stillEnglish.push_back(key);
        } else if (own == entries_.end()) {
            faults.push_back(fmt::format("{}\"{}\" is missing from {}/texts", model.place, key, languageCode));
        } else if (Placeholders(own->second.text) != Placeholders(model.text)) {
            faults.push_back(fmt::format("{}\"{}\" must have the placeholders of the English text: [{}]",
                                         own->second.place, key, fmt::join(Placeholders(model.text), " ")));
        }
    }
    // Faults are gathered over the whole map first, so one run names them all.
    if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "\n")));
    return stillEnglish;
}

std::string Texts::Document() const {
    auto document = nlohmann::json::object();
    for (const auto& [key, entry] : entries_) document[key] = entry.text;
    return document.dump(1);
}

std::string LocalizationConfig() {
    // The ordered type keeps the order of insertion, where a plain json object would sort the
    // codes.
    nlohmann::ordered_json folders;
    for (const Language& language : Languages()) folders[std::string(language.Code())] = language.Code();
    return folders.dump(1);
}

}  // namespace lexmoor::pack
