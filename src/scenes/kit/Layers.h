#pragma once

/// The sorting orders of the canvases, back to front.
namespace lexmoor::layer {

inline constexpr int kBackground = -10;
/// A screen's controller raises it to 1 while it is on show.
inline constexpr int kScreen = 0;
inline constexpr int kHud = 4;
/// The coins over a hidden word.
inline constexpr int kWordCoins = 5;
/// Letters and lines in flight, and effects over the board.
inline constexpr int kEffects = 7;
/// A tutorial's dimming. What it lifts is at 12 or 13, and its own hand and text are above that.
inline constexpr int kTutorialShade = 10;
inline constexpr int kTutorialFront = 15;
inline constexpr int kPopup = 200;
/// Reward coins, which fly from popups to the counter.
inline constexpr int kRewards = 210;
inline constexpr int kToast = 220;
inline constexpr int kDeveloper = 300;
/// A network's ads are no part of the game, and lie over all of it.
inline constexpr int kAds = 400;

}  // namespace lexmoor::layer
