/*
 * Stores a switch before raising `SettingChange`, so a listener that reads it back gets the new
 * value.
 */
#include "data/GameSetting.h"

#include "shell/uikit/GUIPlayerPrefs.h"

namespace lexmoor {

bool GameSetting::IsOn(std::string_view key) { return GUIPlayerPrefs::GetBool(key, true); }

void GameSetting::Switch(std::string_view key, std::string_view name, bool on) {
    GUIPlayerPrefs::SetBool(key, on);
    SettingChange(name, on);
}

}  // namespace lexmoor
