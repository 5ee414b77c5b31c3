#pragma once

#include "data/OrderedMap.h"
#include "panels/LetterGridLayout.h"
#include "panels/link/LinkOrder.h"

namespace lexmoor {

class LinesControllerLink;
class WordCard;

/// Link mode's two columns of cards: each level word on the left, its partner on the right, in rows drawn at random
/// and kept while the level is in play. Its hint joins a pair, and its shuffle slides the cards into new rows.
class LetterGridLayoutLink : public LetterGridLayout {
public:
    static constexpr float kColumnX = 300;
    /// The rows' pitch is the column's height shared out, within these.
    static constexpr float kLeastPitch = 170;
    static constexpr float kMostPitch = 300;

    Handle<LinesControllerLink> lcl;
    /// Both span the same area, whose centre is the columns' middle.
    Handle<Node> leftRoot;
    Handle<Node> rightRoot;
    Handle<ObjectPoolSimple> LinkPool;
    /// By word, in the level's order.
    OrderedMap<Text, Handle<WordCard>> leftDic;
    OrderedMap<Text, Handle<WordCard>> rightDic;
    WordLink level;
    float height = kLeastPitch;

    LetterGridLayoutLink() : LetterGridLayout(Mode::Link) {}

    /// Takes a `WordLink`; any other level leaves the columns empty.
    void SetSubviewLayout(const WordLevel& level) override;
    void SetSubviewLayoutNormal(const WordLink& link);
    void ReturnAllCell() override;
    /// Pays for and joins the first open pair.
    void RandomRevealOneLetter() override;
    /// For the test panel: joins it without payment.
    void RandomRevealOneWord() override;
    /// Slides every card out and back into a new row. Refused while the board moves.
    void ShuffleCard();
    /// The same, except that found pairs come back to their own rows.
    void NewShuffleCard();

    /// Null when the column has no card of that pair.
    WordCard* GetWordCard(int index, bool left) const;
    /// True: no card takes touches.
    void GuideSetState(bool state);

    /// The y of a row, from the columns' middle.
    static float RowY(float pitch, int slot, int count) { return pitch * (slot - count / 2.f + 0.5f); }

private:
    void OnEnable() override { BecomeInstance(); }
    void OnStart() override;
    void OnNewWordMatch(const Text&) override {}
    void FetchSavedHintWord() override {}

    int PairCount() const { return static_cast<int>(leftDic.size()); }
    /// The order kept for the level, or a new one, kept from now on.
    LinkOrder GetOrder(int count) const;
    static LinkOrder DrawOrder(int count);
    WordCard& AddCard(const Text& word, int index, bool left, int slot, int count);
    void RevealLastMatchedWord();
    bool JoinNextPair();
    /// `lastDone` runs when the last card is back.
    void SlideTo(const LinkOrder& order, std::function<void()> lastDone);
    Tween SlideCard(WordCard& card, float outX, float homeX, float y, float delay) const;
    /// Whatever the cards were doing stops, so that nothing holds the board once the screen has gone.
    void StopCards();
};

}  // namespace lexmoor
