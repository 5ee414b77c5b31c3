/*
 * Builds the clue board for the current Puzzle level, flies found words to their chips and scrolls
 * the lists to whatever is in play. `SetSubviewLayout` clears the old board, builds the form that
 * the level's type asks for, and leaves scrolling off until `GraphRebuildDealy` has measured the
 * result. A find goes through `OnNewWordMatch` to the handler of its type, which scrolls first if
 * the target is out of view and starts the flight afterwards. In types 7 and 10 the landing marks
 * the clue as done and may move on to the next open one. Chips, clues and pairs are kept in maps
 * by word, and the same maps serve building, finding and scrolling.
 */
#include "panels/puzzle/LetterGridLayoutPuzzle.h"

#include "board/layout/LetterLayout.h"
#include "board/trays/LetterTray.h"
#include "data/ColorConfig.h"
#include "data/GameInfoHolder.h"
#include "data/ObjectPoolSimple.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "matching/MatchedWordHandler.h"
#include "panels/puzzle/PuzzleChips.h"
#include "play/GameEventController.h"
#include "play/effects/FlyWordController.h"
#include "play/effects/HintParticle.h"

namespace lexmoor {
namespace {

// The wait between building the board and measuring it.
constexpr float kMeasureDelay = 0.02f;
constexpr float kFindScrollSeconds = 0.2f;
constexpr float kCluesFollowSeconds = 0.3f;
constexpr float kNextClueSeconds = 0.2f;
// How long the board rests on a solved clue before it moves to the next one; type 10 rests longer.
constexpr float kNextClueDelay = 0.3f;
constexpr float kNextPairDelay = 0.5f;
/// How much of an item may be out of the window's middle half before a find scrolls to it.
constexpr float kRowShare = 0.4f;
constexpr float kClueShare = 0.3f;
constexpr float kPairShare = 0.35f;

const WordPuzzle kNoLevel;

/// A level may list fewer descriptions than items: the others have an empty one.
Text DescriptionOf(const WordPuzzle& level, size_t item) {
    return item < level.targetDes.size() ? level.targetDes[item] : Text();
}

/// The offset that a list has now, and the room it has.
clues::Window WindowOf(const ScrollView& list) {
    return {list.Offset(), list.node().Size().y, list.Content().Size().y};
}

// The flags follow the map's order, so a position in this list is the same position that `IndexOf`
// returns and `At` takes.
template <class Item>
std::vector<bool> Completion(const OrderedMap<Text, Handle<Item>>& items) {
    std::vector<bool> complete;
    for (const auto& [key, item] : items) complete.push_back(item->complete);
    return complete;
}

template <class Item>
std::optional<size_t> IndexOf(const OrderedMap<Text, Handle<Item>>& items, const Text& key) {
    size_t index = 0;
    for (const auto& [itemKey, item] : items) {
        if (itemKey == key) return index;
        ++index;
    }
    return std::nullopt;
}

// `index` must be less than the map's size, since nothing here stops the walk at the end.
template <class Item>
Item& At(const OrderedMap<Text, Handle<Item>>& items, size_t index) {
    auto entry = items.begin();
    std::advance(entry, index);
    return *entry->second;
}

}  // namespace

// Callers can read the level without a null check: when the current level is not a `WordPuzzle`,
// they get a reference to the static `kNoLevel`, which outlives them.
const WordPuzzle& LetterGridLayoutPuzzle::Level() const {
    const auto* level = GameInfoHolder::Instance()->currentLevel()->As<WordPuzzle>();
    return level ? *level : kNoLevel;
}

int LetterGridLayoutPuzzle::Type() const { return Level().type; }

// The chip starts directly under `GroupRoot`. `CreatePuzzleGroup` moves it into a row once its
// width is known, while type 10 leaves it there.
PuzzlePuzzle& LetterGridLayoutPuzzle::NewChip() {
    auto& chip = PuzzlePool->New<PuzzlePuzzle>();
    chip.node().SetParent(*GroupRoot);
    return chip;
}

bool LetterGridLayoutPuzzle::IsDragging() const { return (sr && sr->IsDragging()) || (desSr && desSr->IsDragging()); }

// Building

void LetterGridLayoutPuzzle::SetSubviewLayout(const WordLevel&) {
    // The old board has to go first: the builders skip every key that is already in their maps, so
    // a leftover entry would stand in for a new chip, clue or pair.
    ReturnAllCell();
    const WordPuzzle& level = Level();
    node().SetScale(1);
    TitleBG->SetColor(ColorConfig::currentSeriesColor());
    TitleText->SetColor(ColorConfig::currentSeriesTextColor());
    TitleText->SetText(level.LevelName);

    switch (level.type) {
        case clues::kGuess:
        case clues::kGaps:
        case clues::kLabels:
        case clues::kList:
        case clues::kPrompts:
            CreatePuzzleGroup();
            TitleText->node().SetActive(true);
            GroupRoot->SetPosition({});
            // This follows the building because the band of type 4 depends on the number of rows:
            // 100 for three rows, 145 for four.
            SetTitleBand(ChipRowCount());
            break;
        case clues::kClues: SetSubviewLayout_7(); break;
        case clues::kPairs: SetSubviewLayout_10(); break;
        default: break;
    }

    LetterLayout::OnLayoutChange(true);
    // Scrolling stays off until the delayed call below knows whether the rows are taller than
    // their window.
    sr->SetEnabled(false);
    CallLater("GraphRebuildDealy", kMeasureDelay, &LetterGridLayoutPuzzle::GraphRebuildDealy);
}

// Type 10 has no row nodes, so its pairs are counted instead.
int LetterGridLayoutPuzzle::ChipRowCount() const {
    return static_cast<int>(Type() == clues::kPairs ? pairDic.size() : groupList.size());
}

// The offsets are negative because y grows upwards while the band is measured downwards: type 7
// ends its title 220 below the top and begins the chips' window there. Only the window's upper
// edge moves; its sides and lower edge keep their offsets.
void LetterGridLayoutPuzzle::SetTitleBand(int rows) {
    const clues::Band band = clues::BandOf(Type(), rows);
    TitleBGRt->SetOffsets({0, -band.titleBottom}, {});
    puzzleRootRt->SetOffsets(puzzleRootRt->OffsetMin(), {puzzleRootRt->OffsetMax().x, -band.viewportTop});
}

// Makes one chip per distinct key, measures them all, then deals them into rows. `PuzzleDic` must
// be empty on entry, because `widths` and the packed rows are matched to its entries by position.
// Not for type 10: there `ChipRowCount` counts pairs, so the loop that adds rows would never reach
// its end.
void LetterGridLayoutPuzzle::CreatePuzzleGroup() {
    const WordPuzzle& level = Level();
    const std::vector<Text> keys = clues::ChipKeys(level.type, level.puzzleItems);
    std::vector<float> widths;
    for (size_t i = 0; i < keys.size(); ++i) {
        // A repeated key adds neither a chip nor a width. From here on the positions in `widths`
        // follow `PuzzleDic`, not `puzzleItems`.
        if (PuzzleDic.contains(keys[i])) continue;
        const Text des = level.type == clues::kPrompts ? DescriptionOf(level, i) : Text();
        PuzzlePuzzle& chip = NewChip();
        chip.SetContent(level.puzzleItems[i], level.type, des);
        PuzzleDic.Add(keys[i], &chip);
        // The width is read after `SetContent`, since the content is what the chip is measured
        // for.
        widths.push_back(chip.node().Size().x);
    }

    // One row exists even when the level has no items. The loop below adds rows until the wanted
    // one is there, which also covers a row number that `PackRows` skipped: a first chip in row 1
    // gets two rows, the first of them empty.
    AddGroup();
    const std::vector<int> rows = clues::PackRows(widths);
    size_t index = 0;
    for (const auto& [key, chip] : PuzzleDic) {
        while (rows[index] >= ChipRowCount()) AddGroup();
        chip->node().SetParent(*groupList[rows[index++]]);
    }
    RevealLastMatchedWord();
    FetchSavedHintWord();
}

// The width is the one that `PackRows` fills up to, and the place in `groupList` is the row number
// that it hands out.
Node& LetterGridLayoutPuzzle::AddGroup() {
    Node& row = GroupRoot->Instantiate(groupTemplate, "Row");
    row.SetSize({clues::kRowWidth, clues::RowHeight(Type())});
    groupList.push_back(&row);
    return row;
}

void LetterGridLayoutPuzzle::SetSubviewLayout_7() {
    const WordPuzzle& level = Level();
    // The band of this type is the same for any number of rows, so it can be set before there are
    // any.
    SetTitleBand(0);
    TitleText->node().SetActive(false);
    desSr->SetEnabled(false);
    DesRoot->SetPosition({});
    CreatePuzzleGroup();
    // This needs the final row count: two rows give 0, three give 20.
    GroupRoot->SetPosition({0, clues::RestingOffset(level.type, ChipRowCount())});
    for (size_t i = 0; i < level.puzzleItems.size(); ++i) {
        // When an item is listed twice, the first description is the one shown.
        if (desDic.contains(level.puzzleItems[i])) continue;
        auto& des = *DesRoot->Instantiate(puzzleDesTemplate, "Clue").Get<PuzzleDes>();
        des.SetText(DescriptionOf(level, i));
        desDic.Add(level.puzzleItems[i], &des);
    }
    RevealLastMatchedWord();
    FetchSavedHintWord();
    RevealLastMatchedWord_7();
}

// Brings the clues in line with words found earlier, so it can run only once `desDic` is filled.
// Matched words without a clue are passed over.
void LetterGridLayoutPuzzle::RevealLastMatchedWord_7() {
    for (const Text& word : MatchedWordHandler::matchedLevelWord) {
        if (const Handle<PuzzleDes>* des = desDic.Find(word)) (*des)->SetComplete();
    }
}

// Chips and pairs are separate objects under the same key: the chip takes the flight, the pair
// shows the two halves of the clue. No rows are made here, so `groupList` stays empty and
// scrolling goes by the pair's own depth.
void LetterGridLayoutPuzzle::SetSubviewLayout_10() {
    const WordPuzzle& level = Level();
    SetTitleBand(0);
    TitleText->node().SetActive(true);
    GroupRoot->SetPosition({});
    for (const Text& item : level.puzzleItems) {
        if (PuzzleDic.contains(item)) continue;
        PuzzlePuzzle& chip = NewChip();
        chip.SetContent(item, level.type);
        PuzzleDic.Add(item, &chip);
    }
    for (size_t i = 0; i < level.puzzleItems.size(); ++i) {
        if (pairDic.contains(level.puzzleItems[i])) continue;
        auto& pair = *GroupRoot->Instantiate(puzzlePairTemplate, "Pair").Get<PuzzlePair>();
        pair.SetContent(level.puzzleItems[i], DescriptionOf(level, i));
        pairDic.Add(level.puzzleItems[i], &pair);
    }
    RevealLastMatchedWord();
    RevealLastMatchedWord_10();
    FetchSavedHintWord();
}

void LetterGridLayoutPuzzle::RevealLastMatchedWord_10() {
    for (const Text& word : MatchedWordHandler::matchedLevelWord) {
        if (const Handle<PuzzlePair>* pair = pairDic.Find(word)) (*pair)->SetComplete(word);
    }
}

void LetterGridLayoutPuzzle::GraphRebuildDealy() {
    // The sizes compared below are only meaningful once the new nodes have been laid out.
    engine().LayOut();
    const int type = Type();
    isScroll = GroupRoot->Size().y > puzzleRootRt->Size().y;
    sr->SetEnabled(isScroll);
    // The clue list of type 7 can be dragged whether or not the chips need to scroll.
    desSr->SetEnabled(type == clues::kClues);
    if (isScroll) {
        TitleText->SetText(Level().LevelName + Text(clues::kScrollNote));
        // Reached only when the chips overflow. On a type 7 board whose chips all fit, the clue
        // list therefore stays where it is too.
        ScrollToFirstOpenClue();
    }
}

// Goes by the first chip in the map's order that is not yet revealed and then returns; with every
// chip revealed, nothing moves. The offset is set at once, without animation.
void LetterGridLayoutPuzzle::ScrollToFirstOpenClue() {
    const int type = Type();
    for (const auto& [key, chip] : PuzzleDic) {
        if (chip->isReveal) continue;
        // In a window of 600, a first row 70 deep would centre at -230, so the lower limit
        // decides: the list goes to 0 in type 4 and to 20 in the other types with rows.
        const float least = type == clues::kPrompts ? 0 : clues::kLeastRowScroll;
        if (type == clues::kPairs) {
            if (const Handle<PuzzlePair>* pair = pairDic.Find(key)) {
                sr->SetOffset(WindowOf(*sr).Centring(Depth((*pair)->node(), *GroupRoot), 0));
            }
            return;
        }
        sr->SetOffset(WindowOf(*sr).Centring(RowDepth(*chip->node().Parent()), least));
        if (type == clues::kClues) {
            if (const Handle<PuzzleDes>* des = desDic.Find(key)) {
                desSr->SetOffset(WindowOf(*desSr).Centring(Depth((*des)->node(), *DesRoot), 0));
            }
        }
        return;
    }
}

void LetterGridLayoutPuzzle::ReturnAllCell() {
    // The chips belong to the pool and are used again, so they leave the rows before the rows are
    // destroyed below. Rows, clues and pairs were instantiated for this board alone and are
    // destroyed with it.
    for (const auto& [key, chip] : PuzzleDic) chip->node().SetParent(PuzzlePool->node());
    ReturnChips(*PuzzlePool);
    for (const Handle<Node>& row : groupList) {
        if (row) row->Destroy();
    }
    for (const auto& [key, des] : desDic) {
        if (des) des->node().Destroy();
    }
    for (const auto& [key, pair] : pairDic) {
        if (pair) pair->node().Destroy();
    }
    pairDic.clear();
    desDic.clear();
    groupList.clear();
}

// Hints

void LetterGridLayoutPuzzle::ShowHint(Puzzle& chip) {
    // The particle is given `chip.puzzle` as it stands after `Hint`, so the two calls keep this
    // order.
    chip.Hint();
    NewHintParticle().Hint(chip.puzzle);
}

// Finds

void LetterGridLayoutPuzzle::OnNewWordMatch(const Text& word) {
    matchWord = word;
    const int type = Type();
    const Handle<Puzzle>* found = PuzzleDic.Find(word);
    if (!clues::HasForm(type) || !found) {
        // No flight will land, so nothing else would check whether this was the last word.
        bus().afterAddWordAnimation();
        NoteFind(word);
        return;
    }
    // The map holds the base type. Every chip that this class adds is a `PuzzlePuzzle`; any other
    // kind would make this cast throw.
    auto& chip = dynamic_cast<PuzzlePuzzle&>(**found);
    // The handlers copy `FlyWordController::pickupLetter` when they build a flight, so the picked
    // cells have to be settled before the switch.
    RememberPickedCells();
    switch (type) {
        case clues::kGaps:
        case clues::kLabels: OnNewWordMatch_4(chip, true); break;
        case clues::kClues: OnNewWordMatch_7(chip, word); break;
        case clues::kPairs: OnNewWordMatch_10(chip, word); break;
        default: OnNewWordMatch_4(chip, false); break;
    }
    // This runs when the handler returns, which can be before the flight has even started if a
    // scroll comes first.
    NoteFind(word);
}

// Serves every chip form but types 7 and 10. With `inBoxes` the letters fly to the positions that
// the chip reports for its boxes; otherwise they fly to the chip as a whole.
void LetterGridLayoutPuzzle::OnNewWordMatch_4(PuzzlePuzzle& chip, bool inBoxes) {
    const auto fly = [this, chip = Handle<PuzzlePuzzle>(&chip), tenure = chip.Tenure(), inBoxes,
                      cells = FlyWordController::pickupLetter] {
        // The flight may wait 0.2 seconds for the scroll, and the board can be rebuilt in that
        // time. The chip is pooled, so its handle is checked together with the tenure taken at the
        // find; if either fails, nothing flies.
        if (!chip || !tenure.IsAlive()) return;
        // The cells were copied at the find and are put back here, because another find during the
        // scroll may have replaced the shared list.
        FlyWordController::pickupLetter = cells;
        const auto done = [this] { ResetFlyState(); };
        if (inBoxes) {
            FlyWordController::Instance()->PuzzleMode_5(*chip, chip->BoxPositions(), done);
        } else {
            FlyWordController::Instance()->AnimationWordToCell(*chip, done);
        }
    };
    // The parent is the chip's row, given to it by `CreatePuzzleGroup`. The row is what gets
    // centred, so all chips in it lead to the same offset.
    const Node& row = *chip.node().Parent();
    if (isScroll && WindowOf(*sr).NeedsScroll(RowDepth(row), row.Size().y, kRowShare)) {
        // Ends any movement left from a drag, which would otherwise compete with the animation for
        // the offset.
        sr->StopMovement();
        ScrollTo(*sr, WindowOf(*sr).Centring(RowDepth(row), clues::kLeastRowScroll), kFindScrollSeconds, Ease::OutCubic,
                 fly);
    } else {
        fly();
    }
}

// Moves two lists for one find: the chips to the word's row and the clues to its description. Only
// the clue scroll carries the flight. The chip scroll takes 0.3 seconds against 0.2, so the
// letters can set off while the rows are still moving.
void LetterGridLayoutPuzzle::OnNewWordMatch_7(PuzzlePuzzle& chip, const Text& word) {
    const Node& row = *chip.node().Parent();
    if (isScroll && WindowOf(*sr).NeedsScroll(RowDepth(row), row.Size().y, kRowShare)) {
        sr->StopMovement();
        desSr->StopMovement();
        ScrollTo(*sr, WindowOf(*sr).Centring(RowDepth(row), clues::kLeastRowScroll), kCluesFollowSeconds,
                 Ease::OutCubic);
    }
    // The clue is optional: without one the flight starts at once and plays no clue effect.
    const Handle<PuzzleDes>* found = desDic.Find(word);
    Handle<PuzzleDes> des = found ? *found : Handle<PuzzleDes>();
    const auto fly = [this, chip = Handle<PuzzlePuzzle>(&chip), tenure = chip.Tenure(), des, word,
                      cells = FlyWordController::pickupLetter] {
        if (!chip || !tenure.IsAlive()) return;
        if (des) des->ParticleSystemPlay();
        FlyWordController::pickupLetter = cells;
        FlyWordController::Instance()->AnimationWordToCell(*chip, [this, word] { OnFlyComplete_7(word); });
    };
    const float depth = des ? Depth(des->node(), *DesRoot) : 0;
    if (des && WindowOf(*desSr).NeedsScroll(depth, des->node().Size().y, kClueShare)) {
        ScrollTo(*desSr, WindowOf(*desSr).Centring(depth, 0), kFindScrollSeconds, Ease::OutCubic, fly);
    } else {
        fly();
    }
}

void LetterGridLayoutPuzzle::OnNewWordMatch_10(PuzzlePuzzle& chip, const Text& word) {
    const Handle<PuzzlePair>* found = pairDic.Find(word);
    // Without a pair there is no text to fly into, so the word takes the plain flight to its chip.
    if (!found) {
        FlyWordController::Instance()->AnimationWordToCell(chip, [this] { ResetFlyState(); });
        return;
    }
    Handle<PuzzlePair> pair = *found;
    const auto fly = [this, chip = Handle<PuzzlePuzzle>(&chip), tenure = chip.Tenure(), pair, word,
                      cells = FlyWordController::pickupLetter] {
        if (!chip || !tenure.IsAlive() || !pair) return;
        FlyWordController::pickupLetter = cells;
        // The start indices tell the flight where the two blanks begin in the pair's text, since
        // the answer fills both.
        FlyWordController::Instance()->PuzzleMode_10(*chip, pair->GetMid(), pair->StartIndexLeft(),
                                                     pair->StartIndexRight(), [this, word] { OnFlyComplete_10(word); });
    };
    const float depth = Depth(pair->node(), *GroupRoot);
    if (isScroll && WindowOf(*sr).NeedsScroll(depth, pair->node().Size().y, kPairShare)) {
        sr->StopMovement();
        ScrollTo(*sr, WindowOf(*sr).Centring(depth, 0), kFindScrollSeconds, Ease::OutCubic, fly);
    } else {
        fly();
    }
}

void LetterGridLayoutPuzzle::OnFlyComplete_7(const Text& word) {
    // This comes before the early returns, so a word without a clue still ends its flight
    // properly.
    ResetFlyState();
    const std::optional<size_t> index = IndexOf(desDic, word);
    if (!index) return;
    PuzzleDes& found = At(desDic, *index);
    // The clue is marked before `Completion` reads the flags; otherwise `NextOpen` could pick the
    // clue just solved.
    found.SetComplete();
    const std::optional<size_t> next = clues::NextOpen(Completion(desDic), *index);
    if (!next) return;
    PuzzleDes& clue = At(desDic, *next);
    const float from = Depth(found.node(), *DesRoot), to = Depth(clue.node(), *DesRoot);
    // A clue close to the solved one is left where it is, to spare the player a needless move.
    if (!clues::IsFar(from, to, clue.node().Size().y, desSr->node().Size().y)) return;
    ScrollTo(*desSr, WindowOf(*desSr).Centring(to, 0), kNextClueSeconds, kDefaultEase, {}, kNextClueDelay);
}

// Follows the same steps as `OnFlyComplete_7`, but the pairs scroll in the chips' own list, so
// distances are taken in `GroupRoot` and compared with the height of the chips' window.
void LetterGridLayoutPuzzle::OnFlyComplete_10(const Text& word) {
    ResetFlyState();
    const std::optional<size_t> index = IndexOf(pairDic, word);
    if (!index) return;
    PuzzlePair& found = At(pairDic, *index);
    found.SetCompleteAnim(word);
    const std::optional<size_t> next = clues::NextOpen(Completion(pairDic), *index);
    if (!next) return;
    PuzzlePair& pair = At(pairDic, *next);
    const float from = Depth(found.node(), *GroupRoot), to = Depth(pair.node(), *GroupRoot);
    if (!clues::IsFar(from, to, pair.node().Size().y, puzzleRootRt->Size().y)) return;
    ScrollTo(*sr, WindowOf(*sr).Centring(to, 0), kNextClueSeconds, kDefaultEase, {}, kNextPairDelay);
}

// Scrolling

float LetterGridLayoutPuzzle::RowDepth(const Node& row) const { return Depth(row, *GroupRoot); }

// Both heights are taken in the content's own space, so neither the current scroll nor the item's
// nesting changes the result. With the content's top at 450 and the item at 380, the depth is 70.
float LetterGridLayoutPuzzle::Depth(const Node& item, const Node& content) const {
    return content.LocalRect().At(anchor::kTop).y - content.ToLocal(item.WorldPosition()).y;
}

// Animates a list's offset and then runs `then`, which is how a flight waits for its target to
// come into view. The starting offset is read at the call, before any `delay`.
void LetterGridLayoutPuzzle::ScrollTo(ScrollView& list, float offset, float seconds, Ease ease,
                                      std::function<void()> then, float delay) {
    // The animation can outlast the list, so each step goes through a handle and does nothing once
    // the list is gone.
    const Handle<ScrollView> target(&list);
    Animate()
        .Value(list.Offset(), offset, seconds,
               [target](float at) {
                   if (target) target->SetOffset(at);
               })
        .SetEase(ease)
        .SetDelay(delay)
        .OnComplete(std::move(then));
}

}  // namespace lexmoor
