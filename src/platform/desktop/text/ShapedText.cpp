/*
 * Places the lines that Pango has shaped, measures the room they need and draws them into bitmaps.
 * The constructor stacks the lines from top to bottom, aligns them once the widest is known, and
 * then measures a margin wide enough for overhanging ink, outline and shadow. Rasterize hands the
 * result to Painter, which draws shadow, outline and letters in that order. Runs point at glyphs
 * owned by layout_, so that layout must stay alive and unchanged as long as the lines are used.
 */
#include "platform/desktop/text/ShapedText.h"

#include <pango/pangocairo.h>

#include "platform/Pixels.h"
#include "platform/desktop/CairoTypes.h"

namespace lexmoor {
namespace {

constexpr float kLineHeightEms = 1.2f;
constexpr float kCapitalHeightEms = 0.705f;
constexpr float kItalicSlant = 0.2f;
constexpr float kDeviationPerBlur = 0.5f;
constexpr float kBlurReachDeviations = 3;
/// Keeps smoothed edges off the picture's rim, down to a quarter of a pixel to the unit.
constexpr float kClearRim = 4;

// A fully transparent outline counts as none, so it takes no room in the margin and is not drawn.
float OutlineWidth(const TextStyle& style) { return style.outlineColor.a > 0 ? style.outlineWidth : 0; }

// How far the shadow can stretch beyond the glyphs on any side. An offset of (2, -3) with a blur
// of 4 gives 3 + 4 * 0.5 * 3 = 9.
float ShadowReach(const TextStyle& style) {
    if (style.shadowColor.a <= 0) return 0;
    return std::max(std::abs(style.shadowOffset.x), std::abs(style.shadowOffset.y)) +
           style.shadowBlur * kDeviationPerBlur * kBlurReachDeviations;
}

}  // namespace

/// Fills glyphs as paths: drawn as text, each would be snapped to a whole pixel and small words would space unevenly.
class ShapedText::Painter {
public:
    Painter(const ShapedText& text, Bitmap& bitmap, float pixelsPerUnit, Vec2 offset = {})
        : text_(text), cairo_(cairo_create(SurfaceOf(bitmap).get())) {
        // Scaled first, so that the margin and the offset below are in canvas units.
        cairo_scale(cairo_.get(), pixelsPerUnit, pixelsPerUnit);
        cairo_translate(cairo_.get(), text.margin_ + offset.x, text.margin_ + offset.y);
        cairo_set_line_join(cairo_.get(), CAIRO_LINE_JOIN_ROUND);
    }

    /// The glyphs, grown by `outline`, in one colour. A run that is faded fades here too.
    void Silhouette(Color color, float outline) {
        cairo_set_line_width(cairo_.get(), 2 * outline);
        // The group takes the colour's alpha once, as a whole. Painted directly, a translucent
        // outline would darken where neighbouring glyphs overlap.
        cairo_push_group(cairo_.get());
        ForEachRunPath([&](const Run& run) {
            SetColor(color.WithAlpha(run.color.a));
            if (outline > 0) cairo_stroke_preserve(cairo_.get());
            cairo_fill(cairo_.get());
        });
        cairo_pop_group_to_source(cairo_.get());
        cairo_paint_with_alpha(cairo_.get(), color.a);
    }

    void Letters() {
        ForEachRunPath([&](const Run& run) {
            SetColor(run.color);
            cairo_fill(cairo_.get());
        });
    }

private:
    void SetColor(Color color) { cairo_set_source_rgba(cairo_.get(), color.r, color.g, color.b, color.a); }

    // `paint` must use up the current path, as cairo_fill does, or the next run's glyphs would be
    // added to it.
    void ForEachRunPath(const auto& paint) {
        for (const Line& line : text_.lines_) {
            for (const Run& run : line.runs) {
                // Heights above the baseline are negative, so the negative slant leans letters to
                // the right: a point 10 above it moves 2 along.
                const cairo_matrix_t place{
                    1, 0, run.italic ? -kItalicSlant : 0, 1, line.box.min.x + run.x, line.baseline};
                cairo_save(cairo_.get());
                cairo_transform(cairo_.get(), &place);
                cairo_move_to(cairo_.get(), 0, 0);
                pango_cairo_glyph_string_path(cairo_.get(), run.glyphs->item->analysis.font, run.glyphs->glyphs);
                // This restores the transform but keeps the path, so strokes are not slanted with
                // the glyphs.
                cairo_restore(cairo_.get());
                paint(run);
            }
        }
    }

    const ShapedText& text_;
    CairoContext cairo_;
};

ShapedText::ShapedText(PangoContext* context, TextRequest request)
    : request_(std::move(request)), layout_(MakePangoLayout(context, request_)) {
    float top = 0;
    for (const GSList* each = pango_layout_get_lines_readonly(layout_.get()); each; each = each->next) {
        const Rect box = lines_.emplace_back(MeasureLine(static_cast<PangoLayoutLine*>(each->data), top)).box;
        textSize_ = {std::max(textSize_.x, box.max.x), box.max.y};
        top += box.Height() * request_.style.lineSpacing;
    }
    AlignLines();
    margin_ = MeasureMargin();
}

Bitmap ShapedText::Rasterize(float pixelsPerUnit) const {
    const TextStyle& style = request_.style;
    Bitmap bitmap = ClearBitmap(Size() * pixelsPerUnit);
    // Drawn and blurred while the bitmap holds nothing else, so that outline and letters stay
    // sharp. The offset's y is negated because Cairo's runs downwards.
    if (style.shadowColor.a > 0) {
        Painter(*this, bitmap, pixelsPerUnit, {style.shadowOffset.x, -style.shadowOffset.y})
            .Silhouette(style.shadowColor, OutlineWidth(style));
        Blur(bitmap, style.shadowBlur * kDeviationPerBlur * pixelsPerUnit);
    }
    Painter painter(*this, bitmap, pixelsPerUnit);
    if (OutlineWidth(style) > 0) painter.Silhouette(style.outlineColor, style.outlineWidth);
    painter.Letters();
    return bitmap;
}

Rect ShapedText::CharacterRect(int index) const {
    const int offset = ByteOffset(request_.text, index);
    int line = 0, leading = 0, trailing = 0;
    // The character's leading and trailing edges, counted from its line's left. In right-to-left
    // text the leading edge is the one on the right.
    pango_layout_index_to_line_x(layout_.get(), offset, false, &line, &leading);
    pango_layout_index_to_line_x(layout_.get(), offset, true, &line, &trailing);
    const Rect& box = lines_[std::clamp(line, 0, LineCount() - 1)].box;
    return Rect::Between({box.min.x + FromPango(leading), box.min.y}, {box.min.x + FromPango(trailing), box.max.y});
}

ShapedText::Run ShapedText::StyleRun(const PangoGlyphItem* glyphs, float x) const {
    Run run{glyphs, x, request_.style.size, request_.color, false};
    const int offset = glyphs->item->offset;
    // Pango counts in bytes and spans count in characters, so the text before the run is decoded
    // to count them. When the text opens on a mark, the shaped text has one character more in
    // front, which is taken off again.
    const int shapedIndex = ToText({pango_layout_get_text(layout_.get()), size_t(offset)}).size();
    const int index = request_.spans.empty() ? 0 : std::max(0, shapedIndex - (OpensOnMark(request_.text) ? 1 : 0));
    // The run's first character decides for all of it. Where spans overlap, the last one to set a
    // size or colour wins, while italic from any of them stays.
    for (const TextSpan& span : request_.spans) {
        if (index < span.begin || index >= span.end) continue;
        run.size = span.size.value_or(run.size);
        run.color = span.color.value_or(run.color);
        run.italic |= span.italic;
    }
    return run;
}

ShapedText::Line ShapedText::MeasureLine(const PangoLayoutLine* shaped, float top) const {
    Line line;
    // A line without runs takes the style's size, so that a blank line keeps its height.
    float width = 0, em = shaped->runs ? 0 : request_.style.size;
    for (const GSList* each = shaped->runs; each; each = each->next) {
        const Run& run = line.runs.emplace_back(StyleRun(static_cast<PangoGlyphItem*>(each->data), width));
        width += FromPango(pango_glyph_string_get_width(run.glyphs->glyphs));
        em = std::max(em, run.size);
    }
    if (OpensOnMark(request_.text) && top == 0) FitToInk(shaped, line, width);
    line.box = {{0, top}, {width, top + em * kLineHeightEms}};
    // Centres the capitals in the box. At size 20 the box is 24 high and the baseline 12 + 7.05 =
    // 19.05 down, which leaves 4.95 above and below them.
    line.baseline = line.box.Centre().y + em * kCapitalHeightEms / 2;
    return line;
}

void ShapedText::FitToInk(const PangoLayoutLine* shaped, Line& line, float& width) {
    PangoRectangle ink;
    pango_layout_line_get_extents(const_cast<PangoLayoutLine*>(shaped), &ink, nullptr);
    // Ink that starts at -3 moves the runs 3 to the right, so that it begins at the line's left
    // edge.
    for (Run& run : line.runs) run.x -= FromPango(ink.x);
    width = FromPango(ink.width);
}

void ShapedText::AlignLines() {
    const TextAlign align = request_.style.align;
    const float share = align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
    for (Line& line : lines_) {
        // In a text 100 wide, a line of 60 moves by 20 when centred and by 40 when set right. Runs
        // need no change, as their x counts from the line's left.
        const Vec2 shift{(textSize_.x - line.box.Width()) * share, 0};
        line.box = {line.box.min + shift, line.box.max + shift};
    }
}

float ShapedText::MeasureMargin() const {
    float overhang = 0;
    for (const Line& line : lines_) {
        for (const Run& run : line.runs) {
            PangoRectangle ink;
            pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &ink, nullptr);
            const Vec2 min{line.box.min.x + run.x + FromPango(ink.x), line.baseline + FromPango(ink.y)};
            const Vec2 beyond = min + Vec2{FromPango(ink.width), FromPango(ink.height)} - textSize_;
            // A slant carries high ink to the right and low ink to the left, so the allowance goes
            // on both sides: 4 units at size 20.
            const float slant = run.italic ? run.size * kItalicSlant : 0;
            overhang = std::max({overhang, slant - min.x, -min.y, slant + beyond.x, beyond.y});
        }
    }
    // The reaches add up because the shadow is cast by the outlined glyphs. An overhang of 1.5, an
    // outline of 2 and a shadow of 9 give 16.5 with the rim, rounded up to 17.
    return std::ceil(overhang + OutlineWidth(request_.style) + ShadowReach(request_.style) + kClearRim);
}

}  // namespace lexmoor
