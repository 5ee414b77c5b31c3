#pragma once

#include <memory>
#include <vector>

#include "data/WordChapter.h"
#include "platform/Text.h"

namespace lexmoor {

/// A level. Normal, Daily, Twist, Scroll, Hide and Connect use this record as it is.
struct WordLevel {
    WordLevel() = default;
    WordLevel(const WordLevel&) = default;
    WordLevel(WordLevel&&) = default;
    WordLevel& operator=(const WordLevel&) = default;
    WordLevel& operator=(WordLevel&&) = default;
    virtual ~WordLevel() = default;

    int order = 0;  ///< From 1.
    Text LevelName;
    std::vector<Text> puzzleItems;
    Text specialWord;  ///< The star word of a Connect or Cross level, or empty.

    /// The series that holds this level, else the first. Never null.
    SeriesRef Series() const;

    /// This as a mode's own record, or null when it is another mode's: `level->As<Varnel>()`.
    template <class Record>
    const Record* As() const {
        return dynamic_cast<const Record*>(this);
    }

private:
    mutable SeriesRef series_;
};

/// Stays valid when the level list is rebuilt.
using LevelRef = std::shared_ptr<const WordLevel>;

struct WordBible : WordLevel {
    Text original;  ///< The passage.
};

enum class PuzzleDirection { Horizontal, Vertical };

/// An answer of a crossword, by its first cell.
struct WordPuzzleItem {
    Text puzzle;
    int row = 0;
    int column = 0;
    PuzzleDirection direction = PuzzleDirection::Horizontal;
};

/// A Cross level.
struct Varnel : WordLevel {
    Text words;  ///< The letters of the wheel.
    int rowLength = 0;
    int columnLength = 0;
    std::vector<WordPuzzleItem> PuzzleItems;
};

struct WordPuzzle : WordLevel {
    int type = 0;
    std::vector<Text> layout;     ///< The grid's rows.
    std::vector<Text> targetDes;  ///< The clues.
};

struct WordLink : WordLevel {
    std::vector<Text> pair;  ///< The right-hand partner of each of `puzzleItems`.
};

}  // namespace lexmoor
