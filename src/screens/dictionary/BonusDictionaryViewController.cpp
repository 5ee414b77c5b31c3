/*
 * Lists the bonus words the player has discovered and opens a detail panel for one of them. An
 * item hands its word to the controller, which stores it in the static checkingWord before
 * activating the panel, as the panel's OnOpen reads the word from there.
 */
#include "screens/dictionary/BonusDictionaryViewController.h"

#include "data/LanguageService.h"
#include "data/WordDictionary.h"
#include "engine/ui/Label.h"
#include "screens/dictionary/DictionaryViewController.h"
#include "shell/uikit/GUIGameObject.h"

namespace lexmoor {

void BonusDictionaryItem::SetWord(const Text& word) {
    // The word is kept unshaped for the lookup; the Arabic shaping and upper case below serve the
    // label alone.
    word_ = word;
    const Text shaped = LanguageService::IsCurrentArabic() ? LanguageService::ArabicText(word) : word;
    WordText->SetText(ToUpper(shaped));
}

void BonusDictionaryItem::checkDetail() {
    if (vc) vc->CheckDetailForWord(word_);
}

void BonusDictionaryViewController::OnOpen() {
    // Items of an earlier opening go first, or their words would be listed twice.
    GUIGameObject::DestroyChildren(*wordItemTransform);
    for (const Text& word : WordDictionary::Instance()->playerDiscoveredBonusWord) {
        auto& item = *wordItemTransform->Instantiate(itemTemplate, "Item").Get<BonusDictionaryItem>();
        item.vc = this;
        item.SetWord(word);
    }
}

void BonusDictionaryViewController::CheckDetailForWord(const Text& word) {
    BonusDictionaryDetailViewController::checkingWord = word;
    detailObject->SetActive(true);
}

void BonusDictionaryDetailViewController::OnOpen() {
    WordText->SetText(checkingWord);
    wordDetailText->SetText(MeaningsOf(checkingWord).value_or(NoMeaningText()));
}

}  // namespace lexmoor
