#pragma once

#include <vector>

#include "engine/Node.h"
#include "platform/Text.h"

namespace lexmoor {

class TextField;

/// The developer's panel: coins, items, level jumps, and commands that rewrite the test-group switches.
class TestMode : public Component {
public:
    /// A command has rewritten a switch that decides which modes or words there are.
    static inline Event<> OnModeUserTypeChange;

    /// The first holds the text field with the step of `NextLevel`.
    std::vector<Handle<Node>> selection;
    Handle<TextField> inputField;

    /// Runs the first known command found anywhere in the line, such as "full 4" or "theme".
    static void RunCommand(TextView line);

    void OnTestBtnClick();
    /// Adds 500.
    void Add100000Coin();
    void OnItemAddBtnClick();
    void UnlockToLastLevel();
    void HintAWord();
    void NextLevel();
    void PreviousLevel();
    void RemoveSelection();
    void SetSwap();
    void SetSpainHide();

private:
    int Step() const;
};

/// Leaves its node active only for developers.
class IsShowTestBtn : public Component {
private:
    void OnStart() override;
};

}  // namespace lexmoor
