#pragma once

#include "shell/ApplicationSceneManager.h"
#include "shell/ScreenController.h"

namespace lexmoor {

/// Level select fades in over the picture of its series.
class SelectLevelViewController : public SingleScreen<SelectLevelViewController> {
public:
    void ViewWillAppear() override {
        ApplicationSceneManager::Instance()->ShowBackgroundCanvas();
        SingleScreen::ViewWillAppear();
    }
};

}  // namespace lexmoor
