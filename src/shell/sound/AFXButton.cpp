/*
 * Plays a sound at each tap, reading UIAFXType then, so a later change of type counts.
 */
#include "shell/sound/AFXButton.h"

#include "engine/ui/Button.h"

namespace lexmoor {

void AFXButton::OnStart() {
    Button* button = node().Get<Button>();
    if (!button) return;
    button->onClick.Add(this, [this] {
        if (auto* sounds = SoundManager::Instance()) sounds->PlayUISoundEffect(UIAFXType);
    });
}

}  // namespace lexmoor
