#pragma once

#include "scenes/MainScene.h"

namespace lexmoor {

/// The settings dialog in its two forms, and the list of languages that the home screen's form opens.
void BuildSettingsDialogs(MainScene& scene);
/// The meanings of found words, of an answer grid's words, and the list of bonus words.
void BuildDictionaries(MainScene& scene);
/// The free-coin icon of the toolbar, and the panel that a hint or a fan one cannot pay for offers.
void BuildFreeCoinOffers(MainScene& scene);
/// The rating popup, and the update dialog over the home screen.
void BuildRateAndUpdate(MainScene& scene);

}  // namespace lexmoor
