#pragma once

#include <vector>

#include "data/Singletons.h"

namespace lexmoor {

/// The target words of the level in play and those found so far. Enabling it loads both.
class MatchedWordHandler : public SingleInstance<MatchedWordHandler> {
public:
    static inline std::vector<Text> levelWord;
    /// In the order they were found.
    static inline std::vector<Text> matchedLevelWord;

    /// Every target is found.
    static bool levelCompleted();
    /// The target that a pick of `word` finds, as the level spells it; empty when it finds none. Bible ignores case,
    /// and prefers a target that is still open.
    static Text TargetOf(const Text& word);
    static bool Match(const Text& word) { return !TargetOf(word).empty(); }
    /// Of the target that the word finds, or else of the word as it stands.
    static bool isNewMatchWord(const Text& word);
    static bool isWordLengthWrong(int length);

    /// Saves a found word and announces it, and the end of the level if it was the last.
    static void AddWord(Text word);
    /// Drops the targets that are not on the grid. `upper`: the grid knows them in upper case.
    static void RemoveUnusedWord(bool upper);
    /// Loads both lists again.
    static void ResetLevel();

private:
    void OnEnable() override;
    void OnDisable() override { CancelAllCalls(); }
    void CheckOnEnable();

    static inline const ResetEachRun reset_{levelWord, matchedLevelWord};
};

}  // namespace lexmoor
