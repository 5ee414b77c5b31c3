#pragma once

#include "engine/ui/Button.h"
#include "platform/Text.h"

namespace lexmoor {

class Label;

/// One line of typed text, shown in a label. A tap gives it the keyboard; Enter or a tap elsewhere takes it away.
class TextField : public Button {
public:
    TextField(Label& label, Text placeholder);

    const Text& GetText() const { return text_; }
    void SetText(TextView text);

    Event<const Text&> onEndEdit;

    void OnClick() override;

private:
    void OnEnable() override;
    void OnDisable() override { editing_ = false; }
    void Take(TextView typed);
    void EndEditing();
    void Show();

    Handle<Label> label_;
    Text placeholder_;
    Text text_;
    bool editing_ = false;
};

}  // namespace lexmoor
