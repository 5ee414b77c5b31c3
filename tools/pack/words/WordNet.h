#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/Files.h"

namespace lexmoor::pack {

/// The English words of WordNet's database files, in lower case, with "_" between the words of a phrase.
class WordNet {
public:
    enum class WordClass { Noun, Verb, Adjective, Adverb };
    static constexpr std::array kWordClasses = {WordClass::Noun, WordClass::Verb, WordClass::Adjective,
                                                WordClass::Adverb};

    struct Sense {
        /// The same for synonyms.
        std::size_t id;
        /// The words that have this sense, with their capitals.
        std::vector<std::string_view> synonyms;
        /// Without the examples.
        std::string_view definition;
        /// Marked as a slur, an obscenity or slang.
        bool coarse;
        /// A kind of person.
        bool person;
        /// The senses of the same class that this one is a kind or an instance of.
        std::vector<std::size_t> broader;
        /// How often the looked-up word was met in this sense in a sample of real texts; zero through `At`.
        int tagged = 0;
    };

    struct Entry {
        /// Most frequent first.
        std::vector<Sense> senses;
        /// How many of them were met in a sample of real texts.
        int attested = 0;
    };

    explicit WordNet(const toolkit::Path& folder);
    WordNet(const WordNet&) = delete;

    /// No senses for a word that is not there in just this form.
    Entry Look(std::string_view word, WordClass wordClass) const;
    /// The sense with that id.
    Sense At(WordClass wordClass, std::size_t id) const;
    /// The words that `word` may be an inflection of, likeliest first. Not all of them need exist.
    std::vector<std::string> BaseForms(std::string_view word, WordClass wordClass) const;

private:
    /// The rest of each line of a file, by its first field.
    using Lines = std::unordered_map<std::string_view, std::string_view>;
    struct Files {
        std::string indexText, exceptionText, data;
        Lines index, exceptions;
    };

    std::array<Files, kWordClasses.size()> files_;
    /// Times met, by "word class sense", the class as its index and the sense counted from 1.
    std::unordered_map<std::string, int> tagged_;
};

}  // namespace lexmoor::pack
