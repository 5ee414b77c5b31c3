/*
 * Shows the meanings of one or two words, one at a time, in a single scrolling text. Opening turns
 * the static word list, which must be filled beforehand, into finished texts, chooses the one-word
 * or two-word heading and shows the first meaning. `lookupThisWord` then swaps between the
 * prepared texts.
 */
#include "screens/dictionary/SimpleDictionaryViewController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "screens/dictionary/DictionaryViewController.h"

namespace lexmoor {
namespace {

/// A drag that closes nothing by chance as the popup opens.
constexpr float kScrollDelaySeconds = 0.6f;

}  // namespace

void SimpleDictionaryViewController::OnOpen() {
    explanationScrollRect->SetEnabled(false);
    wordExplanation.clear();
    for (const Text& word : lookupWords) wordExplanation.push_back(WordMeaningText(word));

    const bool two = lookupWords.size() > 1;
    singleWordObject->SetActive(!two);
    twoWordsObject->SetActive(two);
    if (two) {
        // Runs over the two labels, not the words, so a third word would get no label.
        for (size_t index = 0; index < twoWordTexts.size(); ++index)
            twoWordTexts[index]->SetText(ToUpper(lookupWords[index]));
    } else if (!lookupWords.empty()) {
        singleText->SetText(ToUpper(lookupWords.front()));
    }
    lookupThisWord(0);
    CancelCall("enableScrollRect");
    CallLater("enableScrollRect", kScrollDelaySeconds, [this] { explanationScrollRect->SetEnabled(true); });
}

void SimpleDictionaryViewController::lookupThisWord(int index) {
    if (index < 0 || index >= static_cast<int>(wordExplanation.size())) return;
    for (size_t frame = 0; frame < btnAroundImages.size(); ++frame) {
        btnAroundImages[frame]->node().SetActive(static_cast<int>(frame) == index);
    }
    explanationText->SetText(wordExplanation[index]);
    // Each meaning starts at its top, however far the last one was scrolled.
    explanationScrollRect->SetOffset(0);
}

}  // namespace lexmoor
