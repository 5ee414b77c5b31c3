/*
 * Lets callers build the Twist screen without including engine headers.
 */
#pragma once

namespace lexmoor {

struct MainScene;

void BuildTwistScreen(MainScene& scene);

}  // namespace lexmoor
