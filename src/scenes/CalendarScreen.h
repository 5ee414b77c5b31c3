/*
 * Declares the function that adds the Calendar screen to a MainScene.
 */
#pragma once

namespace lexmoor {

struct MainScene;

void BuildCalendarScreen(MainScene& scene);

}  // namespace lexmoor
