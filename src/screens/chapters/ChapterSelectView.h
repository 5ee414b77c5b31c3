#pragma once

#include <string_view>
#include <vector>

#include "data/Singletons.h"

namespace lexmoor {

class Canvas;
class ChapterSelectViewCell;
class RecyclingList;

/// The list of chapters. It opens at the one in play, and shows what a finished series or chapter has unlocked.
class ChapterSelectView : public SingleInstance<ChapterSelectView> {
public:
    static constexpr float rowWidth = 1080;
    static constexpr float rowHeight = 452;

    /// What the player has just finished. Each stays set until its unlock has been shown.
    static inline bool FinishSeries = false;
    static inline bool FinishChapter = false;

    /// Its node is inactive at first.
    Handle<RecyclingList> list;
    /// Keeps the list still during an unlock.
    Handle<Node> blockLayer;

    static int numbersOfTotalRowCount();
    /// Where to scroll, from 0 at the top to 1, to have a row about the middle of a view of that height.
    static float ScrollFractionFor(int row, int rowCount, float viewHeight);

    /// A row object is to stand for another chapter: the one, then the other.
    void onReuseCell(ChapterSelectViewCell& row);
    void onSetupCell(ChapterSelectViewCell& row, int index);

private:
    void OnWake() override { BecomeInstance(); }
    void OnStart() override;
    void OnDisable() override;

    void Init();
    void ActionOnViewWillAppear();
    void ActionOnViewWillDisappear();
    void SetPosition();
    void BeginUnlock();
    void FindCurrentPlayingChapter();
    void FindLastPlayingChapter();
    void FindChapterOf(int level);
    void UnlockNextChapterOrSeriesOnEnable();
    void UnlockNextChapter();
    void SkipUnlock();
    void DisableApplicationEscapeFor(float seconds);
    void LiftForGuide(std::string_view type);
    void DropAfterGuide(std::string_view type);

    static inline const ResetEachRun reset_{FinishSeries, FinishChapter};

    /// In the order they were set up.
    std::vector<Handle<ChapterSelectViewCell>> itemCell_;
    Handle<ChapterSelectViewCell> currentPlayingCell_;
    Handle<Canvas> lift_;
};

}  // namespace lexmoor
