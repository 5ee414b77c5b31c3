/*
 * Reads the board and its words out of the live game objects into a Look. ProbeBoard does nothing
 * unless a letter tray is running; then it copies the word lists, adds the cards of a link panel
 * if one is there, and describes the running cells. Positions and sizes are converted from node
 * space to screen pixels on the way.
 */
#include "drive/BoardProbe.h"

#include "board/trays/LetterTray.h"
#include "data/WordDictionary.h"
#include "engine/ui/Canvas.h"
#include "matching/MatchedWordHandler.h"
#include "matching/WordCard.h"
#include "matching/WordGestureReceiver.h"
#include "panels/link/LetterGridLayoutLink.h"

namespace lexmoor {
namespace {

Look::Cell Describe(const WordGestureReceiver& cell) {
    const Node& node = cell.node();
    // The right-hand transform applies first: local to world, then world to pixels.
    const Affine toPixels = engine().screen().WorldToPixels() * node.LocalToWorld();
    const Mask* window = node.GetInParents<Mask>();

    Look::Cell seen;
    seen.letter = Text(1, ToUpper(cell.character));
    seen.centre = toPixels.Point(node.LocalRect().Centre());
    // The length of the transformed width vector does not change when the cell is turned. A width
    // of 100 at a scale of one half gives 50.
    seen.size = toPixels.Vector({node.Size().x, 0}).Length();
    seen.barrier = cell.isBarrier;
    seen.grey = cell.unused;
    // Without a mask above it a cell counts as visible; with one, its own position decides, not
    // its whole area.
    seen.visible = !window || window->node().WorldBounds().Contains(node.WorldPosition());
    // Only a cell that the tray itself finds at that point has a place in the grid. The others
    // keep an empty column and row.
    if (LetterTray::GetLetter(cell.point) == &cell) {
        seen.col = cell.point.x;
        seen.row = cell.point.y;
    }
    return seen;
}

Look::Card Describe(const WordCard& card, const LetterGridLayoutLink& panel) {
    const Node& node = card.node();
    // Partners share an index and lie on opposite sides.
    const WordCard* partner = panel.GetWordCard(card.Index, !card.isLeft);
    return {.word = card.word,
            .side = card.isLeft ? "left" : "right",
            .partner = partner ? partner->word : Text(),
            .centre = (engine().screen().WorldToPixels() * node.LocalToWorld()).Point(node.LocalRect().Centre())};
}

void ProbeCards(Look& look) {
    // The cast gives null for another kind of layout as well as for no layout, and then there are
    // no cards.
    const auto* panel = dynamic_cast<const LetterGridLayoutLink*>(LetterGridLayout::Instance());
    if (!panel || !panel->IsRunning()) return;
    for (const auto* cards : {&panel->leftDic, &panel->rightDic}) {
        for (const auto& [word, card] : *cards) {
            if (card && card->IsRunning()) look.cards.push_back(Describe(*card, *panel));
        }
    }
}

}  // namespace

void ProbeBoard(Look& look) {
    const LetterTray* tray = LetterTray::Instance();
    if (!tray || !tray->IsRunning()) return;

    look.targets = MatchedWordHandler::levelWord;
    look.found = MatchedWordHandler::matchedLevelWord;
    look.bonus = WordDictionary::Instance()->playerDiscoveredBonusWord;

    ProbeCards(look);
    if (!tray->letterTransform) return;
    for (const WordGestureReceiver* cell : tray->letterTransform->GetAllInChildren<WordGestureReceiver>()) {
        if (cell->IsRunning() && cell->letterText) look.cells.push_back(Describe(*cell));
    }
    // Rows from the top index down, columns within a row. Empty values sort before numbers, and
    // cells without a place compare equal, so the stable sort leaves those in the tray's order.
    std::ranges::stable_sort(look.cells, {}, [](const Look::Cell& cell) { return std::pair(cell.row, cell.col); });
}

}  // namespace lexmoor
