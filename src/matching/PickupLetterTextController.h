#pragma once

#include "engine/Node.h"
#include "platform/Text.h"

namespace lexmoor {

class CanvasGroup;
class Image;
class Label;
enum class Mode;

/// The bubble that shows the letters picked so far, and then what became of them.
class PickupLetterTextController : public Component {
public:
    explicit PickupLetterTextController(Mode mode) : mode_(mode) {}

    Handle<Node> PickupLetterTray;
    Handle<Image> textBackground;
    Handle<Label> pickupLetterText;
    Handle<CanvasGroup> canvasGroup;
    /// Each plays while it is active: for a word that was found before, and for a wrong one.
    Handle<Node> correctAnimation;
    Handle<Node> wrongAnimation;

    const Text& pickupWord() const { return pickupWord_; }

private:
    void OnStart() override;
    void OnDisable() override { ResetPickupWord(); }

    void UpdatePickupWord(const Text& letters);
    void SetPickupWord(Text word);
    void ResetPickupWord() { SetPickupWord({}); }
    void StopAnimation();
    void PickupCorrectWord();
    void PlayAndClear(Node& animation);
    void onGuideViewPresent(std::string_view type);
    void onGuideViewDismiss(std::string_view type);

    Mode mode_;
    Text pickupWord_;
};

}  // namespace lexmoor
