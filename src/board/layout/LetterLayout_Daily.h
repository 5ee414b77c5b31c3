#pragma once

#include <memory>

#include "board/layout/LetterLayout.h"

namespace lexmoor {

struct WordLevel;

/// The board of the daily challenge: a fixed grid with blocked cells, kept for the day on which it was made.
class LetterLayout_Daily : public LetterLayout {
public:
    static constexpr GridSize kSize{9, 11};

    /// Set before the daily play screen opens.
    static inline std::shared_ptr<const WordLevel> DailyLevel;

    /// The cells that a mask blocks. It lists the grid from the bottom row up, with "0" for a blocked cell; what a
    /// short one leaves out is free.
    static std::vector<Point> BarriersOf(std::string_view mask);

    bool IsFourColRow() const override { return false; }

private:
    void GenerateNormal() override;
    static bool LoadTodaysLayout();

    static inline const ResetEachRun reset_{DailyLevel};
};

}  // namespace lexmoor
