#pragma once

#include "engine/ui/Label.h"
#include "platform/Log.h"

namespace lexmoor {

/// While it is enabled, spreads the letters of the label beside it. A centred line keeps its centre.
class TextSpacing : public Component {
public:
    explicit TextSpacing(float textSpacing = 1) : textSpacing_(textSpacing) {}

private:
    void OnEnable() override {
        if (!Spread(textSpacing_)) LogError("Missing Text component");
    }
    void OnDisable() override { Spread(0); }

    bool Spread(float spacing) const {
        Label* label = node().Get<Label>();
        if (label) label->SetLetterSpacing(spacing);
        return label != nullptr;
    }

    float textSpacing_;
};

}  // namespace lexmoor
