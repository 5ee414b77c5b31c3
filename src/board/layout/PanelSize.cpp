// In a file of its own because the packer compiles it too, without the rest of the game.

#include <algorithm>
#include <cmath>

#include "board/layout/LetterLayout_Normal.h"

namespace lexmoor {
namespace {

constexpr int kLeastSide = 5;
constexpr int kGreatestSide = 10;

}  // namespace

GridSize LetterLayout_Normal::CalcPanelSize(const std::vector<Text>& words) {
    const int wordCount = std::ssize(words);
    int side = kLeastSide;
    int letters = 0;
    for (const Text& word : words) {
        side = std::max<int>(side, word.size());
        letters += word.size();
    }
    side = std::max<int>(side, std::lround(std::sqrt(letters)));
    if (side * side < letters + wordCount) ++side;

    const int longWords =
        std::ranges::count_if(words, [side](const Text& word) { return 2 * std::ssize(word) > side; });
    const int rows = 2 * longWords > wordCount ? side + 1 : side;
    return {std::min(side, kGreatestSide), std::min(rows, kGreatestSide)};
}

}  // namespace lexmoor
