#pragma once

#include "panels/LetterGridLayout.h"

namespace lexmoor {

class Image;

/// A word panel that lists the level's words under its name.
class WordListPanel : public LetterGridLayout {
public:
    using LetterGridLayout::LetterGridLayout;

    Handle<Label> TitleText;
    Handle<Image> TitleBG;
    /// Stacks the containers with a `StackLayout`, and is scaled as a whole. Its parent is the room that the list has.
    Handle<Node> GroupRoot;
    Handle<ObjectPoolSimple> chipPool;
    /// One for each line, and at least three. Each arranges its own chips.
    std::vector<Handle<Node>> containerTransform;

    void SetSubviewLayout(const WordLevel& level) override;
    void ReturnAllCell() override;

protected:
    /// Fills a chip from the pool. By default it is a `NormalPuzzle`.
    virtual void FillChip(Puzzle& chip, const Text& word);
    virtual bool MasksWords() const { return false; }
    /// Before, and after, what was found and hinted is restored.
    virtual void OnChipsMade() {}
    virtual void OnProgressRestored() {}

private:
    void ShowTitle(const WordLevel& level);
    void AddChip(const Text& word, int line);
    void SpreadLines();
    void ScaleList(float scale);
};

/// Normal and Daily. Some Normal levels mask every third word.
class LetterGridLayoutSearch : public WordListPanel {
public:
    LetterGridLayoutSearch() : WordListPanel(Mode::Normal) {}

private:
    bool MasksWords() const override;
    void OnChipsMade() override;
};

class LetterGridLayoutTwist : public WordListPanel {
public:
    LetterGridLayoutTwist() : WordListPanel(Mode::Twist) {}
};

}  // namespace lexmoor
