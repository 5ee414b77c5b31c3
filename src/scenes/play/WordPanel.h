#pragma once

#include "engine/Node.h"

// The pieces of the word panels.

namespace lexmoor {

class Image;
class Label;
class LetterGridLayout;
class ParticleSystem;
class WordChip;
class WordListPanel;

/// A card under a coloured title bar.
struct PanelCard {
    Node& node;
    Image& titleBar;
    Label& title;
    /// The room under the title.
    Node& body;
};
PanelCard AddPanelCard(Node& gamePanel);

/// What every panel needs: its hint's dot, and the place for praise, which is this far below the top of its parent.
void WireWordPanel(LetterGridLayout& panel, float praiseDepth = 20);
/// Makes a word list of a panel that has been added to `card.node`, with chips from this template.
void WireWordList(WordListPanel& panel, const PanelCard& card, NodeTemplate chip);

/// The same on a new card: `AddWordList<LetterGridLayoutTwist>(gamePanel, BuildNormalChip)`.
template <class Panel>
Panel& AddWordList(Node& gamePanel, NodeTemplate chip) {
    const PanelCard card = AddPanelCard(gamePanel);
    Panel& panel = card.node.Add<Panel>();
    WireWordList(panel, card, std::move(chip));
    return panel;
}

/// Gives a chip its tag, its text, its strike and its burst.
void WireWordChip(WordChip& chip);
/// The sparks of a word that has been found.
ParticleSystem& AddFindBurst(Node& chip);

// Chip templates
void BuildNormalChip(Node& node);
void BuildHideChip(Node& node);

}  // namespace lexmoor
