#pragma once

#include <array>

#include "data/LanguageType.h"
#include "shell/PopupView.h"

namespace lexmoor {

class Label;
class ScrollView;

/// A row of the list of languages.
class LanguageItem : public Component {
public:
    static constexpr Color kTextColor = Color::Hex(0x424a54);

    Handle<Node> Select;
    Handle<Label> text;
    /// The row's text turns white while it is chosen.
    bool changeTextColor = false;

    void SelectLanguage();
    void CancelLanguage();
};

/// The list of languages, each in its own name. The choice is made when the list closes, however it closes.
class LanguageDilogController : public PopupView {
public:
    static constexpr float kRowPitch = 150;

    LanguageDilogController() : PopupView({.closesWhileOpening = false}) {}

    static LanguageDilogController* Instance() { return instance_.Get(); }

    int languageType = 0;
    Handle<ScrollView> Grid;
    std::array<Handle<LanguageItem>, kLanguageCount> items;

    /// Marks a row; nothing else changes until the list closes.
    void SelectLanguage(int newLanguage);

private:
    void OnWake() override;
    void OnOpen() override;
    void OnClose() override;

    static inline Handle<LanguageDilogController> instance_;
};

}  // namespace lexmoor
