/*
 * Looks up a word's senses and themes once and keeps them for later pairs; joined spellings are
 * tried only when two words share no group and do not nest.
 */
#include "pack/words/EnglishKinship.h"

#include <algorithm>

namespace lexmoor::pack {

bool EnglishKinship::operator()(const Word& a, const Word& b) {
    // Stays valid while the second word's groups are added, since a std::map never moves its
    // entries.
    const Groups& groups = GroupsOf(a);
    return std::ranges::any_of(GroupsOf(b), [&](const auto& group) { return groups.contains(group); }) ||
           Nested(a, b) || Combine(a, b) || Combine(b, a);
}

const EnglishKinship::Groups& EnglishKinship::GroupsOf(const Word& word) {
    // Keeps a theme's line number from matching a sense id of equal value.
    constexpr int kThemeClass = -1;
    const auto [entry, isNew] = groups_.try_emplace(word);
    Groups& groups = entry->second;
    if (!isNew) return groups;

    for (const WordNet::WordClass wordClass : WordNet::kWordClasses) {
        for (const auto& sense : wordNet_.Look(ToUtf8(ToLower(word)), wordClass).senses) {
            groups.emplace(static_cast<int>(wordClass), sense.id);
        }
    }
    for (const Theme& theme : lexicon_.themes) {
        if (std::ranges::count(theme.words, word) > 0) groups.emplace(kThemeClass, theme.line);
    }
    return groups;
}

bool EnglishKinship::Combine(const Word& first, const Word& second) const {
    // ICE and CREAM are tried as ICECREAM, ICE_CREAM and ICE-CREAM; order counts, so the caller
    // asks both ways round.
    return std::ranges::any_of(std::array{u"", u"_", u"-"}, [&](const char16_t* joint) {
        const Word whole = first + joint + second;
        const auto known = [&](auto wordClass) {
            return !wordNet_.Look(ToUtf8(ToLower(whole)), wordClass).senses.empty();
        };
        return lexicon_.dictionary.Accepts(whole) || std::ranges::any_of(WordNet::kWordClasses, known);
    });
}

}  // namespace lexmoor::pack
