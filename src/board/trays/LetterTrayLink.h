#pragma once

#include "board/trays/LetterTray.h"
#include "data/Mode.h"

namespace lexmoor {

class LinesControllerLink;
class WordCard;

/// The board of Link mode: two columns of cards, which the Link word panel lays out. It follows a drag from one card
/// to a card of the other column with a line, and judges the pair when the finger lifts: partners are found and
/// joined by a rope; other cards shake.
class LetterTrayLink : public LetterTray {
public:
    /// The line's thickness.
    static constexpr float kLineWidth = 18;

    /// Where the drag began. Setting a card shows the line from its hole.
    static WordCard* FirstEntry() { return firstEntry_.Get(); }
    static void SetFirstEntry(WordCard* card);
    /// The card of the other column under the finger, which the cards keep up to date.
    static inline Handle<WordCard> SecondEntry;
    /// The finger is down.
    static inline bool Press = false;

    /// The area in whose space the cards, the line and the finger are placed.
    Handle<Node> rt;
    Handle<LinesControllerLink> lcl;
    /// Pivoted at the middle of its left edge, which stays on the first card.
    Handle<Node> Line;

    LetterTrayLink() : LetterTray(Mode::Link) {}

    void Judge();
    void ClearSelect();

private:
    void OnUpdate() override;
    void OnDisable() override;
    void FollowFinger();
    void Correct();
    void Mistake();

    static inline Handle<WordCard> firstEntry_;
    static inline const ResetEachRun reset_{firstEntry_, SecondEntry, Press};
};

}  // namespace lexmoor
