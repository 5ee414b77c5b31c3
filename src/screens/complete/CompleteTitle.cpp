/*
 * Writes both labels afresh on each enable, from the outcome of the level that has just ended.
 * Running out of time decides the headline, while Daily mode decides between a fixed caption and
 * the level's order number.
 */
#include "screens/complete/CompleteTitle.h"

#include "data/LanguageService.h"
#include "engine/ui/Label.h"
#include "screens/complete/LevelOutcome.h"

namespace lexmoor {

void CompleteTitle::OnEnable() {
    const LevelOutcome outcome = LevelOutcome::OfLastLevel();
    headline->SetText(outcome.timedOut ? LanguageService::GetStringByKey("complete_time_up", u"Time's up!")
                                       : LanguageService::GetStringByKey("complete_well_done", u"Well done!"));
    caption->SetText(outcome.IsDaily()
                         ? LanguageService::GetStringByKey("complete_daily", u"Daily challenge")
                         : LanguageService::GetStringByKey("complete_level", u"Level {0}", outcome.order));
}

}  // namespace lexmoor
