#pragma once

#include <array>

#include "engine/Node.h"
#include "platform/Picture.h"

namespace lexmoor {

class Image;
class Label;

/// One day of the calendar's grid.
class DateItem : public Component {
public:
    static constexpr Vec2 kPitch{130, 138};

    Handle<Label> text;
    Handle<Image> Star;
    Handle<Image> BG;
    /// Of any other day, and of today.
    std::array<PictureRef, 2> Sprites;

    /// Takes the place and the look of the day with this index, from 0.
    void Init(int index);
    void UpdateView(int index);
    void SetSelect(bool select);
    void SetStar(bool isComplete);

private:
    void SetHistory();
    void SetFuture();
    void SetCurrent();
    void SetLook(Color number, Color background, bool showsStar);
};

}  // namespace lexmoor
