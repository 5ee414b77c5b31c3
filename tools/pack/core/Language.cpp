#include "pack/core/Language.h"

#include <algorithm>
#include <stdexcept>

namespace lexmoor::pack {
namespace {

constexpr WordView kHindi =
    u"\u0938\u0942\u0930\u091C\u0924\u093E\u091A\u0901\u0926\u092A\u0939\u0932\u0947\u0940\u0927\u0928\u0941\u0937"
    u"\u0917\u092E\u0902\u092C\u0915\u091F\u094D\u094B\u0948\u0916\u0905\u0921\u092F\u093C\u0935\u093F\u0907\u0918"
    u"\u0936\u0923\u092D\u0925\u092B\u091B\u0908\u0909\u0906\u0949\u090A\u091D\u094C\u0943\u0913\u0920\u090F\u0922"
    u"\u0911\u0914\u091E\u090B\u0910";

constexpr Language kLanguages[] = {
    {"en", 2080, 3360, u"", "=443 A1C1 B4C3", "", "en"},
    {"de", 1760, 1920, u"ÄÖÜÉß", "555 A5B5 B1C5", "german", "de"},
    {"fr", 1760, 1680, u"ÀÂÇŒÉÈÊËÎÏÔÛ", "555 A5B5 B1C5", "french", "fr"},
    {"es", 1760, 1440, u"ÁÉÍÑÓÚÜ", "=434 B3C1", "spanish", "es"},
    {"it", 1760, 960, u"ÀÈÉÌÒÙ", "554 B1C4", "italian", "it"},
    {"nl", 1760, 960, u"ÏÖÜËÈÉ", "344 A3C4", "dutch", "nl"},
    {"da", 1760, 960, u"ÅÆØÉ", "444 A1B1 B4C1", "danish", "da"},
    {"pt", 1760, 1440, u"ÃÁÀÂÇÉÊÍÕÓÔÚÜÑ", "543 B3C1", "portuguese", "pt"},
    {"pl", 1760, 880, u"ŚĆĘĄŃŁŻÓŹ", "545 B4C1", "polish", "pl"},
    {"se", 1760, 880, u"ÅÖÄÉÜ", "455 B1C5", "swedish", "sv"},
    {"cs", 1760, 960, u"ÁŮŽÍÝŘĚÉÚŇČÓŠŤĎÜ", "444 A4B1 A1C1", "czech", "cs"},
    {"hu", 1760, 960, u"ŐÉÁÜÓÖÍŰÚ", "544", "hungarian", "hu"},
    {"jp", 1760, 960, u"", "544", "", ""},
    {"fi", 1760, 880, u"ÄÖŠ", "544 A4B1", "finnish", "fi"},
    {"no", 1760, 960, u"ØÅÆÉÔ", "554 A5B1 B5C4", "norwegian", "no"},
    {"ru", 1760, 480, u"ДЕНЬГОЧАСЛИТЙМЯВКЖБЦЗЫУПРШХФЪЮЭЩЁ", "434 A1B3", "russian", "ru"},
    {"th", 1760, 960, u"", "434 A1B3", "", ""},
    {"hi", 1680, 0, kHindi, "545 B4C2", "hindi", "hi"},
    {"ar", 1760, 0, u"شمسنجةقروكيلعاءطبزدحضأغثهفخصتذىإئؤظآ", "444 A4B1 B4C4", "arabic", "ar"},
};

}  // namespace

const Language& Language::Played() const { return code == "jp" || code == "th" ? LanguageOf("en") : *this; }

bool Language::Spells(WordView word) const {
    const bool latin = letters.size() < 26;
    return std::ranges::all_of(
        word, [&](char16_t c) { return (latin && c >= u'A' && c <= u'Z') || letters.find(c) != letters.npos; });
}

std::span<const Language> Languages() { return kLanguages; }

const Language& LanguageOf(std::string_view code) {
    const auto* found = std::ranges::find(kLanguages, code, &Language::code);
    if (found == std::end(kLanguages)) throw std::invalid_argument("no language has the code " + std::string(code));
    return *found;
}

}  // namespace lexmoor::pack
