#pragma once

#include "engine/Node.h"

namespace lexmoor {

class Image;

/// Beside a touch area: shows an image while it is held, and punches the node when it is clicked.
class UIViewButton : public Component {
public:
    Handle<Image> pointerDownImage;
    bool ScaleWhenPointerClick = true;
    /// A quick tap never shows the image.
    bool DelayShowPointerDownImage = true;

    void PointerDown();
    void PointerUp();
    void PointerClick();

private:
    void OnStart() override;
    void ShowPointerDownImage();
};

}  // namespace lexmoor
