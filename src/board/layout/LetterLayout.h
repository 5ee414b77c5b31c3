#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/layout/LayoutRecord.h"
#include "engine/Event.h"
#include "engine/ResetEachRun.h"
#include "platform/Random.h"

namespace lexmoor {

/// The base of the layout generators, and the description of the grid that was laid out last.
class LetterLayout {
public:
    static inline int MaxRow = 0;
    static inline int MaxCol = 0;
    static inline bool isRect = false;
    /// The level's words, longest first.
    static inline std::vector<Text> words;
    static inline LayoutRecord BackWays;
    /// The grid has its size. The argument is `isRect`.
    static inline Event<bool> OnLayoutChange;

    virtual ~LetterLayout() = default;

    /// The generator of the current mode.
    static LetterLayout* Instance();
    static void OnModeChange();

    /// Makes the board of the level in play, or reads back the one that was saved.
    const LayoutRecord& GetLayoutWay();
    /// The tutorial's grid is four columns wide.
    virtual bool IsFourColRow() const { return true; }

    /// The side of a cell in canvas units.
    static float KeySize() { return keySize_; }
    static GridSize Size() { return {MaxCol, MaxRow}; }
    /// `BackWays` was read back from storage, or is the level's own, rather than made anew. What was saved for the
    /// level's board still fits.
    static bool IsRestored() { return isRestored_; }
    static bool IsOutBorder(Point point) { return !Size().Contains(point); }
    /// The grid's size class, from 0 to `kSizeClasses` - 1.
    static int LineSizeIndex();
    static constexpr int kSizeClasses = 10;

    /// Longest first.
    static void LengthSort(std::vector<Text>& words);
    /// In random order, but for the first word, which comes last.
    static std::vector<Text> WordRandom(const std::vector<Text>& words, Random& random);
    /// 32-bit FNV-1a of `words`, run together, in UTF-8.
    static int GetLevelHash();

protected:
    /// The board of the very first level, until its tutorial has been shown.
    virtual void GuiedLayoutNormal() { GenerateNormal(); }
    virtual void GenerateNormal() = 0;

    /// Sets `words`.
    static void TakeWords(std::vector<Text> levelWords);
    /// Describes a new grid, raises `OnLayoutChange` and empties `BackWays`.
    static void BeginGrid(GridSize size, float keySize);

    /// Discards the level's progress if it was saved for other words. True when it did.
    static bool DiscardIfWordsChanged();
    using LayoutReader = std::function<std::optional<LayoutRecord>(TextView)>;
    /// Fills `BackWays` from the saved layout. False when there is none for these words, or `read` refuses it.
    static bool LoadLayout(const LayoutReader& read);
    /// Saves the text with the hash of `words`.
    static void SaveLayout(TextView text);
    /// For a board that is the level's own, the same on every visit: what was saved for it still fits.
    static void KeepsItsBoard() { isRestored_ = true; }

private:
    static inline float keySize_ = 0;
    static inline bool isRestored_ = false;
    static inline std::unique_ptr<LetterLayout> instance_;
    static inline const ResetEachRun reset_{MaxRow, MaxCol, isRect, words, BackWays, keySize_, isRestored_, instance_};
};

/// Only the newest unlocked level keeps its board between visits; an older one is a replay.
bool IsUnlockLevelInPlay();

}  // namespace lexmoor
