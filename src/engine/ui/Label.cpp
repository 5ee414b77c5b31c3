/*
 * Lays text out on demand and draws it as one tinted bitmap. Setters drop the cached layout
 * through Restyle; measuring and painting go through ShownIn, which makes it again when it is gone
 * or when the box or the baked colour has changed. ShownIn returns a reference into the cache, so
 * a later change to the label also changes what that reference sees.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Painter.h"
#include "platform/Platform.h"

namespace lexmoor {
namespace {

// With the slack, text 100.8 wide still fits a box of 100, but 101.5 does not.
bool FitsIn(Vec2 text, Vec2 box) {
    constexpr float kSlack = 1;
    return (box.x <= 0 || text.x <= box.x + kSlack) && (box.y <= 0 || text.y <= box.y + kSlack);
}

}  // namespace

Label::Label(TextView text, float fontSize, Color color)
    : Graphic(color), markup_(text), text_(ParseRichText(text)), style_{.size = fontSize} {}

template <class T>
Label& Label::Restyle(T& field, T value) {
    if (!Change(field, std::move(value))) return *this;
    // Dropped and not rebuilt, so several setters in a row cost one layout when the text is next
    // needed.
    cache_ = {};
    node().InvalidateLayout();
    return *this;
}

Label& Label::SetText(TextView text) {
    if (text == markup_) return *this;
    Restyle(markup_, Text(text));
    text_ = ParseRichText(markup_);
    return *this;
}

Label& Label::SetFontSize(float size) { return Restyle(style_.size, size); }

Label& Label::SetWeight(FontWeight weight) { return Restyle(style_.weight, weight); }

Label& Label::SetAlignment(Vec2 alignment) {
    // Only exactly 0 and 1 align the lines to a side; anything else centres them.
    const TextAlign lines = alignment.x == 0   ? TextAlign::Left
                            : alignment.x == 1 ? TextAlign::Right
                                               : TextAlign::Centre;
    return Restyle(alignment_, alignment).Restyle(style_.align, lines);
}

Label& Label::SetWrap(bool wrap) { return Restyle(wrap_, wrap); }

Label& Label::SetBestFit(float leastFontSize) { return Restyle(leastFontSize_, leastFontSize); }

Label& Label::SetLetterSpacing(float spacing) { return Restyle(style_.letterSpacing, spacing); }

Label& Label::SetLineSpacing(float factor) { return Restyle(style_.lineSpacing, factor); }

Label& Label::SetOutline(Color color, float width) {
    return Restyle(style_.outlineColor, color).Restyle(style_.outlineWidth, width);
}

Label& Label::SetShadow(Color color, Vec2 offset, float blur) {
    return Restyle(style_.shadowColor, color).Restyle(style_.shadowOffset, offset).Restyle(style_.shadowBlur, blur);
}

// One tint over everything would also discolour an outline or coloured spans, so with those the
// label's own colour is baked in opaque and the tint carries only its alpha. Otherwise white is
// baked, and a change of colour keeps the layout.
Color Label::BakedColor() const {
    const bool hasOtherColors = style_.outlineColor.a > 0 ||
                                std::ranges::any_of(text_.spans, [](const TextSpan& span) { return !!span.color; });
    return hasOtherColors ? GetColor().WithAlpha(1) : kWhite;
}

std::shared_ptr<const TextLayout> Label::LayOut(float fontSize, float boxWidth) const {
    TextRequest request{text_.plain, text_.spans, style_, BakedColor(), wrap_ ? std::max(boxWidth, 0.f) : 0};
    // Letter spacing and the sizes of spans shrink along with the font: at 24 instead of 48, a
    // span of 60 becomes 30.
    const float shrink = style_.size > 0 ? fontSize / style_.size : 1;
    request.style.size = fontSize;
    request.style.letterSpacing *= shrink;
    for (TextSpan& span : request.spans) {
        if (span.size) *span.size *= shrink;
    }
    return platform().textShaper->LayOut(request);
}

const std::shared_ptr<const TextLayout>& Label::ShownIn(Vec2 box) const {
    // Without wrapping or shrinking the box has no effect on the layout, and clearing it lets the
    // cache survive a resize.
    if (!wrap_ && leastFontSize_ == 0) box = {};
    if (cache_.layout && cache_.box == box && cache_.color == BakedColor()) return cache_.layout;

    cache_ = {LayOut(style_.size, box.x), box, BakedColor(), style_.size};
    while (leastFontSize_ > 0 && cache_.fontSize > leastFontSize_ && !FitsIn(cache_.layout->TextSize(), box)) {
        // One line shrinks in proportion, so it can jump to its size; wrapped text has to feel its way.
        constexpr float kStep = 0.95f;
        const float widthShare = box.x > 0 ? box.x / cache_.layout->TextSize().x : 1;
        const float smaller = cache_.fontSize * (wrap_ || widthShare >= 1 ? kStep : widthShare);
        cache_.fontSize = std::max(leastFontSize_, std::min(std::floor(smaller), cache_.fontSize - 1));
        cache_.layout = LayOut(cache_.fontSize, box.x);
    }
    return cache_.layout;
}

Vec2 Label::PreferredSize() const {
    // Shown() may already be shrunk, so with best fit the text is measured at full size, apart
    // from the cache.
    return leastFontSize_ > 0 ? LayOut(style_.size, node().Size().x)->TextSize() : Shown().TextSize();
}

Rect Label::TextRectIn(const Rect& box) const {
    const Vec2 size = ShownIn(box.Size())->TextSize();
    // Matches the same share of box and text: at 0.5, text 80 wide in a box from 0 to 200 runs
    // from 60 to 140.
    const Vec2 corner = box.At(alignment_) - size * alignment_;
    return {corner, corner + size};
}

Rect Label::CharacterRect(int index) const {
    if (index < 0 || index >= std::ssize(text_.plain)) return {};
    // The layout counts y downwards from its top left and the node counts it upwards, hence the
    // flip.
    return Affine::From(TextRect().At(anchor::kTopLeft), 0, {1, -1}).Bounds(Shown().CharacterRect(index));
}

// Judges the text as shown, after any shrinking by best fit.
bool Label::Fits() const { return FitsIn(Shown().TextSize(), node().Size()) && !Shown().HasMissingGlyph(); }

void Label::Paint(Painter& painter) const {
    if (text_.plain.empty() || Alpha() <= 0) return;
    const auto& layout = ShownIn(painter.NodeRect().Size());
    const PictureRef picture = layout;
    // The bitmap reaches past the text by its margin, so its corner is taken from the grown box.
    const Vec2 topLeft = painter.Snapped(TextRectIn(painter.NodeRect()).Grown(layout->Margin()).At(anchor::kTopLeft));
    const Color tint = BakedColor() == kWhite ? GetColor() : kWhite.WithAlpha(Alpha());

    // The bitmap is rounded up to whole pixels; covering exactly those keeps the glyphs sharp.
    const float density = painter.Density();
    const Vec2 pixels = layout->Size() * density;
    // The height is negative because the quad hangs down from its top left. At density 2 a width
    // of 100.3 is 200.6 pixels, which becomes 201, or 100.5 units.
    const Vec2 size = Vec2{std::ceil(pixels.x), -std::ceil(pixels.y)} / density;
    painter.Quad({picture, density, tint}, Rect::Between(topLeft, topLeft + size));
}

}  // namespace lexmoor
