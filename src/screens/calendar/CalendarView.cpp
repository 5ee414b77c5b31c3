/*
 * Handles the calendar's buttons. Whether today is solved decides both the play button's caption
 * and where it leads. The developer's buttons change the record and then announce it, so that the
 * panel redraws.
 */
#include "screens/calendar/CalendarView.h"

#include "data/GameData.h"
#include "data/LanguageService.h"
#include "engine/ui/Label.h"
#include "matching/lines/LineColor.h"
#include "screens/daily/Calendar.h"
#include "screens/daily/DailyDraw.h"
#include "shell/ApplicationSceneManager.h"

namespace lexmoor {

void CalendarView::OnEnable() {
    playBtnClick_ = false;
    Background->SetActive(true);
    ShowCaption();
    LanguageService::ChangeLanguageEvent.AddWhileEnabled(this, &CalendarView::ShowCaption);
}

void CalendarView::ShowCaption() {
    const std::string_view key = Calendar::IsCompleteToday() ? "BACK" : "PLAY";
    PlayBtnText->SetText(LanguageService::GetStringByKey(key, ToText(key)));
}

void CalendarView::OnPlayBtnClick() {
    ApplicationSceneManager& manager = *ApplicationSceneManager::Instance();
    const bool isSolved = Calendar::IsCompleteToday();
    // Ignores further taps once a switch has begun, until OnEnable clears the flag. It stands
    // before the mode is set, so a refused tap changes nothing.
    if (playBtnClick_ || !manager.CanSwitchTo(isSolved ? SceneType::Home : SceneType::GamePlay)) return;

    GameData::SetCurrentMode(Mode::Daily);
    LineColor::InitColor();
    // Without a level the screen stays, and playBtnClick_ is still false, so the button can be
    // tapped again.
    if (!isSolved && !ChooseDailyLevel()) return;

    playBtnClick_ = true;
    if (isSolved) return manager.SwitchToHomeScene();
    manager.SwitchToPlayGameScene();
    Background->SetActive(false);
}

void CalendarView::OnResetBtnClick() {
    Calendar::ForgetToday();
    AnnounceTestChange();
}

void CalendarView::OnNextDayBtnClick() {
    Calendar::MoveToNextDay();
    AnnounceTestChange();
}

void CalendarView::OnResetRewardBtnClick() {
    Calendar::ForgetClaims();
    AnnounceTestChange();
}

void CalendarView::AnnounceTestChange() {
    ShowCaption();
    OnTestBtnClick();
}

}  // namespace lexmoor
