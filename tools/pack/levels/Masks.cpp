/*
 * Turns pictures drawn side by side into one string per picture. MaskLines steps through the file
 * band by band, ReadBand splits each row among the band's pictures, and every finished mask is
 * then tested for room and against all the masks before it.
 */
#include "pack/levels/Masks.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "pack/levels/BoardFit.h"

namespace lexmoor::pack {
namespace {

constexpr int kRows = 11;
constexpr int kColumns = 9;
constexpr char kOpen = '1';
constexpr char kBlocked = '0';

/// Empty when a row is faulty.
std::vector<std::string> ReadBand(std::span<const SourceFile::Line> rows, std::size_t pictures, SourceFile& file) {
    const auto wellDrawn = [](std::string_view row) {
        return row.size() == kColumns && row.find_first_not_of("O.") == row.npos;
    };
    std::vector<std::string> masks(pictures);
    // Walks from the bottom row up, so the cell at `column` in the row `up` from the bottom lands
    // at 9 * up + column; the top left cell is at 90.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const auto pieces = Fields(row->text);
        if (pieces.size() != pictures || !std::ranges::all_of(pieces, wellDrawn)) {
            file.Refuse(*row, fmt::format("expected {} groups of {} cells, each \"O\" or \".\"", pictures, kColumns));
            return {};
        }
        for (std::size_t picture = 0; picture < pictures; ++picture) {
            for (const char cell : pieces[picture]) masks[picture] += cell == 'O' ? kOpen : kBlocked;
        }
    }
    return masks;
}

}  // namespace

std::vector<std::string> MaskLines(SourceFile file) {
    std::vector<std::string> masks;
    for (std::span rest = file.Lines(); !rest.empty(); rest = rest.subspan(1 + kRows)) {
        const SourceFile::Line& heading = rest.front();
        // A full band takes 12 lines, the heading and 11 rows. Stopping here also keeps subspan
        // within the lines that are left.
        if (rest.size() <= kRows) {
            file.Refuse(heading, fmt::format("expected {} rows under these names", kRows));
            break;
        }
        const auto names = Fields(heading.text);
        auto name = names.begin();
        // A faulty band gives no masks, so its names are passed over without further complaints.
        for (const std::string& mask : ReadBand(rest.subspan(1, kRows), names.size(), file)) {
            if (!LeavesRoomForTwelveWords(mask))
                file.Refuse(heading, fmt::format("\"{}\" has no room for twelve words", *name));
            // Compared before it is added, or each mask would match itself.
            if (std::ranges::count(masks, mask)) file.Refuse(heading, fmt::format("\"{}\" is drawn twice", *name));
            masks.push_back(mask);
            ++name;
        }
    }
    file.Finish();
    return masks;
}

}  // namespace lexmoor::pack
