#pragma once

#include <map>
#include <optional>
#include <set>

#include "pack/core/SourceFile.h"
#include "pack/words/Themes.h"
#include "pack/words/WordFilter.h"
#include "pack/words/WordNet.h"

namespace lexmoor::pack {

struct Meaning {
    std::string_view partOfSpeech;
    std::vector<std::string_view> definitions;
};

/// Tells which sense the words around a word mean: the one that lies nearest to theirs in the hierarchy of broader
/// senses, a duck among birds and a crane among machines. It keeps what it has looked up.
class Nearness {
public:
    /// A word of a theme, in the class that its theme speaks in.
    struct Neighbour {
        WordNet::WordClass wordClass;
        std::string word;
        bool operator==(const Neighbour&) const = default;
    };
    using Kin = std::vector<Neighbour>;

    explicit Nearness(const WordNet& wordNet);

    /// For each of `kin` in this class, one half for every step from the sense to that word's main sense, through a
    /// broader sense that the two share; summed. Zero for a sense near none of them.
    double Of(WordNet::WordClass wordClass, const WordNet::Sense& sense, const Kin& kin);

private:
    using Key = std::pair<WordNet::WordClass, std::size_t>;
    /// Each broader sense, with how many steps up it lies.
    using Steps = std::unordered_map<std::size_t, int>;

    const Steps& Broader(WordNet::WordClass wordClass, std::size_t id);
    /// The most used sense of the word or of its base form; none for a word that has no sense in the class.
    std::optional<std::size_t> MainSense(const Neighbour& neighbour);

    const WordNet& wordNet_;
    std::map<Key, Steps> broader_;
    std::map<std::pair<WordNet::WordClass, std::string>, std::optional<std::size_t>> mainSenses_;
};

/// The senses that an editor has chosen to open a word on, where the dictionary's nearest is not the one a level means.
/// A line of the file reads "WORD: words of the definition meant", or "WORD: -" where the dictionary has no sense that
/// the levels mean and what it has would mislead: such a word shows no meanings.
struct MeantSenses {
    static constexpr std::string_view kNone = "-";

    struct Sense {
        std::string words;
        int line;
    };
    /// Refuses a line without words after its colon, and a word named twice.
    static MeantSenses Read(SourceFile file);

    std::string name;
    std::map<Word, Sense> senses;
};

/// Up to two inoffensive senses for each class of the lower-case word, its most used class first. An inflected form
/// gets the senses of its base form. A name comes after the word's other senses. Given the other words of its themes,
/// the sense that they mean comes first, with its class; given `meant`, the first sense whose definition holds it, and
/// nothing at all if no sense does.
std::vector<Meaning> MeaningsOf(const std::string& word, const WordNet& wordNet, const WordFilter& blocked,
                                Nearness* nearness = nullptr, const Nearness::Kin& kin = {},
                                std::string_view meant = {});

/// The game's meanings document, for those of the upper-case `words` that have any, each first in the sense that its
/// themes mean or, first of all, that `meant` names. Throws a ContentError for a meant sense that no word of `words`
/// has.
std::string MeaningsDocument(const std::set<Word>& words, const std::vector<Theme>& themes, const WordNet& wordNet,
                             const WordFilter& blocked, const MeantSenses& meant = {});

}  // namespace lexmoor::pack
