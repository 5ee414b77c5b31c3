/*
 * Offers the builder that `BuildMainScene` runs right after the calendar screen's.
 */
#pragma once

namespace lexmoor {

struct MainScene;

void BuildDailyGift(MainScene& scene);

}  // namespace lexmoor
