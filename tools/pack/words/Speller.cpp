#include "pack/words/Speller.h"

#include <hunspell.hxx>
#include <iconv.h>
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

std::shared_ptr<Hunspell> Open(const toolkit::Path& dictionary) {
    const std::string base = dictionary.string();
    const std::scoped_lock lock(hunspellTable);
    return {new Hunspell((base + ".aff").c_str(), (base + ".dic").c_str()), CloseHunspell};
}

/// Turns text from one encoding into another. A text that the other cannot write comes back empty.
class Recoder {
public:
    Recoder(const std::string& to, const std::string& from)
        : same_(to == from), handle_(same_ ? nullptr : iconv_open(to.c_str(), from.c_str()), Close) {
        if (!same_ && handle_.get() == kFailed) throw std::runtime_error("no conversion from " + from + " to " + to);
    }

    std::string operator()(const std::string& text) const {
        if (same_) return text;
        std::string in = text;
        std::string out(4 * text.size() + 4, '\0');
        char* from = in.data();
        char* to = out.data();
        std::size_t left = in.size(), room = out.size();
        iconv(handle_.get(), nullptr, nullptr, nullptr, nullptr);
        if (iconv(handle_.get(), &from, &left, &to, &room) == static_cast<std::size_t>(-1)) return {};
        out.resize(out.size() - room);
        return out;
    }

private:
    static inline const iconv_t kFailed = reinterpret_cast<iconv_t>(-1);
    static void Close(void* handle) {
        if (handle && handle != kFailed) iconv_close(handle);
    }
    bool same_;
    std::shared_ptr<void> handle_;
};

/// Hunspell takes and gives words in the encoding of its dictionary; ours is UTF-8.
std::string EncodingOf(Hunspell& hunspell) {
    std::string encoding = hunspell.get_dict_encoding();
    return encoding == "utf-8" || encoding == "UTF8" ? "UTF-8" : encoding;
}

}  // namespace

Speller OpenHunspell(const toolkit::Path& dictionary) {
    const std::shared_ptr<Hunspell> hunspell = Open(dictionary);
    return [hunspell](const std::string& word) { return hunspell->spell(word); };
}

Stemmer OpenHunspellStemmer(const toolkit::Path& dictionary) {
    // Hunspell takes a missing file for an empty one, and would find no word a form.
    const std::string dic = dictionary.string() + ".dic";
    if (!std::filesystem::exists(dic)) throw std::runtime_error(dic + ": missing (run scripts/fetch-sources)");
    const std::shared_ptr<Hunspell> hunspell = Open(dictionary);
    const std::string encoding = EncodingOf(*hunspell);
    return [hunspell, in = Recoder(encoding, "UTF-8"), out = Recoder("UTF-8", encoding)](const std::string& word) {
        const std::string written = in(word);
        std::vector<std::string> stems;
        if (written.empty()) return stems;
        for (const std::string& stem : hunspell->stem(written)) stems.push_back(out(stem));
        return stems;
    };
}

Speller OpenVoikko(const toolkit::Path& folder) {
    const char* error = nullptr;
    VoikkoHandle* handle = voikkoInit(&error, "fi", folder.c_str());
    if (!handle) throw std::runtime_error(folder.string() + ": " + error);
    const std::shared_ptr<VoikkoHandle> voikko(handle, voikkoTerminate);
    return [voikko](const std::string& word) { return voikkoSpellCstr(voikko.get(), word.c_str()) == VOIKKO_SPELL_OK; };
}

}  // namespace lexmoor::pack
