#pragma once

#include "board/Point.h"
#include "data/Singletons.h"

namespace lexmoor {

class Image;
class WordGestureReceiver;

/// The bar that grows from the pressed cell of a straight-line board. It picks the cells under it.
class GUILinePath : public SingleInstance<GUILinePath> {
public:
    /// The last swipe. They outlast it, so that a found word's line can be drawn from them.
    static inline Point StartPoint;
    static inline Handle<WordGestureReceiver> StartLetter;
    static inline int Dir = kNoDirection;

    /// On a node of its own, anchored like the cells.
    Handle<Image> LineImage;

    void TouchDown(Point point);
    /// Starts a bar if there is none. A point that snaps to outside the grid is ignored.
    void TouchMove(Point point);
    void ResetLine();

private:
    void OnEnable() override;
    void OnDisable() override { ResetLine(); }
    void UpdateLine();

    static inline const ResetEachRun reset_{StartPoint, Dir};

    bool isFirst_ = true;
};

}  // namespace lexmoor
