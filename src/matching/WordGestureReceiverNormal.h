#pragma once

#include "matching/WordGestureReceiver.h"

namespace lexmoor {

/// A cell of a straight-line board. It leaves the picking to the selection bar.
class WordGestureReceiverNormal : public WordGestureReceiver {
public:
    /// Shown in place of the letter on a blocked cell.
    Handle<Node> BarrierImage;

    void Init(char16_t key, bool isFiller) override;

private:
    void OnPress() override;
    void OnEnter() override;
};

}  // namespace lexmoor
