#pragma once

#include "platform/desktop/text/PangoLayouts.h"

namespace lexmoor {

/// Pango shapes and breaks the lines; this places them, because fonts of different scripts disagree on line height.
class ShapedText : public TextLayout {
public:
    ShapedText(PangoContext* context, TextRequest request);

    const TextRequest& Request() const { return request_; }

    Vec2 Size() const override { return textSize_ + Vec2{margin_, margin_} * 2; }
    /// Glyphs are drawn at exactly `pixelsPerUnit` from the top left, in a bitmap whose size is rounded up.
    Bitmap Rasterize(float pixelsPerUnit) const override;

    Vec2 TextSize() const override { return textSize_; }
    float Margin() const override { return margin_; }
    int LineCount() const override { return static_cast<int>(lines_.size()); }
    Rect CharacterRect(int index) const override;
    bool HasMissingGlyph() const override { return pango_layout_get_unknown_glyphs_count(layout_.get()) > 0; }

private:
    /// Glyphs of one font and look.
    struct Run {
        const PangoGlyphItem* glyphs;
        float x;  ///< From the line's left.
        float size;
        Color color;
        bool italic;
    };

    struct Line {
        std::vector<Run> runs;  ///< From left to right.
        Rect box;
        float baseline;
    };

    class Painter;

    Run StyleRun(const PangoGlyphItem* glyphs, float x) const;
    Line MeasureLine(const PangoLayoutLine* shaped, float top) const;
    /// A mark set on an unseen base is as wide as its own ink, so that it stands in the middle of its cell.
    static void FitToInk(const PangoLayoutLine* shaped, Line& line, float& width);
    void AlignLines();
    float MeasureMargin() const;

    TextRequest request_;
    Owned<PangoLayout, g_object_unref> layout_;
    std::vector<Line> lines_;
    Vec2 textSize_;
    float margin_ = 0;
};

}  // namespace lexmoor
