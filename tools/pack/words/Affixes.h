#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "pack/core/Words.h"
#include "toolkit/Files.h"

namespace lexmoor::pack {

/// A speller's stems and the rules that build their forms, read from its .aff and .dic text. Each stem carries flags;
/// a flag names a group of suffixes or prefixes, and each of those strips some letters, adds others, and applies only
/// where the stem ends (or starts) as its condition says. A suffix and a prefix may combine where both groups allow
/// it, and a suffix may carry flags of its own for a second suffix.
class Affixes {
public:
    /// `dictionary` is the path of the .aff and .dic files without the extension.
    /// `combine`: whether a suffix and a prefix, or two suffixes, may build one form. Where a speller stacks many
    /// (Arabic), that makes tens of millions of forms, few of them everyday ones.
    static Affixes Load(const toolkit::Path& dictionary, bool combine = true);
    /// From the text of the two files, both UTF-8.
    static Affixes Parse(std::string_view aff, std::string_view dic, bool combine = true);

    /// Each stem as written, with the forms that it builds, itself first unless it never stands alone. A form may
    /// repeat, and may be of any length.
    using Visit = std::function<void(const Word& stem, const Words& forms)>;
    void ForEachStem(const Visit& visit) const;

    /// The forms of one stem whose .dic entry is "stem/flags".
    Words FormsOf(std::string_view entry) const;

private:
    using Flag = std::uint32_t;
    using Flags = std::vector<Flag>;

    /// The letters that one position of a condition allows: any, or those listed, or all but those listed.
    struct Position {
        Word letters;
        bool any = false;
        bool except = false;
        bool Allows(char16_t letter) const;
    };
    struct Affix {
        Word strip;
        Word add;
        Flags next;
        std::vector<Position> condition;
        /// Whether the word is a word with this affix alone.
        bool complete = true;
    };
    struct Group {
        bool combines = false;
        std::vector<Affix> affixes;
        /// The affixes by the letter that the word must end (or start) with, and those that allow any.
        std::unordered_map<char16_t, std::vector<std::size_t>> byLetter;
        std::vector<std::size_t> anyLetter;
        /// The affixes that may apply to the word, and some that do not.
        template <typename Use>
        void ForEachCandidate(const Word& word, bool suffix, Use use) const;
        void Index(bool suffix);
    };
    using Groups = std::unordered_map<Flag, Group>;

    /// `aliased` where the flags may be given as the number of an alias, as a stem's and an affix's are.
    Flags Decode(std::string_view flags, bool aliased = false) const;
    static bool Fits(const Affix& affix, const Word& word, bool suffix);
    static Word Apply(const Affix& affix, const Word& word, bool suffix);
    void AddSuffixed(const Word& stem, const Flags& flags, Words& forms) const;
    void ReadRules(std::string_view aff);

    enum class FlagKind { kByte, kLong, kNumber, kUtf8 };
    FlagKind kind_ = FlagKind::kByte;
    std::vector<std::string> aliases_;
    Groups suffixes_;
    Groups prefixes_;
    /// The flags of a stem or affix that is no word alone: it needs an affix, is only part of a compound, or is
    /// forbidden.
    Flags partial_;
    Flags forbidden_;
    /// An affix with this flag needs another one with it, on the other side.
    Flag circumfix_ = 0;
    std::vector<std::string> entries_;
    bool combine_ = true;
};

}  // namespace lexmoor::pack
