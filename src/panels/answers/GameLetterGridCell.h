#pragma once

#include "engine/Node.h"
#include "platform/Color.h"
#include "platform/Text.h"

namespace lexmoor {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class Label;

/// How an answer slot that is still empty is painted: its face, and the edge drawn over the face's rim.
struct SlotLook {
    Color face;
    Color edge;
};
SlotLook EmptySlotLook(int theme, bool lightBackground);

/// A box of an answer grid. Its letter is hidden until its word is found or it is hinted.
class GameLetterGridCell : public Component {
public:
    /// The side of the template. A grid scales its cells to the size it needs.
    static constexpr float kSide = 158;
    /// The sorting order of a star that lies in its cell.
    static constexpr int kStarOrder = 1;

    /// All that is seen. The grid places the cell's own node, and the animations move this one.
    Handle<Node> rt;
    Handle<CanvasGroup> viewCanvas;
    Handle<Image> GridImage;
    Handle<Image> TipsFrameImage;
    /// The rim: pale on a found letter, and on an empty slot as `EmptySlotLook` gives.
    Handle<Image> RimImage;
    Handle<Image> StarBonusImage;
    Handle<Canvas> starCanvas;
    /// A star in flight passes over the HUD.
    int starFlightOrder = kStarOrder;
    Handle<Label> LetterText;
    Handle<Button> btn;
    /// Shakes the cell when it is activated.
    Handle<Node> shakeAnimationObject;
    Color originColor;

    Text Letter;
    Color filledColor;
    bool isStarWord = false;
    bool isReveal = false;
    /// Its word is found, and its letter is in the air.
    bool isAboutToReveal = false;

    /// The player has this letter, whether or not it has landed.
    bool IsWon() const { return isReveal || isAboutToReveal; }
    Node& View() const { return *rt; }

    /// Readies a cell for a new grid: hidden, and after `Reset` too small to see until it appears.
    void SetViewToOrigin(Text letter, Color fillColor, bool isBonus);
    void Reset();
    void SetIsStarWord();
    void ViewWillAppear();
    /// Sinks and fades. The answer is how long that takes.
    float ViewWillDisappear();

    void MarkAsRevealBeforeAnimationComplete() { isAboutToReveal = !isReveal; }
    /// Shows the letter, if it is not shown yet. A star that is on its way flies on.
    void SetViewToFillLetter();
    void Hint() { SetViewToFillLetter(); }
    /// Sends the star to the coin counter. The grid pays.
    void AnimateStar(float delay);

    /// Swings from side to side, for a word that has been found before.
    void Sway();
    void SetViewToAttention();
    void shakeAnimation() { shakeAnimationObject->Reactivate(); }

    /// Lifts the cell over a tutorial's shade with a `Canvas` on its node, and puts it back.
    void SetViewForGuideAppear();
    void SetViewForGuideDismiss();

    void ShowWordExplanationAcrossThisGrid() const;

private:
    void OnDisable() override;
    void PaintForBackground();
    void PutStarBack();

    Tween starFlight_;
};

}  // namespace lexmoor
