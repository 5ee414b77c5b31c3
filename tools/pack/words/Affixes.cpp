/*
 * Expands a speller's stems into the words they build, by the affix rules of its .aff text. Parse
 * reads the rules into groups of suffixes and prefixes keyed by flag, and keeps the .dic entries
 * as written. FormsOf decodes an entry's flags only when asked, so it relies on the flag kind,
 * aliases and groups that ReadRules has set. Each group is indexed by edge letter: the index
 * proposes affixes, Fits decides, and Apply builds the form. ForEachStem runs this over the
 * entries and keeps no results.
 */
#include "pack/words/Affixes.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace lexmoor::pack {
namespace {

// Zero means "no flag": `circumfix_` stays 0 where the rules name none, and must then match
// nothing.
bool Has(const std::vector<std::uint32_t>& flags, std::uint32_t flag) {
    return flag != 0 && std::ranges::find(flags, flag) != flags.end();
}

bool HasAny(const std::vector<std::uint32_t>& flags, const std::vector<std::uint32_t>& wanted) {
    return std::ranges::any_of(wanted, [&](std::uint32_t flag) { return Has(flags, flag); });
}

/// "0" stands for nothing.
Word Letters(std::string_view field) { return field == "0" ? Word() : ToText(field); }

/// The text before a comment or the end of the line.
std::string_view Uncommented(std::string_view line) { return line.substr(0, line.find('#')); }

}  // namespace

// The last comparison flips the answer for an excluding list: with "ab" excluded, 'a' gives true
// != true and is refused, while 'c' gives false != true and is allowed.
bool Affixes::Position::Allows(char16_t letter) const { return any || (letters.find(letter) != Word::npos) != except; }

template <typename Use>
void Affixes::Group::ForEachCandidate(const Word& word, bool suffix, Use use) const {
    for (const std::size_t at : anyLetter) use(affixes[at]);
    // An empty word has no edge letter to look up, so it gets only the affixes that are not tied
    // to one.
    if (word.empty()) return;
    const auto letter = byLetter.find(suffix ? word.back() : word.front());
    if (letter == byLetter.end()) return;
    for (const std::size_t at : letter->second) use(affixes[at]);
}

// Stores positions in `affixes`, so it must run once, after the group's last affix is in. A second
// run would list each affix twice.
void Affixes::Group::Index(bool suffix) {
    for (std::size_t at = 0; at < affixes.size(); ++at) {
        const Affix& affix = affixes[at];
        // The word must end (or start) with the stripped letters, so their outermost one is a sure
        // key: a suffix that strips "y" is filed under 'y' alone, whatever its condition says.
        if (!affix.strip.empty()) {
            byLetter[suffix ? affix.strip.back() : affix.strip.front()].push_back(at);
            continue;
        }
        const Position* edge = affix.condition.empty() ? nullptr
                               : suffix                ? &affix.condition.back()
                                                       : &affix.condition.front();
        // An excluding list would need an entry for nearly every letter, so it goes with those
        // that allow any, and Fits turns the wrong words away.
        if (!edge || edge->any || edge->except) {
            anyLetter.push_back(at);
        } else {
            for (const char16_t letter : edge->letters) byLetter[letter].push_back(at);
        }
    }
}

Affixes Affixes::Load(const toolkit::Path& dictionary, bool combine) {
    const std::string base = dictionary.string();
    return Parse(toolkit::ReadFile(base + ".aff"), toolkit::ReadFile(base + ".dic"), combine);
}

Affixes Affixes::Parse(std::string_view aff, std::string_view dic, bool combine) {
    Affixes affixes;
    affixes.combine_ = combine;
    affixes.ReadRules(aff);
    bool counted = false;
    for (const std::string_view line : Fields(dic, "\n")) {
        // The first line gives the number of entries.
        if (!counted) {
            counted = true;
            // A first line that is not a plain number falls through and is read as an entry.
            if (!line.empty() && std::ranges::all_of(line, [](char c) { return c >= '0' && c <= '9'; })) continue;
        }
        // Whatever follows a space or tab is dropped, but the flags after the slash stay for
        // FormsOf.
        const std::string_view entry = line.substr(0, line.find_first_of(" \t"));
        if (!entry.empty()) affixes.entries_.emplace_back(entry);
    }
    return affixes;
}

// Works in two passes. The first settles the flag kind, the aliases and the special flags, and
// sets the affix lines aside; the second builds the affixes, whose own flags can be decoded and
// judged only once all of those are known.
void Affixes::ReadRules(std::string_view aff) {
    // The flags that mark a part word, read first, since the affixes name them.
    std::vector<std::vector<std::string_view>> lines;
    std::vector<std::string_view> partial;
    for (const std::string_view line : Fields(aff, "\n")) {
        const auto fields = Fields(line, " \t");
        if (fields.size() < 2 || fields[0].starts_with('#')) continue;
        const std::string_view key = fields[0];
        if (key == "FLAG") {
            kind_ = fields[1] == "long"    ? FlagKind::kLong
                    : fields[1] == "num"   ? FlagKind::kNumber
                    : fields[1] == "UTF-8" ? FlagKind::kUtf8
                                           : FlagKind::kByte;
        } else if (key == "AF") {
            const std::string_view flags = Fields(Uncommented(line), " \t").at(1);
            // The first line gives the number of aliases.
            const bool count =
                aliases_.empty() && std::ranges::all_of(flags, [](char c) { return c >= '0' && c <= '9'; });
            if (!count) aliases_.emplace_back(flags);
        } else if (key == "NEEDAFFIX" || key == "PSEUDOROOT" || key == "ONLYINCOMPOUND") {
            partial.push_back(fields[1]);
        } else if (key == "FORBIDDENWORD") {
            partial.push_back(fields[1]);
            // Decoded on the spot, as is CIRCUMFIX, so the FLAG line must come before either. The
            // flag is in both lists: it bars a stem altogether, and keeps an affix from completing
            // a word.
            forbidden_ = Decode(fields[1]);
        } else if (key == "CIRCUMFIX") {
            const Flags flags = Decode(fields[1]);
            if (!flags.empty()) circumfix_ = flags.front();
        } else if (key == "SFX" || key == "PFX") {
            lines.push_back(fields);
        }
    }
    for (const std::string_view flag : partial) {
        for (const Flag decoded : Decode(flag)) partial_.push_back(decoded);
    }

    std::size_t remaining = 0;
    Group* group = nullptr;
    for (const auto& fields : lines) {
        const bool suffix = fields[0] == "SFX";
        const Flags named = Decode(fields[1]);
        if (named.size() != 1 || fields.size() < 4) continue;
        // `remaining` tells a group's first line from its affix lines: after "SFX D Y 4" the next
        // four lines are affixes, and the one after them opens a new group.
        if (remaining == 0) {
            // A group's first line: its flag, whether it combines with the other side, and how many affixes follow.
            group = &(suffix ? suffixes_ : prefixes_)[named[0]];
            group->combines = fields[2] == "Y";
            std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), remaining);
            continue;
        }
        // Counted before the line is checked, so that a line too short to use still takes its
        // place in the group.
        --remaining;
        if (fields.size() < 5 || !group) continue;
        Affix affix;
        affix.strip = Letters(fields[2]);
        const std::size_t slash = fields[3].find('/');
        affix.add = Letters(fields[3].substr(0, slash));
        if (slash != std::string_view::npos) affix.next = Decode(fields[3].substr(slash + 1), true);
        affix.complete = !HasAny(affix.next, partial_) && !Has(affix.next, circumfix_);
        const Word condition = ToText(fields[4]);
        // Each position stands for one letter of the word, so "[^ab]y" becomes two: anything but a
        // or b, then y.
        for (std::size_t at = 0; at < condition.size(); ++at) {
            Position position;
            if (condition[at] == u'.') {
                position.any = true;
            } else if (condition[at] == u'[') {
                const std::size_t end = condition.find(u']', at);
                if (end == Word::npos)
                    throw std::runtime_error("an affix condition lacks its ]: " + std::string(fields[4]));
                position.except = condition[at + 1] == u'^';
                // In "[^ab]y" the bracket is at 0 and its end at 4, so this takes 2 letters from
                // index 2, "ab". `at` then moves to the bracket's end, and the loop steps past it.
                position.letters = condition.substr(at + 1 + position.except, end - at - 1 - position.except);
                at = end;
            } else {
                position.letters = condition.substr(at, 1);
            }
            affix.condition.push_back(position);
        }
        group->affixes.push_back(std::move(affix));
    }
    for (auto& [flag, group] : suffixes_) group.Index(true);
    for (auto& [flag, group] : prefixes_) group.Index(false);
}

Affixes::Flags Affixes::Decode(std::string_view flags, bool aliased) const {
    // Aliases count from 1: "2" means the second one, and 0 or a number past the last gives no
    // flags.
    if (aliased && !aliases_.empty() && !flags.empty() &&
        std::ranges::all_of(flags, [](char c) { return c >= '0' && c <= '9'; })) {
        std::size_t alias = 0;
        std::from_chars(flags.data(), flags.data() + flags.size(), alias);
        if (alias == 0 || alias > aliases_.size()) return {};
        flags = aliases_[alias - 1];
    }
    Flags decoded;
    switch (kind_) {
        case FlagKind::kByte:
            for (const unsigned char byte : flags) decoded.push_back(byte);
            break;
        case FlagKind::kLong:
            // Two bytes make one flag, the first in the high part: "Aa" is 65 * 256 + 97 = 16737.
            // An odd byte at the end is ignored.
            for (std::size_t at = 0; at + 1 < flags.size(); at += 2) {
                decoded.push_back(static_cast<unsigned char>(flags[at]) << 8 |
                                  static_cast<unsigned char>(flags[at + 1]));
            }
            break;
        case FlagKind::kNumber:
            for (const std::string_view number : Fields(flags, ",")) {
                // Text that is no number leaves 0, which Has never matches.
                Flag flag = 0;
                std::from_chars(number.data(), number.data() + number.size(), flag);
                decoded.push_back(flag);
            }
            break;
        case FlagKind::kUtf8:
            for (const char16_t unit : ToText(flags)) decoded.push_back(unit);
            break;
    }
    return decoded;
}

// The condition is tested on the word before anything is stripped, against its last letters for a
// suffix. For "carry" and a condition of two positions, `start` is 3 and "ry" is tested. A word
// that the strip would use up entirely is refused.
bool Affixes::Fits(const Affix& affix, const Word& word, bool suffix) {
    const std::size_t length = affix.condition.size();
    if (word.size() < length || word.size() <= affix.strip.size()) return false;
    if (suffix ? !word.ends_with(affix.strip) : !word.starts_with(affix.strip)) return false;
    const std::size_t start = suffix ? word.size() - length : 0;
    for (std::size_t at = 0; at < length; ++at) {
        if (!affix.condition[at].Allows(word[start + at])) return false;
    }
    return true;
}

// Call only after Fits, which ensures that the word is longer than `strip`; otherwise the
// subtraction could wrap. "carry" with "y" stripped and "ied" added gives "carried".
Word Affixes::Apply(const Affix& affix, const Word& word, bool suffix) {
    return suffix ? word.substr(0, word.size() - affix.strip.size()) + affix.add
                  : affix.add + word.substr(affix.strip.size());
}

/// The stem with each suffix that its flags allow, then a second suffix where the first one allows it, and a prefix
/// where both groups combine.
void Affixes::AddSuffixed(const Word& stem, const Flags& flags, Words& forms) const {
    // Puts prefixes on a word that already has its suffix. The groups come from the stem's flags,
    // but the letters tested are those of the suffixed word.
    const auto prefixed = [&](const Word& word, bool circumfixed) {
        for (const Flag flag : flags) {
            const auto group = prefixes_.find(flag);
            if (group == prefixes_.end() || !group->second.combines) continue;
            group->second.ForEachCandidate(word, false, [&](const Affix& prefix) {
                // Both affixes must carry the circumfix flag or neither, so half a circumfix never
                // pairs with an ordinary affix.
                const bool paired = Has(prefix.next, circumfix_) == circumfixed;
                if (paired && !HasAny(prefix.next, partial_) && Fits(prefix, word, false)) {
                    forms.push_back(Apply(prefix, word, false));
                }
            });
        }
    };
    for (const Flag flag : flags) {
        const auto group = suffixes_.find(flag);
        if (group == suffixes_.end()) continue;
        group->second.ForEachCandidate(stem, true, [&](const Affix& suffix) {
            if (!Fits(suffix, stem, true)) return;
            const Word form = Apply(suffix, stem, true);
            const bool circumfixed = Has(suffix.next, circumfix_);
            // An incomplete suffix gives no word here, but its form still goes on below, where a
            // prefix or second suffix may complete it.
            if (suffix.complete) forms.push_back(form);
            if (!combine_) return;
            if (group->second.combines) prefixed(form, circumfixed);
            // Only suffix groups are looked up, and the flags of the second suffix are not
            // followed, so a form has at most two suffixes and no prefix joins both.
            for (const Flag next : suffix.next) {
                const auto second = suffixes_.find(next);
                if (second == suffixes_.end()) continue;
                second->second.ForEachCandidate(form, true, [&](const Affix& more) {
                    if (more.complete && Fits(more, form, true)) forms.push_back(Apply(more, form, true));
                });
            }
        });
    }
}

Words Affixes::FormsOf(std::string_view entry) const {
    const std::size_t slash = entry.find('/');
    const Word stem = ToText(entry.substr(0, slash));
    const Flags flags = slash == std::string_view::npos ? Flags() : Decode(entry.substr(slash + 1), true);
    Words forms;
    // A forbidden stem builds nothing, whereas one that is merely partial is left out itself but
    // still takes affixes.
    if (HasAny(flags, forbidden_)) return forms;
    if (!HasAny(flags, partial_)) forms.push_back(stem);
    AddSuffixed(stem, flags, forms);
    // Prefixes on the bare stem need neither `combines` nor `combine_`, since no second affix is
    // involved.
    for (const Flag flag : flags) {
        const auto group = prefixes_.find(flag);
        if (group == prefixes_.end()) continue;
        group->second.ForEachCandidate(stem, false, [&](const Affix& prefix) {
            if (prefix.complete && Fits(prefix, stem, false)) forms.push_back(Apply(prefix, stem, false));
        });
    }
    return forms;
}

void Affixes::ForEachStem(const Visit& visit) const {
    for (const std::string& entry : entries_) {
        // Built anew for each entry and gone after the visit, so a visitor must copy the forms it
        // wants to keep.
        const Words forms = FormsOf(entry);
        if (!forms.empty()) visit(ToText(std::string_view(entry).substr(0, entry.find('/'))), forms);
    }
}

}  // namespace lexmoor::pack
