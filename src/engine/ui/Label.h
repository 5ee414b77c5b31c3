#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace lexmoor {

/// Text in its node's rectangle, with the tags of `ParseRichText`. It takes text in logical order and shapes it
/// itself. Nothing is laid out before it is drawn or measured.
class Label : public Graphic {
public:
    explicit Label(TextView text = {}, float fontSize = 48, Color color = kBlack);

    const Text& GetText() const { return markup_; }
    /// Without the tags. Character indexes count in this.
    const Text& PlainText() const { return text_.plain; }
    Label& SetText(TextView text);

    float FontSize() const { return style_.size; }
    Label& SetFontSize(float size);
    Label& SetWeight(FontWeight weight);
    /// Where the text sits in the node, as one of `anchor::`. The default is the centre.
    Label& SetAlignment(Vec2 alignment);
    /// Breaks lines at the node's width.
    Label& SetWrap(bool wrap);
    /// Shrinks the text until it fits the node, down to this size; 0 never shrinks.
    Label& SetBestFit(float leastFontSize);
    Label& SetLetterSpacing(float spacing);
    Label& SetLineSpacing(float factor);
    Label& SetOutline(Color color, float width);
    Label& SetShadow(Color color, Vec2 offset, float blur);

    /// At the full font size; wrapped at the node's width if it wraps.
    Vec2 PreferredSize() const;
    int LineCount() const { return Shown().LineCount(); }
    /// The box round the text, in the node's space.
    Rect TextRect() const { return TextRectIn(node().LocalRect()); }
    /// The cell of a character (its advance by the line's height) in the node's space, wherever the script puts it.
    /// An index outside the text gives an empty rectangle at the pivot.
    Rect CharacterRect(int index) const;
    Vec2 CharacterWorldPosition(int index) const { return node().ToWorld(CharacterRect(index).Centre()); }
    /// It stays inside the node and every glyph exists. A side of no length sets no limit.
    bool Fits() const;

    void Paint(Painter& painter) const override;

private:
    template <class T>
    Label& Restyle(T& field, T value);
    const TextLayout& Shown() const { return *ShownIn(node().Size()); }
    const std::shared_ptr<const TextLayout>& ShownIn(Vec2 box) const;
    std::shared_ptr<const TextLayout> LayOut(float fontSize, float boxWidth) const;
    Rect TextRectIn(const Rect& box) const;
    /// The colour that goes into the pixels. Where it can, that is white, and the label's colour only tints them.
    Color BakedColor() const;

    Text markup_;
    RichText text_;
    TextStyle style_;
    Vec2 alignment_ = anchor::kCentre;
    float leastFontSize_ = 0;
    bool wrap_ = false;

    struct Cache {
        std::shared_ptr<const TextLayout> layout;
        Vec2 box;
        Color color;
        float fontSize = 0;
    };
    mutable Cache cache_;
};

}  // namespace lexmoor
