#pragma once

#include <set>

#include "pack/words/Lexicon.h"
#include "pack/words/WordNet.h"

namespace lexmoor::pack {

/// Tells whether a player might connect two upper-case English words: they share a sense or a theme, one holds the
/// other, or together they make a compound or a set phrase.
class EnglishKinship {
public:
    EnglishKinship(const Lexicon& lexicon, const WordNet& wordNet) : lexicon_(lexicon), wordNet_(wordNet) {}

    bool operator()(const Word& a, const Word& b);

private:
    /// A word's senses, by word class and id, and its themes, under a class of their own.
    using Groups = std::set<std::pair<int, std::size_t>>;

    const Groups& GroupsOf(const Word& word);
    bool Combine(const Word& first, const Word& second) const;

    const Lexicon& lexicon_;
    const WordNet& wordNet_;
    std::map<Word, Groups> groups_;
};

}  // namespace lexmoor::pack
