#include "pack/words/Speller.h"

#include <hunspell.hxx>
#include <libvoikko/voikko.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace lexmoor::pack {
namespace {

/// Hunspell's instances share a table of letters, which they set up and free without a lock.
std::mutex hunspellTable;

void CloseHunspell(Hunspell* hunspell) {
    const std::scoped_lock lock(hunspellTable);
    delete hunspell;
}

}  // namespace

Speller OpenHunspell(const toolkit::Path& dictionary) {
    const std::string base = dictionary.string();
    const std::scoped_lock lock(hunspellTable);
    const std::shared_ptr<Hunspell> hunspell(new Hunspell((base + ".aff").c_str(), (base + ".dic").c_str()),
                                             CloseHunspell);
    return [hunspell](const std::string& word) { return hunspell->spell(word); };
}

Speller OpenVoikko(const toolkit::Path& folder) {
    const char* error = nullptr;
    VoikkoHandle* handle = voikkoInit(&error, "fi", folder.c_str());
    if (!handle) throw std::runtime_error(folder.string() + ": " + error);
    const std::shared_ptr<VoikkoHandle> voikko(handle, voikkoTerminate);
    return [voikko](const std::string& word) { return voikkoSpellCstr(voikko.get(), word.c_str()) == VOIKKO_SPELL_OK; };
}

}  // namespace lexmoor::pack
