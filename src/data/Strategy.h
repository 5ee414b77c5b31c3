#pragma once

#include <string>

#include "engine/ResetEachRun.h"

namespace lexmoor {

/// The keys of the groups that a player can belong to. Each is an int; one that is absent counts as 0.
namespace segment {
inline constexpr const char* kNewHiddenModeUser = "NewHiddenModeUser";
inline constexpr const char* kSpainBibleTwistModeUser = "SpainBibleTwistModeUser";
inline constexpr const char* kEnglishLinkModeUser = "EnglishLinkModeUser";
inline constexpr const char* kIndiaNewModeUser = "IndiaNewModeUser";
inline constexpr const char* kSpainHideModeUser = "SpainHideModeUser";
inline constexpr const char* kPhilippinesModeUser = "PhilippinesModeUser";
inline constexpr const char* kMalaysiaPuzzleModeUser = "MalaysiaPuzzleModeUser";
inline constexpr const char* kBrazilReverseSwipeUser = "BrazilReverseSwipeUser";
inline constexpr const char* kIndiaInterstitalUser = "IndiaInterstitalUser";
inline constexpr const char* kIndiaNewBGUser = "IndiaNewBGUser";
}  // namespace segment

/// Puts a new player into the groups that decide the theme and the modes on offer.
class Strategy {
public:
    /// Empty but in the first run.
    static inline std::string country;

    static void FirstInstallInit();
    /// The device's, or "unknown".
    static std::string GetISOCountryCode();
    /// The player's groups and language make Hide the main mode, in place of Normal.
    static bool MainModeIsHide();

private:
    static inline const ResetEachRun reset_{country};
};

}  // namespace lexmoor
