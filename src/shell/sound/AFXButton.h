#pragma once

#include "shell/sound/SoundManager.h"

namespace lexmoor {

/// Gives the button on its node a click sound.
class AFXButton : public Component {
public:
    explicit AFXButton(UIAFX type = UIAFX::ui_click) : UIAFXType(type) {}

    UIAFX UIAFXType;

private:
    void OnStart() override;
};

}  // namespace lexmoor
