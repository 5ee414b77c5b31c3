/*
 * Chooses the board generator for the current mode and holds what generators share: the words, the
 * grid, the record of the board and its saving. TakeWords must come before a board is loaded or
 * saved, because the hash stored beside it depends on the words and their order. BeginGrid must
 * come before LoadLayout, as it would wipe a restored board.
 */
#include "board/layout/LetterLayout.h"

#include <algorithm>

#include "board/layout/LetterLayout_Daily.h"
#include "board/layout/LetterLayout_Normal.h"
#include "board/layout/LetterLayout_Puzzle.h"
#include "board/layout/LetterLayout_Twist.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/SystemInfoAccess.h"

namespace lexmoor {
namespace {

/// The side of a grid of size class 0.
constexpr int kSmallestSide = 3;

std::unique_ptr<LetterLayout> GeneratorFor(Mode mode) {
    switch (mode) {
        case Mode::Daily: return std::make_unique<LetterLayout_Daily>();
        case Mode::Twist: return std::make_unique<LetterLayout_Twist>();
        case Mode::Puzzle: return std::make_unique<LetterLayout_Puzzle>();
        default: return std::make_unique<LetterLayout_Normal>();
    }
}

}  // namespace

LetterLayout* LetterLayout::Instance() {
    if (!instance_) OnModeChange();
    return instance_.get();
}

// The generator before this one is replaced, so a pointer from an earlier Instance call must not
// be kept.
void LetterLayout::OnModeChange() { instance_ = GeneratorFor(GameData::CurrentMode()); }

const LayoutRecord& LetterLayout::GetLayoutWay() {
    if (GameData::UnlockLevel() == 1 && !prefs().HasKey(GuideViewController::FirstPlayLevel1())) {
        GuiedLayoutNormal();
    } else {
        GenerateNormal();
    }
    return BackWays;
}

int LetterLayout::LineSizeIndex() {
    if (GameData::IsDaily()) return 0;
    const bool fitsWidth = !GameData::IsPuzzle() && SystemInfoAccess::isVerticalScreen;
    // On 8 columns and 10 rows an upright screen outside Puzzle goes by 8, giving 5, and otherwise
    // 10 counts, giving 7, before the clamp.
    const int side = fitsWidth ? std::min(MaxCol, MaxRow) : std::max(MaxCol, MaxRow);
    return std::clamp(side - kSmallestSide, 0, kSizeClasses - 1);
}

void LetterLayout::LengthSort(std::vector<Text>& words) {
    // Not a library sort: the order of equally long words goes into the saved hash, so it must never vary.
    for (size_t i = 0; i < words.size(); ++i) {
        for (size_t j = i + 1; j < words.size(); ++j) {
            // Longest first, but equal lengths can change places: CAT, DOG, BIRD becomes BIRD,
            // DOG, CAT.
            if (words[i].size() < words[j].size()) std::swap(words[i], words[j]);
        }
    }
}

std::vector<Text> LetterLayout::WordRandom(const std::vector<Text>& words, Random& random) {
    std::vector<Text> shuffled;
    // Takes one draw for each word, so the same state of the generator and the same list give the
    // same order.
    for (const Text& word : words) shuffled.insert(shuffled.begin() + random.Range(0, int(shuffled.size())), word);
    return shuffled;
}

int LetterLayout::GetLevelHash() {
    constexpr uint32_t kOffsetBasis = 2166136261, kPrime = 16777619;
    uint32_t hash = kOffsetBasis;
    // This is FNV-1a, whose product is meant to wrap, hence the unsigned type. The bytes are
    // unsigned so that those above 127 are not sign-extended.
    for (const unsigned char byte : ToUtf8(Join(words, u""))) hash = (hash ^ byte) * kPrime;
    return static_cast<int>(hash);
}

void LetterLayout::TakeWords(std::vector<Text> levelWords) {
    words = std::move(levelWords);
    LengthSort(words);
}

void LetterLayout::BeginGrid(GridSize size, float keySize) {
    MaxCol = size.columns;
    MaxRow = size.rows;
    isRect = MaxCol != MaxRow;
    keySize_ = keySize;
    OnLayoutChange(isRect);
    BackWays.clear();
    isRestored_ = false;
}

bool LetterLayout::DiscardIfWordsChanged() {
    const int hash = GetLevelHash();
    // The current hash is also the default, so a save without a stored hash counts as unchanged.
    if (prefs().GetInt(GameData::LevelWordHash(), hash) == hash) return false;
    GameData::ClearSaveKey();
    return true;
}

bool LetterLayout::LoadLayout(const LayoutReader& read) {
    // The words are compared first, so that a board made for other words is cleared and never
    // read.
    if (DiscardIfWordsChanged() || !prefs().HasKey(GameData::SaveLayoutStr())) return false;
    std::optional<LayoutRecord> saved = read(prefs().GetText(GameData::SaveLayoutStr()));
    if (!saved) {
        LogWarning("The saved board cannot be read, so a new one is made.");
        return false;
    }
    BackWays = std::move(*saved);
    isRestored_ = true;
    return true;
}

void LetterLayout::SaveLayout(TextView text) {
    prefs().SetText(GameData::SaveLayoutStr(), text);
    // Stored along with the board, for without it a later change of words would go unnoticed.
    prefs().SetInt(GameData::LevelWordHash(), GetLevelHash());
}

bool IsUnlockLevelInPlay() { return GameInfoHolder::Instance()->currentLevel()->order == GameData::UnlockLevel(); }

}  // namespace lexmoor
