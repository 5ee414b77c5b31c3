#pragma once

#include "pack/core/Words.h"

namespace lexmoor::pack {

class SourceFile;

/// A list of upper-case words, in which "STEM*" stands for every word that starts with STEM.
class WordFilter {
public:
    WordFilter() = default;
    /// Takes every blank-separated entry of the file.
    explicit WordFilter(const SourceFile& file);

    /// Takes blank-separated entries, in any case.
    void Add(std::string_view entries);
    bool Holds(const Word& word) const;
    /// Whether any word of the sentence is on the list.
    bool HoldsAnyOf(WordView sentence) const;

private:
    WordSet words_;
    WordSet stems_;
};

}  // namespace lexmoor::pack
