/*
 * Builds a page of text for each word found in the level and keeps the heading, the dots and the
 * two arrow buttons in step with the page on show. Opening copies the found words and rebuilds the
 * dots at once, while the pages follow after a short delay. From then on a drag or an arrow ends
 * in the same page-change handler, which sets the current index. The free functions turn a word
 * into its popup text and also serve the simpler dictionary popup.
 */
#include "screens/dictionary/DictionaryViewController.h"

#include "data/Tools.h"
#include "data/WordDictionary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "matching/MatchedWordHandler.h"
#include "shell/uikit/GUIGameObject.h"
#include "shell/uikit/ScrollViews.h"

namespace lexmoor {
namespace {

/// The popup has grown by then.
constexpr float kMeaningDelaySeconds = 0.1f;

}  // namespace

std::optional<Text> MeaningsOf(TextView word) {
    return WordDictionary::Instance()->AllWordDictionary().Description(ToLower(word));
}

Text NoMeaningText() { return u"Sorry,there was a unknown problem.Please try again later."; }

Text WordMeaningText(TextView word) {
    const std::optional<Text> meanings = MeaningsOf(word);
    if (!meanings) return u"\n\n" + NoMeaningText();
    return u"\n\n<size=70>" + ToLower(word) + u"</size>\n\n" + *meanings;
}

void DictionaryViewController::OnStart() {
    scrollView->onScrollViewDragInPosition.Add(this, &DictionaryViewController::OnScrollIndexChange);
    scrollView->onScrollViewEndDragInPosition.Add(this, &DictionaryViewController::OnScrollIndexChange);
}

void DictionaryViewController::OnOpen() {
    curIdx_ = 0;
    lookupWords = MatchedWordHandler::matchedLevelWord;
    GUIGameObject::DestroyChildren(*scrollIndicatorTransfrom);
    GUIGameObject::DestroyChildren(wordScrollView->node());
    // Dots are looked up by page number, so the list must be emptied together with the nodes it
    // points to.
    indicatorList.clear();
    curIndicator_ = nullptr;

    const bool several = lookupWords.size() > 1;
    const Vec2 pageSize = several ? multipleWordsSize : oneWordSize;
    ContentRt->SetSize(pageSize);
    wordScrollView->cellSize = pageSize;
    wordScrollView->Invalidate();
    operatePanel->SetActive(several);
    scrollView->SetEnabled(several);
    if (several) {
        for (size_t index = 0; index < lookupWords.size(); ++index) {
            Node& dot = scrollIndicatorTransfrom->Instantiate(indicatorTemplate, "Dot");
            indicatorList.emplace_back(dot.Get<Image>())->SetColor(notCurColor);
        }
        SetCurIndicator(indicatorList.front());
    }
    CurLookupWordText->SetText(lookupWords.empty() ? Text() : ToUpper(lookupWords.front()));
    // Drops a build still pending from an earlier opening, so that the pages are not added twice.
    CancelCall("InitMeaning");
    CallLater("InitMeaning", kMeaningDelaySeconds, &DictionaryViewController::InitMeaning);
    UpdateBtnForIndex();
}

void DictionaryViewController::InitMeaning() {
    for (const Text& word : lookupWords) {
        Node& page = wordScrollView->node().Instantiate(wordMeaningTemplate, "Page");
        page.GetInChildren<Label>()->SetText(WordMeaningText(word));
    }
    wordScrollView->node().SetPosition({});
}

void DictionaryViewController::SetCurIndicator(Image* dot) {
    if (curIndicator_ && curIndicator_.Get() != dot) curIndicator_->SetColor(notCurColor);
    curIndicator_ = dot;
    if (dot) dot->SetColor(curColor);
}

void DictionaryViewController::OnScrollIndexChange(int page) {
    // `page` indexes both the words and the dots, so a page outside the list changes nothing.
    if (page < 0 || page >= static_cast<int>(lookupWords.size())) return;
    curIdx_ = page;
    CurLookupWordText->SetText(ToUpper(lookupWords[page]));
    // A single word has no dots, so `indicatorList` must not be indexed for it.
    if (lookupWords.size() > 1) {
        SetCurIndicator(indicatorList[page]);
        UpdateBtnForIndex();
    }
}

void DictionaryViewController::UpdateBtnForIndex() {
    previousBtn->SetActive(curIdx_ > 0);
    // The cast comes before the subtraction: with no words the bound is -1 and the button hides,
    // whereas an unsigned size would wrap round to a huge number.
    nextBtn->SetActive(curIdx_ < static_cast<int>(lookupWords.size()) - 1);
}

void DictionaryViewController::previousWord() {
    if (curIdx_ <= 0) return;
    scrollView->SetNewPosition(curIdx_ - 1);
    // `OnStart` hooks the handler to drags only, so a button press calls it directly.
    OnScrollIndexChange(curIdx_ - 1);
}

void DictionaryViewController::nextWord() {
    if (curIdx_ + 1 >= static_cast<int>(lookupWords.size())) return;
    scrollView->SetNewPosition(curIdx_ + 1);
    OnScrollIndexChange(curIdx_ + 1);
}

}  // namespace lexmoor
