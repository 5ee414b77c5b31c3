/*
 * Wakes the calendar screen and places its play button, 30 units higher when a banner ad should
 * show.
 */
#include "screens/calendar/CalendarController.h"

#include "services/ADClient.h"

namespace lexmoor {

void CalendarController::OnWake() {
    SingleScreen::OnWake();
    PlayBtn->SetPosition({0, ADClient::Instance()->ShouldShowBannerAD() ? -170 : -200});
}

}  // namespace lexmoor
