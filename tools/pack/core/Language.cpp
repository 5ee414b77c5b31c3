/*
 * Holds one constant table of languages and answers questions about its rows. Lookups return
 * references into that table, so they stay valid for the whole run and callers need not copy a
 * row.
 */
#include "pack/core/Language.h"

#include <algorithm>

#include "board/layout/CharacterStore.h"

namespace lexmoor::pack {
namespace {

using enum LanguageType;

constexpr Language kLanguages[] = {
    {EN, "=443 A1C1 B4C3", "", "en"},
    {DE, "555 A5B5 B1C5", "german", "de"},
    {FR, "555 A5B5 B1C5", "french", "fr"},
    {ES, "=434 B3C1", "spanish", "es"},
    {IT, "554 B1C4", "italian", "it"},
    {NL, "344 A3C4", "dutch", "nl"},
    {DA, "444 A1B1 B4C1", "danish", "da"},
    {PT, "543 B3C1", "portuguese", "pt"},
    {PL, "545 B4C1", "polish", "pl"},
    {SE, "455 B1C5", "swedish", "sv"},
    {CS, "444 A4B1 A1C1", "czech", "cs"},
    {HU, "544", "hungarian", "hu"},
    {JP, "544", "", ""},
    {FI, "544 A4B1", "finnish", "fi"},
    {NO, "554 A5B1 B5C4", "norwegian", "no"},
    {RU, "434 A1B3", "russian", "ru"},
    {TH, "434 A1B3", "", ""},
    {HI, "545 B4C2", "hindi", "hi"},
    {AR, "444 A4B1 B4C4", "arabic", "ar"},
};

}  // namespace

// For any other language this is a reference to the object itself, so it lives only as long as
// that object.
const Language& Language::Played() const { return type == JP || type == TH ? LanguageOf(EN) : *this; }

int Language::Levels(Mode mode) const {
    return mode == Mode::Connect && (type == HI || type == AR) ? 0 : MaxLevelOf(mode, type);
}

bool Language::Spells(WordView word) const {
    // Compares unit by unit without changing case, so the caller must upper-case first. An empty
    // word passes.
    return word.find_first_not_of(CharacterStore::AlphabetOf(type)) == word.npos;
}

std::span<const Language> Languages() { return kLanguages; }

// The type must have a row in the table, because the search result is dereferenced without a test
// for the end.
const Language& LanguageOf(LanguageType type) { return *std::ranges::find(kLanguages, type, &Language::type); }

}  // namespace lexmoor::pack
