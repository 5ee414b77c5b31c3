#pragma once

#include <vector>

#include "engine/Node.h"
#include "screens/Reach.h"

namespace lexmoor {

class CanvasGroup;
class GridLayout;
class Image;
class Label;
class WordSetBtn;

/// One row of the chapter list: a picture, the chapter's name and progress, and a button for each series.
class ChapterSelectViewCell : public Component {
public:
    Handle<Image> bgImg;
    /// Darkens a locked chapter.
    Handle<Image> bgImgColorMask;
    Handle<Label> chapterNameText;
    Handle<Label> chapterProgressText;
    Handle<Node> wordSetTrayIMGRt;
    Handle<GridLayout> wordsetGrid;
    Handle<Image> chapterCompletedBadge;
    /// The banner that crosses the row as its chapter is finished.
    Handle<Label> CompleteChapterText;
    Handle<CanvasGroup> CompletedChapterCanvasGroup;

    /// Which of `pictureCount` pictures a chapter gets. The first is the first chapter's alone; the others repeat.
    static int PictureIndex(int chapterIndex, int pictureCount);

    /// Gives the buttons back to the pool, and ends every animation.
    void Reset();
    void SetupCellView(ChapterRef chapter, Reach reach);
    bool Holds(int level) const;
    void UpdateProgressText();

    void ShowButtons();
    void HideButtons();

    /// The button of the series in play, once one of the two below has found it.
    WordSetBtn* currentPlayingSetBtn() const { return currentPlayingSetBtn_; }
    void FindSeries(const WordSeries& series);
    /// The series itself when it is the row's first.
    void FindSeriesBefore(const WordSeries& series);

    /// Completes the series in play and opens the next, if the row has one.
    void UnlockNextSeries();
    void PlayChapterCompleteAnimation();
    void playStartPlayingChapterAnimation();

private:
    void OnStart() override;

    void LayOutForScript();
    void ShowPicture();
    void AddButtons(Reach reach);
    void ShowTexts();
    int IndexOf(const WordSeries& series) const;
    Tween BeginAnimation();

    ChapterRef chapter_;
    std::vector<Handle<WordSetBtn>> setOnTray_;
    Handle<WordSetBtn> currentPlayingSetBtn_;
    bool showsComplete_ = false;
    Tween animation_;
};

}  // namespace lexmoor
