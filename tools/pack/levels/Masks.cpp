#include "pack/levels/Masks.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "pack/core/Dice.h"
#include "pack/core/Words.h"

namespace lexmoor::pack {
namespace {

constexpr int kRows = 11;
constexpr int kColumns = 9;
constexpr char kOpen = '1';
constexpr char kBlocked = '0';

/// Twelve words, as long as the daily challenge may draw.
constexpr int kWordLengths[] = {7, 6, 5, 5, 5, 4, 4, 4, 4, 4, 3, 3};
constexpr int kFewestOpenCells = 68;

bool TakeLine(std::string& mask, int length, Dice& dice) {
    constexpr std::pair<int, int> kSteps[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const int choice : dice.Order(mask.size() * std::size(kSteps), 1000, [](int) { return 0; })) {
        const auto [dx, dy] = kSteps[choice % std::size(kSteps)];
        const int start = choice / static_cast<int>(std::size(kSteps));
        std::string taken = mask;
        int along = 0;
        for (int x = start % kColumns, y = start / kColumns; along < length; ++along, x += dx, y += dy) {
            if (x >= kColumns || y < 0 || y >= kRows || taken[y * kColumns + x] != kOpen) break;
            taken[y * kColumns + x] = kBlocked;
        }
        if (along < length) continue;
        mask = taken;
        return true;
    }
    return false;
}

bool HasRoom(const std::string& mask) {
    constexpr int kTries = 200;
    if (std::ranges::count(mask, kOpen) < kFewestOpenCells) return false;
    Dice dice("mask");
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::string left = mask;
        if (std::ranges::all_of(kWordLengths, [&](int length) { return TakeLine(left, length, dice); })) return true;
    }
    return false;
}

/// Empty when a row is faulty.
std::vector<std::string> ReadBand(std::span<const SourceFile::Line> rows, std::size_t pictures, SourceFile& file) {
    const auto wellDrawn = [](std::string_view row) {
        return row.size() == kColumns && row.find_first_not_of("O.") == row.npos;
    };
    std::vector<std::string> masks(pictures);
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
        if (rest.size() <= kRows) {
            file.Refuse(heading, fmt::format("expected {} rows under these names", kRows));
            break;
        }
        const auto names = Fields(heading.text);
        auto name = names.begin();
        for (const std::string& mask : ReadBand(rest.subspan(1, kRows), names.size(), file)) {
            if (!HasRoom(mask)) file.Refuse(heading, fmt::format("\"{}\" has no room for twelve words", *name));
            if (std::ranges::count(masks, mask)) file.Refuse(heading, fmt::format("\"{}\" is drawn twice", *name));
            masks.push_back(mask);
            ++name;
        }
    }
    file.Finish();
    return masks;
}

}  // namespace lexmoor::pack
