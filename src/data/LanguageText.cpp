/*
 * Fills a label from its key at the start and again after each language change.
 */
#include "data/LanguageText.h"

#include "data/LanguageService.h"
#include "engine/ui/Label.h"

namespace lexmoor {

void LanguageText::OnStart() {
    OnLanguageChanged();
    LanguageService::ChangeLanguageEvent.Add(this, &LanguageText::OnLanguageChanged);
}

void LanguageText::OnLanguageChanged() {
    const Handle<Label> label = node().Get<Label>();
    // A key missing from the new language leaves the text that the label last showed.
    const Text text = LanguageService::GetStringByKey(key_, label->GetText());
    label->SetText(isToUpper_ ? ToUpper(text) : text);
}

}  // namespace lexmoor
