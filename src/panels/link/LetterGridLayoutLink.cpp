/*
 * Shows word pairs as two columns of cards and joins them with ropes. Both cards of a pair carry
 * the same index, which is how a card's partner is found; a separate order gives each card its
 * row, so partners need not face each other. The order is saved when drawn and reused on
 * reopening. Finds are remembered by the left word, and their ropes are made again from those
 * after a layout or a shuffle. Hints join the next open pair, and shuffles draw a new order and
 * slide the cards to it.
 */
#include "panels/link/LetterGridLayoutLink.h"

#include <algorithm>

#include "board/trays/LetterTrayLink.h"
#include "data/GameData.h"
#include "data/ObjectPoolSimple.h"
#include "data/PlayerCoinManager.h"
#include "matching/MatchedWordHandler.h"
#include "matching/WordCard.h"
#include "matching/lines/LinesControllerLink.h"
#include "play/GameController.h"
#include "play/GameEventController.h"
#include "play/PlayEvents.h"

namespace lexmoor {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideStagger = 0.05f;

LetterTrayLink* Tray() { return dynamic_cast<LetterTrayLink*>(LetterTray::Instance()); }

std::vector<bool> FoundFlags(const OrderedMap<Text, Handle<WordCard>>& cards) {
    std::vector<bool> found(cards.size());
    // Placed by the card's index, not by its position in the map, to match how an order is
    // indexed. An index beyond the number of cards throws.
    for (const auto& [word, card] : cards) found.at(card->Index) = card->isComplete;
    return found;
}

}  // namespace

void LetterGridLayoutLink::OnStart() {
    PlayEvents& screen = PlayEvents::Of(Mode::Link);
    screen.handleHintEvent.Add(this, &LetterGridLayoutLink::RandomRevealOneLetter);
    screen.handleShuffleEvent.Add(this, &LetterGridLayoutLink::ShuffleCard);
    screen.onViewWillDisAppear.Add(this, &LetterGridLayoutLink::StopCards);
}

// Layout

void LetterGridLayoutLink::SetSubviewLayout(const WordLevel& anyLevel) {
    if (const auto* link = anyLevel.As<WordLink>()) return SetSubviewLayoutNormal(*link);
    ReturnAllCell();
}

void LetterGridLayoutLink::SetSubviewLayoutNormal(const WordLink& link) {
    level = link;
    node().SetScale(1);
    ReturnAllCell();

    // A word without a partner gets no card: 5 words and 4 partners make 4 pairs.
    const int count = static_cast<int>(std::min(level.puzzleItems.size(), level.pair.size()));
    if (count == 0) return;
    // The column's height is shared equally between the rows, within limits that keep few cards
    // from drifting apart and many from being squeezed too close.
    height = std::clamp(leftRoot->Size().y / count, kLeastPitch, kMostPitch);
    const LinkOrder order = GetOrder(count);
    // `k` becomes the card's index and `order.left[k]` its row. The right column below uses the
    // same `k`, which ties the partners together.
    for (int k = 0; k < count; ++k)
        leftDic.Add(level.puzzleItems[k], &AddCard(level.puzzleItems[k], k, true, order.left[k], count));
    for (int k = 0; k < count; ++k)
        rightDic.Add(level.pair[k], &AddCard(level.pair[k], k, false, order.right[k], count));
    // Comes after both columns, since each restored find needs its two cards.
    RevealLastMatchedWord();
}

WordCard& LetterGridLayoutLink::AddCard(const Text& word, int index, bool left, int slot, int count) {
    auto& card = LinkPool->New<WordCard>();
    card.node().SetParent(left ? *leftRoot : *rightRoot);
    card.Init(word, index, left);
    card.node().SetScale(1).SetPosition({left ? -kColumnX : kColumnX, RowY(height, slot, count)});
    return card;
}

LinkOrder LetterGridLayoutLink::GetOrder(int count) const {
    const std::string key = GameData::LinkOrderSaveKey();
    if (prefs().HasKey(key)) {
        // A saved order that cannot be read for this number of pairs is passed over, and a new one
        // is drawn in its place.
        if (std::optional<LinkOrder> kept = LinkOrder::Read(prefs().GetString(key), count)) return *kept;
    }
    return DrawOrder(count);
}

// Drawing also saves. A caller that changes the result has to save it again, as `NewShuffleCard`
// does.
LinkOrder LetterGridLayoutLink::DrawOrder(int count) {
    LinkOrder order = LinkOrder::Draw(count, rng());
    prefs().SetString(GameData::LinkOrderSaveKey(), order.Write());
    return order;
}

void LetterGridLayoutLink::RevealLastMatchedWord() {
    for (const Text& word : MatchedWordHandler::matchedLevelWord) {
        const Handle<WordCard>* left = leftDic.Find(word);
        // A find that has no card in the left column is skipped.
        if (!left) continue;
        WordCard* right = GetWordCard((*left)->Index, false);
        if (!right) continue;
        // The rope call below is given no cards, so the pair is put into the tray's selection
        // first.
        LetterTrayLink::SetFirstEntry(left->Get());
        LetterTrayLink::SecondEntry = right;
        (*left)->SetComplete();
        right->SetComplete();
        if (lcl) lcl->CreateRope();
    }
    // The selection was borrowed for the ropes. Clearing it keeps the last restored pair from
    // standing as the player's own choice.
    if (LetterTrayLink* tray = Tray()) tray->ClearSelect();
}

void LetterGridLayoutLink::ReturnAllCell() {
    for (auto* cards : {&leftDic, &rightDic}) {
        for (const auto& [word, card] : *cards) {
            if (card) LinkPool->Return(card.Get());
        }
        // The cards now belong to the pool, so the columns must not go on pointing at them.
        cards->clear();
    }
    if (lcl) lcl->CleanAll();
}

WordCard* LetterGridLayoutLink::GetWordCard(int index, bool left) const {
    for (const auto& [word, card] : left ? leftDic : rightDic) {
        if (card && card->Index == index) return card.Get();
    }
    return nullptr;
}

void LetterGridLayoutLink::GuideSetState(bool state) {
    for (const auto* cards : {&leftDic, &rightDic}) {
        for (const auto& [word, card] : *cards) card->SetState(state);
    }
}

// Hints

void LetterGridLayoutLink::RandomRevealOneLetter() {
    if (GameController::io > 0 || !CanPayForHint()) return;
    AnnounceHint();
    // The hint is paid for after a pair has been joined; with no open pair left it costs nothing.
    if (JoinNextPair()) PlayerCoinManager::PlayerUseAHint();
}

// Joins a pair as a hint does, but without the check for payment, the announcement or the charge.
void LetterGridLayoutLink::RandomRevealOneWord() {
    if (GameController::io == 0) JoinNextPair();
}

bool LetterGridLayoutLink::JoinNextPair() {
    for (const auto& [word, left] : leftDic) {
        if (left->isComplete) continue;
        WordCard* right = GetWordCard(left->Index, false);
        if (!right) continue;

        // The find is recorded at once, while the rope and the event wait for the right card to
        // complete.
        MatchedWordHandler::AddWord(left->word);
        left->Complete();
        right->Complete([ropes = lcl, left = left, right = Handle(right)] {
            // The cards or the ropes may be gone by then, in which case no rope is made. The event
            // is still sent, so whatever waits for it can go on.
            if (ropes && left && right) ropes->CreateRope(*left, *right);
            bus().afterAddWordAnimation();
        });
        return true;
    }
    return false;
}

// Shuffles

void LetterGridLayoutLink::ShuffleCard() {
    if (GameController::io > 0 || leftDic.empty()) return;
    prefs().DeleteKey(GameData::LinkOrderSaveKey());
    // The ropes are cleared as the cards set off, and come back for the found pairs when the last
    // card is home in its new row.
    SlideTo(DrawOrder(PairCount()), [this] { RevealLastMatchedWord(); });
    if (lcl) lcl->CleanAll();
}

void LetterGridLayoutLink::NewShuffleCard() {
    if (GameController::io > 0 || leftDic.empty()) return;
    // Read before the draw, which overwrites the saved order. Both are needed, because found cards
    // are to keep their old rows.
    const LinkOrder old = GetOrder(PairCount());
    LinkOrder order = DrawOrder(PairCount());
    order.KeepSlots(old, FoundFlags(leftDic), FoundFlags(rightDic));
    // The draw saved its order before the found cards got their rows back, so the corrected one
    // has to replace it.
    prefs().SetString(GameData::LinkOrderSaveKey(), order.Write());
    SlideTo(order, {});
    if (lcl) lcl->CleanAll();
    // Unlike in `ShuffleCard`, the ropes are made again at once and not after the slide.
    RevealLastMatchedWord();
}

void LetterGridLayoutLink::SlideTo(const LinkOrder& order, std::function<void()> lastDone) {
    // Half the canvas plus the column's offset puts a card beyond the edge: on a canvas 1080 wide,
    // that is 540 plus `kColumnX` from the centre.
    const float away = engine().CanvasSize().x / 2 + kColumnX;
    const int count = PairCount();
    int a = 0;
    for (const auto& [word, card] : leftDic) {
        const float y = RowY(height, order.left.at(card->Index), count);
        // The row comes from the card's index, but the delay from its turn in the loop: the fourth
        // card starts after 3 * 0.05 = 0.15 seconds.
        card->slide = SlideCard(*card, -away, -kColumnX, y, kSlideStagger * a++);
    }
    int b = 0;
    for (const auto& [word, card] : rightDic) {
        const float y = RowY(height, order.right.at(card->Index), count);
        const Tween slide = SlideCard(*card, away, kColumnX, y, kSlideStagger * b++);
        card->slide = slide;
        // `b` has already been advanced, so with three pairs it is 3 at the third card. That card
        // has the longest delay and is the last one back.
        if (b == count && lastDone) {
            // The board counts as moving until the last card is back, however the slide ends.
            GameController::BusyDuring(slide.OnComplete(std::move(lastDone)));
        }
    }
}

// Slides a card out past its own side, moves it to its new row there and brings it back. It is
// home 0.6 seconds after its delay ends.
Tween LetterGridLayoutLink::SlideCard(WordCard& card, float outX, float homeX, float y, float delay) const {
    // A slide that is still running would pull the card towards its old row, so it is stopped
    // first.
    card.slide.Kill();
    Node& node = card.node();
    const Animator animate = card.Animate();
    return animate.Sequence()
        .AppendInterval(delay)
        .Append(animate.MoveXTo(node, outX, kSlideSeconds))
        .AppendCallback([card = Handle(&card), outX, y] {
            // The change of row happens while the card is out of view, so it is not seen to jump.
            if (card) card->node().SetPosition({outX, y});
        })
        .Append(animate.MoveXTo(node, homeX, kSlideSeconds));
}

// Runs when the screen is about to disappear, so that no card goes on moving behind it.
void LetterGridLayoutLink::StopCards() {
    for (const auto* cards : {&leftDic, &rightDic}) {
        for (const auto& [word, card] : *cards) {
            if (card) card->StopMoving();
        }
    }
}

}  // namespace lexmoor
