/*
 * Supplies the blocked words of the language in play, parsing its packaged list at the first
 * request and answering from the cache after that. A missing list is cached as an empty one, so
 * the warning is not repeated while that entry stays.
 */
#include <map>

#include "board/layout/BlockedWords.h"
#include "data/DecryptLevelDataTool.h"
#include "data/LanguageService.h"
#include "engine/ResetEachRun.h"
#include "platform/Log.h"

namespace lexmoor {
namespace {

/// Read once for each language that is played.
std::map<LanguageType, BlockedWords> cache;
const ResetEachRun resetCache{cache};

}  // namespace

const BlockedWords& BlockedWords::OfLanguage() {
    const LanguageType language = LanguageService::CurrentLanguage();
    if (const auto known = cache.find(language); known != cache.end()) return known->second;
    const std::string text = DecryptLevelDataTool::UnzipFile(BlockedWordsPath(LanguageCode(language)));
    if (text.empty()) LogWarning("There is no list of the words that a board must not spell.");
    // Adding to a std::map moves no other entry, so references handed out earlier stay valid.
    return cache.emplace(language, BlockedWords(text)).first->second;
}

}  // namespace lexmoor
