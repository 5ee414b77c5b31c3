/*
 * Loads all the pictures before drawing, since the width shared by all cells comes from their
 * median aspect ratio. It then sizes the sheet and fills it row by row, with each caption in a
 * strip below its cell.
 */
#include "toolkit/sheet/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace lexmoor::toolkit {
namespace {

constexpr int kGap = 14;
constexpr int kCaptionHeight = 22;
constexpr double kCaptionSize = 14;

struct Cell {
    int x, y, width, height;
};

double Width(const Picture& picture) { return cairo_image_surface_get_width(picture.get()); }
double Height(const Picture& picture) { return cairo_image_surface_get_height(picture.get()); }

// For an even count this takes the upper of the middle two: 0.5, 1, 1.5 and 2 give 1.5. A median
// keeps one very wide picture from widening every cell. The list must not be empty.
double MedianAspect(const std::vector<Picture>& pictures) {
    std::vector<double> aspects;
    for (const Picture& picture : pictures) aspects.push_back(Width(picture) / Height(picture));
    std::ranges::sort(aspects);
    return aspects[aspects.size() / 2];
}

void DrawFitted(cairo_t* canvas, const Picture& picture, Cell cell) {
    // The 1.0 keeps small pictures from being enlarged. A 640 by 320 picture in a 320 by 320 cell
    // gets 0.5, so it is drawn 320 by 160, starting 80 pixels down.
    const double scale = std::min({1.0, cell.width / Width(picture), cell.height / Height(picture)});
    cairo_save(canvas);
    // Whole-pixel offsets keep a picture drawn at full size sharp, as nothing falls between
    // pixels.
    cairo_translate(canvas, cell.x + std::round((cell.width - Width(picture) * scale) / 2),
                    cell.y + std::round((cell.height - Height(picture) * scale) / 2));
    cairo_scale(canvas, scale, scale);
    cairo_set_source_surface(canvas, picture.get(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

void DrawCaption(cairo_t* canvas, const std::string& caption, Cell cell) {
    cairo_text_extents_t extents;
    // Set again for each caption, because the one before may have shrunk it.
    cairo_set_font_size(canvas, kCaptionSize);
    cairo_text_extents(canvas, caption.c_str(), &extents);
    // A caption measured at twice the cell's width is set at size 7 instead of 14. `extents` still
    // holds the full-size width, so the max() below starts such a caption at the cell's left edge.
    if (extents.x_advance > cell.width) cairo_set_font_size(canvas, kCaptionSize * cell.width / extents.x_advance);
    cairo_move_to(canvas, cell.x + std::max(0.0, cell.width - extents.x_advance) / 2,
                  cell.y + cell.height + kCaptionHeight - kCaptionSize / 4);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_show_text(canvas, caption.c_str());
}

}  // namespace

Picture DrawContactSheet(const std::vector<Path>& files, SheetLayout layout) {
    std::vector<Picture> pictures;
    for (const Path& file : files) pictures.push_back(LoadPicture(file));

    const int count = static_cast<int>(files.size());
    const int columns = std::min(layout.columns, count);
    // Rounds up, so 17 pictures in 8 columns take (17 + 7) / 8 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int cellWidth = static_cast<int>(std::ceil(layout.cellHeight * MedianAspect(pictures)));
    const int stepX = cellWidth + kGap;
    const int stepY = layout.cellHeight + kCaptionHeight + kGap;

    // Each step already includes the gap after its cell; the extra kGap is the left or top margin.
    Picture sheet = NewPicture(kGap + columns * stepX, kGap + rows * stepY);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(canvas.get(), 0.27, 0.33, 0.47);  // A slate on which both white and ink sprites show.
    cairo_paint(canvas.get());
    cairo_select_font_face(canvas.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (int i = 0; i < count; ++i) {
        // With 8 columns, picture 10 lands in column 2 of row 1, both counted from 0.
        const Cell cell{kGap + i % columns * stepX, kGap + i / columns * stepY, cellWidth, layout.cellHeight};
        DrawFitted(canvas.get(), pictures[i], cell);
        DrawCaption(canvas.get(), files[i].stem().string(), cell);
    }
    return sheet;
}

}  // namespace lexmoor::toolkit
