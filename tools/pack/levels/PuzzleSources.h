#pragma once

#include "pack/words/Themes.h"

namespace lexmoor::pack {

/// An answer and what the player is shown of it: a clue, a prompt, a label, or "LEFT&RIGHT".
struct Riddle {
    Word answer;
    std::string hint;
};

/// Riddles that may share a level, under its title.
struct RiddleSet {
    std::string title;
    std::vector<Riddle> riddles;
    /// Easy enough to guess with no hint but the title.
    bool plain = false;
};

// Each reader throws a ContentError, and leaves out riddles whose answers are unfit.

/// "Title: HINT=ANSWER HINT=ANSWER ...", as in associations.txt and analogies.txt.
std::vector<RiddleSet> ReadRiddleSets(SourceFile file, const WordRules& rules);
/// "ANSWER: Clue".
RiddleSet ReadClues(SourceFile file, const WordRules& rules);
/// "LEFT MIDDLE RIGHT".
RiddleSet ReadBridges(SourceFile file, const WordRules& rules);

struct PuzzleSources {
    std::vector<RiddleSet> themes, associations, analogies, clues, bridges;

    static PuzzleSources Load(const Folders& folders, const WordRules& rules);
};

}  // namespace lexmoor::pack
