#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ResetEachRun.h"

namespace lexmoor {

/// The palette that gives each word of a level a colour of its own. Every index has a soft colour, for the line of a
/// found word, and a strong one ("no alpha"), for the swipe, the bubble, hints and chips.
///
/// The component only frees the colours as the Normal play screen comes and goes.
class LineColor : public Component {
public:
    static constexpr int kColorCount = 20;
    /// What lines turn to as they fly to the sun.
    static constexpr Color SunColor = Color::Hex(0xffc864, 0.75f);

    /// The colour of the next word.
    static inline int ColorIndex = 0;

    /// Takes the current mode's tables.
    static void InitColor();
    /// Frees every index that no word has taken.
    static void OnLevelInit();
    /// Frees them all.
    static void Reset();
    /// A word has taken this index.
    static void AddUsing(int index);
    /// Draws another `ColorIndex` from the free ones, or from all when none is free.
    static void RegainColor();

    static bool IsIndex(int index) { return index >= 0 && index < kColorCount; }
    static Color GetColor(int index = ColorIndex);
    static Color GetColorNoAlpha(int index = ColorIndex);

    /// These answer a colour and then draw the next.
    static Color GetColorByIndexDup(int index);
    static Color GetColorByIndexDupNoAlpha(int index);
    static Color GetColorAndRegain() { return GetColorByIndexDup(ColorIndex); }
    static Color GetColorAndRegainNoAlpha() { return GetColorByIndexDupNoAlpha(ColorIndex); }

private:
    void OnStart() override;

    static inline bool isTwist_ = false;
    static inline std::vector<int> IndexList;
    static inline std::vector<int> UsingList;
    static inline const ResetEachRun reset_{ColorIndex, isTwist_, IndexList, UsingList};
};

}  // namespace lexmoor
