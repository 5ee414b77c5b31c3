#pragma once

#include "panels/Puzzle.h"

namespace lexmoor {

class Image;
class ParticleSystem;

/// A chip that is a line of text: dark while it is sought, on a tag once hinted, grey and struck out when found.
class WordChip : public Puzzle {
public:
    static constexpr float kHeight = 80;
    /// Both sides together.
    static constexpr float kMargin = 50;

    Handle<ParticleSystem> Sprea;
    /// The tag: a capsule of any size.
    Handle<Image> BG;
    /// The line through a found word, as wide as its text.
    Handle<Image> Strike;
    /// False when letters are withheld.
    bool isCleartext = true;

    void Hint() override;
    void SetViewToFillLetter() override;
    void CompleteEffect() override;

protected:
    static constexpr char16_t kBlank = u'_';
    /// Blanks are spread out, so a chip with blanks is this much wider.
    static constexpr float kBlankStretch = 1.2f;

    /// Makes this a plain, unfound chip of `word`.
    void Fill(const Text& word);
    void FitTo(float textWidth);
    /// What being found does to the text.
    virtual void ShowFoundWord();
};

}  // namespace lexmoor
