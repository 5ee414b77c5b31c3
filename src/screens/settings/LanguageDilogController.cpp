#include "screens/settings/LanguageDilogController.h"

#include "data/LanguageService.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace lexmoor {
namespace {

/// The chosen row shows with two rows above it, where there are two.
constexpr int kRowsAboveChoice = 2;

}  // namespace

void LanguageItem::SelectLanguage() {
    Select->SetActive(true);
    if (changeTextColor) text->SetColor(kWhite);
}

void LanguageItem::CancelLanguage() {
    Select->SetActive(false);
    if (changeTextColor) text->SetColor(kTextColor);
}

void LanguageDilogController::OnWake() {
    languageType = static_cast<int>(LanguageService::CurrentLanguage());
    instance_ = this;
}

/// In case the language was changed elsewhere, the list starts from the one in use.
void LanguageDilogController::OnOpen() {
    languageType = static_cast<int>(LanguageService::CurrentLanguage());
    for (LanguageItem* item : items) item->CancelLanguage();
    items[languageType]->SelectLanguage();
    Grid->SetOffset(static_cast<float>(languageType - kRowsAboveChoice) * kRowPitch);
}

void LanguageDilogController::SelectLanguage(int newLanguage) {
    if (newLanguage == languageType || newLanguage < 0 || newLanguage >= kLanguageCount) return;
    items[languageType]->CancelLanguage();
    items[newLanguage]->SelectLanguage();
    languageType = newLanguage;
}

void LanguageDilogController::OnClose() { LanguageService::SetCurrentLanguage(LanguageNumbered(languageType)); }

}  // namespace lexmoor
