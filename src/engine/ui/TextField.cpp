/*
 * Turns typed characters into one line of text and redraws the label after each change. A click
 * starts editing, Take changes text_ while editing_ is set, and Enter or a press outside ends it
 * through EndEditing, which hands the text to onEndEdit. Show works out the label from text_ and
 * editing_ alone.
 */
#include "engine/ui/TextField.h"

#include "engine/Engine.h"
#include "engine/PointerInput.h"
#include "engine/ui/Label.h"

namespace lexmoor {
namespace {

constexpr size_t kLongestText = 64;
constexpr float kPlaceholderAlpha = 0.45f;

}  // namespace

TextField::TextField(Label& label, Text placeholder) : label_(&label), placeholder_(std::move(placeholder)) {
    SetPressedScale(1);
}

void TextField::OnEnable() {
    engine().onTyped.AddWhileEnabled(this, &TextField::Take);
    engine().Pointer().onDown.AddWhileEnabled(this, [this] {
        if (!Contains(engine().Pointer().WorldPosition())) EndEditing();
    });
    Show();
}

void TextField::SetText(TextView text) {
    text_ = text;
    Show();
}

void TextField::OnClick() {
    editing_ = IsInteractable();
    Show();
    Button::OnClick();
}

void TextField::Take(TextView typed) {
    for (const char16_t character : typed) {
        if (!editing_) return;
        if (character == u'\n') return EndEditing();
        if (character == u'\b' && !text_.empty()) text_.pop_back();
        // A backspace on an empty text also gets here and is dropped, as control characters sort
        // below the space.
        if (character >= u' ' && text_.size() < kLongestText) text_ += character;
        Show();
    }
}

void TextField::EndEditing() {
    // Clearing the flag first makes a second call do nothing, so onEndEdit fires once per edit,
    // and Show then draws without the cursor.
    if (!std::exchange(editing_, false)) return;
    Show();
    onEndEdit(text_);
}

void TextField::Show() {
    const bool showsPlaceholder = text_.empty() && !editing_;
    label_->SetText(showsPlaceholder ? placeholder_ : editing_ ? text_ + u'|' : text_);
    label_->SetAlpha(showsPlaceholder ? kPlaceholderAlpha : 1);
}

}  // namespace lexmoor
