/*
 * Builds a level's word list and fits it into the room it has. SetSubviewLayout empties the panel,
 * puts a chip for each word on its planned line, restores finds and hints, and only then spaces
 * and scales the lines. Measuring comes last because a restored find can change its chip's width.
 */
#include "panels/WordListPanel.h"

#include "board/layout/LetterLayout.h"
#include "data/ColorConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/ObjectPoolSimple.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "panels/NormalPuzzle.h"
#include "panels/WordListPlan.h"
#include "shell/SystemInfoAccess.h"

namespace lexmoor {
namespace {

constexpr float kNarrowPanelScale = 0.9f;
/// Chips are taller than their text, so lines can overlap by this much.
constexpr float kTightestLines = -20;
/// The level whose tutorial introduces masked words. Every fourth level after it has them.
constexpr int kCleartextGuideLevel = 15;
constexpr int kMaskedLevelInterval = 4;

int OrderInPlay() { return GameInfoHolder::Instance()->currentLevel()->order; }

std::vector<Text> WordsToList(const WordLevel& level) {
    std::vector<Text> words = level.puzzleItems;
    // Words that were not placed on the board go first, so they cannot make the list count as
    // long.
    std::erase_if(words, [](const Text& word) { return !LetterLayout::BackWays.contains(word); });
    if (WordListPlan::IsLong(words)) LetterLayout::LengthSort(words);
    return words;
}

}  // namespace

void WordListPanel::SetSubviewLayout(const WordLevel& level) {
    ShowTitle(level);
    ReturnAllCell();
    // Masking counts from here, so the chips numbered 0, 3 and 6 are the masked ones.
    NormalPuzzle::ID = 0;

    const WordListPlan plan = WordListPlan::For(WordsToList(level));
    for (const auto& [word, line] : plan.entries) AddChip(word, line);
    // Empty lines are switched off, which also keeps them out of the count in SpreadLines.
    for (const auto& container : containerTransform) container->SetActive(container->ChildCount() > 0);

    OnChipsMade();
    RevealLastMatchedWord();
    FetchSavedHintWord();
    OnProgressRestored();
    SpreadLines();
    ScaleList(plan.scale);
}

void WordListPanel::ReturnAllCell() { ReturnChips(*chipPool); }

void WordListPanel::ShowTitle(const WordLevel& level) {
    TitleBG->SetColor(ColorConfig::currentSeriesColor());
    TitleText->SetText(level.LevelName).SetColor(ColorConfig::currentSeriesTextColor());
}

void WordListPanel::AddChip(const Text& word, int line) {
    // A repeated word keeps its first chip and does not advance the masking count.
    if (PuzzleDic.contains(word)) return;
    Puzzle& chip = chipPool->New<Puzzle>();
    chip.node().SetParent(*containerTransform.at(std::min<size_t>(line, containerTransform.size() - 1)));
    FillChip(chip, word);
    PuzzleDic.Add(word, &chip);
}

void WordListPanel::FillChip(Puzzle& chip, const Text& word) {
    // The cast throws for another chip type, so a panel whose pool holds one must override
    // FillChip.
    dynamic_cast<NormalPuzzle&>(chip).SetContent(word, true, MasksWords());
}

void WordListPanel::SpreadLines() {
    const auto lines = static_cast<float>(std::ranges::count_if(containerTransform, &Node::IsActive));
    auto& stack = *GroupRoot->Get<StackLayout>();
    // In a room 300 high, 2 lines get 0, 4 lines get 75 - 80 = -5, and 6 lines would get -30 but
    // stop at -20.
    stack.spacing =
        std::clamp(GroupRoot->Parent()->Size().y / std::max(lines, 1.f) - WordChip::kHeight, kTightestLines, 0.f);
    stack.Invalidate();
}

void WordListPanel::ScaleList(float scale) {
    if (!SystemInfoAccess::isVerticalScreen && LetterLayout::isRect) scale *= kNarrowPanelScale;
    if (GameData::IsDaily()) scale *= kNarrowPanelScale;

    // The plan counts letters, and some scripts have wide ones: what is measured has the last word.
    engine().LayOut();
    const Vec2 room = GroupRoot->Parent()->Size();
    const Vec2 needed = GroupRoot->Size();
    // A list 800 wide in a room of 600 is held to 0.75. One that fits keeps its scale and is not
    // enlarged, and an empty one is not divided by.
    if (needed.x > 0 && needed.y > 0) scale = std::min({scale, room.x / needed.x, room.y / needed.y});
    GroupRoot->SetScale(scale);
}

bool LetterGridLayoutSearch::MasksWords() const {
    // Order 19 gives 4 and is masked, 20 gives 5 and is not. The test for more than 0 excludes the
    // guide level itself and earlier ones such as 11, where -4 also divides evenly.
    const int levelsSinceGuide = OrderInPlay() - kCleartextGuideLevel;
    return GameData::IsNormal() && levelsSinceGuide > 0 && levelsSinceGuide % kMaskedLevelInterval == 0;
}

// Runs before finds are restored, so a first word already found still ends up shown in full.
void LetterGridLayoutSearch::OnChipsMade() {
    if (OrderInPlay() == kCleartextGuideLevel) SetCleartextGuide();
}

}  // namespace lexmoor
