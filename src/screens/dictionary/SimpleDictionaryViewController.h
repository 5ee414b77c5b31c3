#pragma once

#include <array>
#include <vector>

#include "engine/ResetEachRun.h"
#include "platform/Text.h"
#include "shell/PopupView.h"

namespace lexmoor {

class Image;
class Label;
class ScrollView;

/// The popup with the meanings of the one or two words that run through a cell of an answer grid.
class SimpleDictionaryViewController : public PopupView {
public:
    /// The words to explain. The grid fills this before it opens the popup.
    static inline std::vector<Text> lookupWords;

    SimpleDictionaryViewController() : PopupView({.closeSeconds = 0.35f}) {}

    Handle<Label> explanationText;
    Handle<ScrollView> explanationScrollRect;
    std::array<Handle<Image>, 2> btnAroundImages;  ///< The frames of the two words' buttons.
    std::array<Handle<Label>, 2> twoWordTexts;
    Handle<Label> singleText;
    Handle<Node> singleWordObject;
    Handle<Node> twoWordsObject;
    /// One a word of `lookupWords`.
    std::vector<Text> wordExplanation;

    /// Shows the meaning of the first or the second word.
    void lookupThisWord(int index);

private:
    void OnOpen() override;

    static inline const ResetEachRun reset_{lookupWords};
};

}  // namespace lexmoor
