#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lexmoor {

/// The numbers are stored in the player's preferences.
enum class Mode { Daily = -1, Normal, Bible, Twist, Connect, Cross, Scroll, Hide, Puzzle, Link };

inline constexpr std::array kAllModes{Mode::Daily, Mode::Normal, Mode::Bible, Mode::Twist,  Mode::Connect,
                                      Mode::Cross, Mode::Scroll, Mode::Hide,  Mode::Puzzle, Mode::Link};

/// "Daily", "Normal"...: a part of the mode's preference keys.
constexpr std::string_view ModeName(Mode mode) {
    constexpr std::array kNames{"Daily", "Normal", "Bible", "Twist",  "Connect",
                                "Cross", "Scroll", "Hide",  "Puzzle", "Link"};
    return kNames.at(static_cast<int>(mode) - static_cast<int>(Mode::Daily));
}

constexpr std::optional<Mode> ModeNamed(std::string_view name) {
    for (const Mode mode : kAllModes) {
        if (ModeName(mode) == name) return mode;
    }
    return std::nullopt;
}

}  // namespace lexmoor
