#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Files.h"

namespace lexmoor::pack {

/// Says whether a UTF-8 word is spelt correctly. It knows inflections that a list of stems lacks. One thread at a time.
using Speller = std::function<bool(const std::string&)>;

/// `dictionary` is the path of the .aff and .dic files without the extension.
Speller OpenHunspell(const toolkit::Path& dictionary);
/// The stems that a speller builds a UTF-8 word from, in UTF-8: the word itself among them where it is a stem too, none
/// where the speller does not know it. One thread at a time.
using Stemmer = std::function<std::vector<std::string>(const std::string&)>;
Stemmer OpenHunspellStemmer(const toolkit::Path& dictionary);

/// The Finnish speller, with its data in `folder`. Throws std::runtime_error when that is missing.
Speller OpenVoikko(const toolkit::Path& folder);

}  // namespace lexmoor::pack
