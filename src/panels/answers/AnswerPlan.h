#pragma once

#include <vector>

#include "data/OrderedMap.h"
#include "data/WordLevel.h"
#include "platform/Geometry.h"

namespace lexmoor {

/// Where the cells of an answer grid go, which words run through them, and which carry stars.
struct AnswerPlan {
    struct Cell {
        char16_t letter = 0;
        /// From the grid's top left corner, y up.
        Vec2 centre;
        bool isStar = false;
    };

    /// Connect: a row for each word, shortest first, in two columns from five words on.
    static AnswerPlan Rows(std::vector<Text> words);
    /// Cross. Where two words disagree about a square, the first has its way.
    static AnswerPlan Crossword(const Varnel& level);

    /// Stars the first `SpecialCount` cells of a word, whatever its case. One that is not on the grid stars nothing.
    void InitSpecialWord(TextView specialWord);
    /// Stars every word of the crossword that no other cell touches.
    void DetectiveStarWord(const Varnel& level);
    /// How many letters are not capitals; all of them when there are none such.
    static int SpecialCount(TextView word);

    Vec2 size;
    float cellSize = 0;
    std::vector<Cell> cells;
    /// In board order, each with its places in `cells`. Words that cross share one.
    OrderedMap<Text, std::vector<size_t>> words;
};

}  // namespace lexmoor
