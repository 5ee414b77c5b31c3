#pragma once

#include <string_view>

#include "platform/Color.h"
#include "platform/Picture.h"

namespace lexmoor::skin {

inline constexpr Color kInk = Color::Hex(0x232a45);
/// For what is secondary or not yet reached; 4.5:1 on a card.
inline constexpr Color kSoftInk = Color::Hex(0x666d8c);
inline constexpr Color kCard = Color::Hex(0xfffdf8);
/// Tracks and wells on a card.
inline constexpr Color kWell = Color::Hex(0xe6e4f0);
inline constexpr Color kShadow = Color::Hex(0x10142e, 1.f / 3);
inline constexpr Color kAction = Color::Hex(0x249c35);
inline constexpr Color kAccent = Color::Hex(0x8435e6);
inline constexpr Color kAlert = Color::Hex(0xe8305a);
inline constexpr Color kGold = Color::Hex(0xffe066);

inline constexpr float kCardRadius = 44;
inline constexpr float kLeastFontSize = 32;
inline constexpr float kLeastTouchSize = 130;

/// A sprite by its name in docs/art.md, in the current theme's version where it has one.
PictureRef Sprite(std::string_view name);

}  // namespace lexmoor::skin
