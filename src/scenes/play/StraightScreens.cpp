/*
 * Builds the two word-list screens with straight boards, which differ only in mode, panel type and
 * chip template.
 */
#include "scenes/play/StraightScreens.h"

#include "panels/hide/LetterGridLayoutHide.h"
#include "scenes/play/WordPanel.h"

namespace lexmoor {
namespace {

/// A straight-line board under a word list.
template <Mode M, class Panel>
void BuildWordListScreen(MainScene& scene, NodeTemplate chip) {
    // The call moves the chip out of the captured parameter, so it may run only once;
    // `BuildStraightScreen` does just that, before it returns.
    BuildStraightScreen<M>(scene, [&chip](Node& gamePanel) -> LetterGridLayout& {
        return AddWordList<Panel>(gamePanel, std::move(chip));
    });
}

}  // namespace

void BuildNormalScreen(MainScene& scene) {
    BuildWordListScreen<Mode::Normal, LetterGridLayoutSearch>(scene, BuildNormalChip);
}

void BuildHideScreen(MainScene& scene) { BuildWordListScreen<Mode::Hide, LetterGridLayoutHide>(scene, BuildHideChip); }

}  // namespace lexmoor
