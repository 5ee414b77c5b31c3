#pragma once

#include <map>
#include <set>

#include "pack/core/SourceFile.h"

namespace lexmoor::pack {

/// A language's interface texts.
class Texts {
public:
    /// Merges files of "key = text" lines, where "\n" is a line break. A key may stand in two places only with the same
    /// text. Throws a ContentError.
    explicit Texts(std::vector<SourceFile> files);
    /// Every .txt file of the folder.
    static Texts Load(const Path& folder);

    /// Throws a ContentError unless every English key is here, with the same placeholders. A key that is `awaited` may
    /// be missing: it then takes the English text, and is answered.
    std::vector<std::string> CheckAgainst(const Texts& english, std::string_view languageCode,
                                          const std::set<std::string, std::less<>>& awaited = {});

    /// One flat JSON object of key and text.
    std::string Document() const;

private:
    struct Entry {
        std::string text;
        /// "file:line: ".
        std::string place;
    };

    std::map<std::string, Entry> entries_;
};

/// "LocalizationConfig": each language's folder, in the order of the language numbers.
std::string LocalizationConfig();

}  // namespace lexmoor::pack
