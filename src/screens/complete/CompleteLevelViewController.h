#pragma once

#include "shell/Routing.h"
#include "shell/ScreenController.h"

namespace lexmoor {

/// The level-complete screen does not fade: its pieces come in one by one.
class CompleteLevelViewController : public SingleScreen<CompleteLevelViewController>, public IDic {
public:
    void ViewWillAppear() override;
    void ViewWillDisappear() override;
    void OnDictionaryBtnTap() override;

private:
    void OnEnable() override;
};

}  // namespace lexmoor
