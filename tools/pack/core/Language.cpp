#include "pack/core/Language.h"

#include <algorithm>

namespace lexmoor::pack {
namespace {

constexpr WordView kHindi =
    u"\u0938\u0942\u0930\u091C\u0924\u093E\u091A\u0901\u0926\u092A\u0939\u0932\u0947\u0940\u0927\u0928\u0941\u0937"
    u"\u0917\u092E\u0902\u092C\u0915\u091F\u094D\u094B\u0948\u0916\u0905\u0921\u092F\u093C\u0935\u093F\u0907\u0918"
    u"\u0936\u0923\u092D\u0925\u092B\u091B\u0908\u0909\u0906\u0949\u090A\u091D\u094C\u0943\u0913\u0920\u090F\u0922"
    u"\u0911\u0914\u091E\u090B\u0910";

using enum LanguageType;

constexpr Language kLanguages[] = {
    {EN, u"", "=443 A1C1 B4C3", "", "en"},
    {DE, u"ÄÖÜÉß", "555 A5B5 B1C5", "german", "de"},
    {FR, u"ÀÂÇŒÉÈÊËÎÏÔÛ", "555 A5B5 B1C5", "french", "fr"},
    {ES, u"ÁÉÍÑÓÚÜ", "=434 B3C1", "spanish", "es"},
    {IT, u"ÀÈÉÌÒÙ", "554 B1C4", "italian", "it"},
    {NL, u"ÏÖÜËÈÉ", "344 A3C4", "dutch", "nl"},
    {DA, u"ÅÆØÉ", "444 A1B1 B4C1", "danish", "da"},
    {PT, u"ÃÁÀÂÇÉÊÍÕÓÔÚÜÑ", "543 B3C1", "portuguese", "pt"},
    {PL, u"ŚĆĘĄŃŁŻÓŹ", "545 B4C1", "polish", "pl"},
    {SE, u"ÅÖÄÉÜ", "455 B1C5", "swedish", "sv"},
    {CS, u"ÁŮŽÍÝŘĚÉÚŇČÓŠŤĎÜ", "444 A4B1 A1C1", "czech", "cs"},
    {HU, u"ŐÉÁÜÓÖÍŰÚ", "544", "hungarian", "hu"},
    {JP, u"", "544", "", ""},
    {FI, u"ÄÖŠ", "544 A4B1", "finnish", "fi"},
    {NO, u"ØÅÆÉÔ", "554 A5B1 B5C4", "norwegian", "no"},
    {RU, u"ДЕНЬГОЧАСЛИТЙМЯВКЖБЦЗЫУПРШХФЪЮЭЩЁ", "434 A1B3", "russian", "ru"},
    {TH, u"", "434 A1B3", "", ""},
    {HI, kHindi, "545 B4C2", "hindi", "hi"},
    {AR, u"شمسنجةقروكيلعاءطبزدحضأغثهفخصتذىإئؤظآ", "444 A4B1 B4C4", "arabic", "ar"},
};

}  // namespace

const Language& Language::Played() const { return type == JP || type == TH ? LanguageOf(EN) : *this; }

int Language::Levels(Mode mode) const {
    return mode == Mode::Connect && (type == HI || type == AR) ? 0 : MaxLevelOf(mode, type);
}

bool Language::Spells(WordView word) const {
    const bool latin = letters.size() < 26;
    return std::ranges::all_of(
        word, [&](char16_t c) { return (latin && c >= u'A' && c <= u'Z') || letters.find(c) != letters.npos; });
}

std::span<const Language> Languages() { return kLanguages; }

const Language& LanguageOf(LanguageType type) { return *std::ranges::find(kLanguages, type, &Language::type); }

}  // namespace lexmoor::pack
