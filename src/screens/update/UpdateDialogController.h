#pragma once

#include "shell/PopupView.h"

namespace lexmoor {

class Label;

/// Asks players of some versions to update, as often as the configuration says. From 100 times on it cannot be closed.
class UpdateDialogController : public PopupView {
public:
    static constexpr int kForcedRemindTimes = 100;

    UpdateDialogController() : PopupView({.closesWhileOpening = false}) {}

    Handle<Label> titleText;
    Handle<Label> contentText;
    Handle<Label> buttonText;
    Handle<Node> closeObj;

    /// Shows the dialog when it is due, once a run, and answers whether it did.
    bool IsShowUpdateDialog();
    /// Opens the store; a dialog that can be closed then closes.
    void OnUpdateBtnClick();

    bool IsForced() const { return forced_; }

private:
    enum class Due { Undecided, Due, Closed };

    void OnStart() override;
    bool AcceptsClose() const override { return !forced_ && PopupView::AcceptsClose(); }
    void OnClose() override { updateFlag_ = Due::Closed; }

    Due updateFlag_ = Due::Undecided;
    bool forced_ = false;
};

}  // namespace lexmoor
