#pragma once

#include <optional>

#include "pack/core/Words.h"
#include "pack/words/WordFilter.h"
#include "toolkit/Files.h"

namespace lexmoor::pack {

/// Where markup stood between two letters: either a word that the markup cuts in two, or two words that it alone kept
/// apart, as in <w>Lord</w><note>..</note><w>God</w>.
inline constexpr char16_t kSeam = u'\x1F';

struct Verse {
    /// The book's OSIS name, such as "Ps" or "1John".
    std::string book;
    int chapter, number;
    Word text;
};

/// The folder, among the sources, of the text module that a language's verses come from; none for most languages.
std::optional<toolkit::Path> ScriptureFolder(const toolkit::Path& sources, std::string_view code);

/// Every verse of the compressed SWORD text module in `folder`, in order, with its seams.
std::vector<Verse> ReadScripture(const toolkit::Path& folder);

/// A verse's words without their OSIS markup, notes and headings, single-spaced, with a seam wherever markup alone
/// stood between two letters.
Word PlainVerse(std::string_view osis);

/// Whether a verse ends a sentence, so that the next one starts one: the source starts every verse with a capital.
bool EndsSentence(WordView text);

/// The words that the source writes whole, in upper case.
WordSet WordsWrittenWhole(const std::vector<Verse>& verses);

/// Closes each seam whose two sides make a word that the source writes whole elsewhere, and opens the others into a
/// space. A seam before a word of `clinging` stays: such a word may belong to the one before it ("sácalo"), which only
/// a reader can tell.
void MendSeams(std::vector<Verse>& verses, const WordFilter& clinging);

}  // namespace lexmoor::pack
