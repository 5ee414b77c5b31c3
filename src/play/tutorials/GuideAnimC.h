#pragma once

#include "play/tutorials/GuideAnim.h"

namespace lexmoor {

class GameLetterGridCell;
class Image;
class WordGestureReceiverCross;

/// The first level of the wheel modes: for each word in turn its letters on the wheel and its cells in the answer grid
/// are lifted over the dimmer, and a hand draws the swipe from letter to letter. Only that word is accepted, and only
/// its letters take touches. A letter that the word has twice is drawn from two of the wheel's letters.
class GuideAnimC : public GuideAnim {
public:
    // Set on the template, beside the base's `GuideObj`, `content`, `Figer` and `LetterPanel`.
    Handle<Node> rt;  ///< The text, the hand and the lines; hidden while the player drags.
    Handle<Image> FigerImage;
    std::vector<Handle<Image>> LineImage;  ///< In `LetterPanel`, one for each gap between letters.

    /// The panel's scale: Connect's for a narrow screen, Cross's also for what the banner takes.
    static float PanelScale(bool cross, float ratio, float bannerHeight);
    /// For each letter of the word, a wheel letter that shows it, each used once; a letter that the wheel lacks has
    /// none.
    static std::vector<WordGestureReceiverCross*> LettersFor(const Text& word,
                                                             const std::vector<WordGestureReceiverCross*>& wheel);

    /// Lets the current word's letters and cells down.
    void ClearLastGuide();

private:
    void OnStart() override;
    void OnDestroy() override;

    void LayOutPanel();
    /// The step at `Index`; false when there is none.
    bool PlayStep();
    void PlayAnimation();
    void OnWordAccepted();
    void FreeWheel();

    std::vector<Handle<WordGestureReceiverCross>> guideList;
    std::vector<Handle<GameLetterGridCell>> cellList;
    Tween sAction;
};

}  // namespace lexmoor
