#include "drive/BoardProbe.h"

#include "board/trays/LetterTray.h"
#include "data/WordDictionary.h"
#include "engine/ui/Canvas.h"
#include "matching/MatchedWordHandler.h"
#include "matching/WordGestureReceiver.h"

namespace lexmoor {
namespace {

Look::Cell Describe(const WordGestureReceiver& cell) {
    const Node& node = cell.node();
    const Affine toPixels = engine().screen().WorldToPixels() * node.LocalToWorld();
    const Mask* window = node.GetInParents<Mask>();

    Look::Cell seen;
    seen.letter = Text(1, ToUpper(cell.character));
    seen.centre = toPixels.Point(node.LocalRect().Centre());
    seen.size = toPixels.Vector({node.Size().x, 0}).Length();
    seen.barrier = cell.isBarrier;
    seen.grey = cell.unused;
    seen.visible = !window || window->node().WorldBounds().Contains(node.WorldPosition());
    if (LetterTray::GetLetter(cell.point) == &cell) {
        seen.col = cell.point.x;
        seen.row = cell.point.y;
    }
    return seen;
}

}  // namespace

void ProbeBoard(Look& look) {
    const LetterTray* tray = LetterTray::Instance();
    if (!tray || !tray->IsRunning()) return;

    look.targets = MatchedWordHandler::levelWord;
    look.found = MatchedWordHandler::matchedLevelWord;
    look.bonus = WordDictionary::Instance()->playerDiscoveredBonusWord;

    if (!tray->letterTransform) return;
    for (const WordGestureReceiver* cell : tray->letterTransform->GetAllInChildren<WordGestureReceiver>()) {
        if (cell->IsRunning() && cell->letterText) look.cells.push_back(Describe(*cell));
    }
    std::ranges::stable_sort(look.cells, {}, [](const Look::Cell& cell) { return std::pair(cell.row, cell.col); });
}

}  // namespace lexmoor
