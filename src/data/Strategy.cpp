/*
 * Records a new player's groups in the preferences, and later reads groups and language back to
 * choose the main mode.
 */
#include "data/Strategy.h"

#include "data/GameData.h"
#include "data/LanguageService.h"

namespace lexmoor {

void Strategy::FirstInstallInit() {
    country = GetISOCountryCode();
    GameData::SetTheme(1);
    prefs().SetInt(segment::kNewHiddenModeUser, 1);
    prefs().SetInt(segment::kSpainBibleTwistModeUser, 0);
    prefs().SetInt(segment::kEnglishLinkModeUser, 0);
    prefs().SetInt(segment::kIndiaNewModeUser, 0);
}

std::string Strategy::GetISOCountryCode() {
    const std::string& code = platform().device.systemCountry;
    return code.empty() ? "unknown" : code;
}

bool Strategy::MainModeIsHide() {
    const LanguageType language = LanguageService::CurrentLanguage();
    if (language == LanguageType::ES && prefs().GetInt(segment::kSpainHideModeUser) == 1) return true;
    if (language == LanguageType::EN && prefs().GetInt(segment::kPhilippinesModeUser) == 1) return true;
    // Only the key's presence counts here, so a stored 0 would also pass. Hindi and Arabic never
    // get Hide, whatever groups are stored.
    return language != LanguageType::HI && language != LanguageType::AR && prefs().HasKey(segment::kNewHiddenModeUser);
}

}  // namespace lexmoor
