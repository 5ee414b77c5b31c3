#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/Text.h"

namespace lexmoor {

enum class FontWeight { Bold, Black };
enum class TextAlign { Left, Centre, Right };

/// A look that differs from the rest over the characters [begin, end). Later spans win.
struct TextSpan {
    int begin = 0;
    int end = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool heavy = false;
    bool italic = false;

    bool operator==(const TextSpan&) const = default;
};

/// Lengths are canvas units. An outline or shadow with a clear colour is not drawn.
struct TextStyle {
    float size = 48;  ///< The em size.
    FontWeight weight = FontWeight::Bold;
    TextAlign align = TextAlign::Centre;  ///< Of the lines among themselves; the same for right-to-left text.
    float letterSpacing = 0;              ///< Between characters. Ignored in scripts that join.
    float lineSpacing = 1;                ///< A factor on the line height.
    Color outlineColor = kClear;
    float outlineWidth = 0;
    Color shadowColor = kClear;
    Vec2 shadowOffset;  ///< y up.
    float shadowBlur = 0;

    bool operator==(const TextStyle&) const = default;
};

struct TextRequest {
    Text text;  ///< In logical order, without tags.
    std::vector<TextSpan> spans;
    TextStyle style;
    Color color;
    float wrapWidth = 0;  ///< 0 breaks lines only at line feeds. A word longer than the width is not broken.

    bool operator==(const TextRequest&) const = default;
};

/// Shaped, ordered and wrapped text. As a picture it is the text's box with `Margin()` on every side.
class TextLayout : public Picture {
public:
    /// The box around the lines. A line is 1.2 em tall in every script, and capitals sit in its middle; ink may
    /// reach into the margin.
    virtual Vec2 TextSize() const = 0;
    virtual float Margin() const = 0;
    virtual int LineCount() const = 0;
    /// The cell (advance by line height) of the character at a logical index, from the box's top left, y down.
    virtual Rect CharacterRect(int index) const = 0;
    virtual bool HasMissingGlyph() const = 0;
};

class TextShaper {
public:
    virtual ~TextShaper() = default;

    /// Equal requests made close together share one layout, so a board of letters needs a texture a letter.
    virtual std::shared_ptr<const TextLayout> LayOut(const TextRequest& request) = 0;
};

}  // namespace lexmoor
