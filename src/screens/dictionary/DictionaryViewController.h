#pragma once

#include <vector>

#include "data/WordMeanings.h"
#include "platform/Text.h"
#include "shell/PopupView.h"

namespace lexmoor {

class GridLayout;
class Image;
class Label;
class UIScrollView;

/// A word's numbered meanings in the meaning dictionary, in any casing, or nothing when it is not listed.
std::optional<Text> MeaningsOf(TextView word);
/// What a dictionary popup says of a word: the word and its numbered meanings, or an apology when it has none.
Text WordMeaningText(TextView word);
/// The apology alone.
Text NoMeaningText();

/// Pages through the meanings of the words found so far in the level, with a dot for each.
class DictionaryViewController : public PopupView {
public:
    static constexpr Vec2 oneWordSize{950, 990};
    static constexpr Vec2 multipleWordsSize{950, 890};

    DictionaryViewController() : PopupView({.openSeconds = 0.5f}) {}

    Handle<UIScrollView> scrollView;
    std::vector<Text> lookupWords;
    Handle<GridLayout> wordScrollView;  ///< The pages, one a word.
    NodeTemplate wordMeaningTemplate;   ///< With a `Label` among its children.
    Handle<Node> ContentRt;             ///< The page area.
    Handle<Node> operatePanel;          ///< The dots and the buttons, for more words than one.
    Color curColor;
    Color notCurColor;
    Handle<Node> scrollIndicatorTransfrom;
    NodeTemplate indicatorTemplate;  ///< An `Image`.
    std::vector<Handle<Image>> indicatorList;
    Handle<Label> CurLookupWordText;
    Handle<Node> previousBtn;
    Handle<Node> nextBtn;

    int curIdx() const { return curIdx_; }
    void previousWord();
    void nextWord();
    void OnScrollIndexChange(int page);
    void UpdateBtnForIndex();

private:
    void OnStart() override;
    void OnOpen() override;
    void InitMeaning();
    void SetCurIndicator(Image* dot);

    int curIdx_ = 0;
    Handle<Image> curIndicator_;
};

}  // namespace lexmoor
