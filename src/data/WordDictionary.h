#pragma once

#include <memory>
#include <vector>

#include "data/Singletons.h"
#include "data/WordMeanings.h"

namespace lexmoor {

/// The current language's bonus words, those found in the level in play, and the meanings of words.
class WordDictionary : public SingleInstance<WordDictionary> {
public:
    WordDictionary();
    ~WordDictionary() override;

    /// In the order found.
    std::vector<Text> playerDiscoveredBonusWord;

    /// It is a bonus word, in any casing. The list is built off the main thread: until then the last language's
    /// serves, or none.
    bool Match(TextView word) const;
    bool isNewMatchWord(TextView word) const;
    /// Saves a found bonus word and announces it.
    void AddWord(TextView word);
    void FetchLastRecordBonusWord();

    /// They are read from the start of the scene on; this waits for the end of that if it must.
    const WordMeanings& AllWordDictionary();

private:
    struct BonusWords;
    struct Meanings;

    void OnWake() override;
    void OnStart() override { BeginReadingMeanings(); }
    void BeginReadingMeanings();
    /// When a test-group switch changes, the meanings are read again.
    void ReloadMeanings();
    void OnLanguageChanged();

    std::shared_ptr<BonusWords> bonusWords_;
    std::unique_ptr<Meanings> meanings_;
};

/// Reads the found bonus words back from the store whenever its screen appears.
class AccessWordDictionary : public Component {
    void OnEnable() override;
};

}  // namespace lexmoor
