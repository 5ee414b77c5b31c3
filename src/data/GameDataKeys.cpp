// The names of the keys that follow the language and the mode. Saved games depend on every letter of them.

#include "data/GameData.h"
#include "data/LanguageService.h"

namespace lexmoor {
namespace {

/// en_Normal_name, de_Twist_name
std::string FullKey(std::string_view name, Mode mode = GameData::CurrentMode()) {
    // The default mode is evaluated at each call, so a key name must not be kept across a change
    // of mode.
    return Format("{0}_{1}_{2}", LanguageService::GetLanguageName(), ModeName(mode), name);
}

/// Without the mode when that is Normal: en_name
std::string ShortKey(std::string_view name, Mode mode = GameData::CurrentMode()) {
    // German gives de_name in Normal and de_Twist_name in Twist.
    return mode == Mode::Normal ? Format("{0}_{1}", LanguageService::GetLanguageName(), name) : FullKey(name, mode);
}

/// As `ShortKey`, but the bare name for Normal in English.
std::string ShortestKey(std::string_view name, Mode mode = GameData::CurrentMode()) {
    const bool isBare = mode == Mode::Normal && LanguageService::CurrentLanguage() == LanguageType::EN;
    // For `current_unlock_level`, English Normal uses the bare name, German Normal
    // de_current_unlock_level, and English Twist en_Twist_current_unlock_level.
    return isBare ? std::string(name) : ShortKey(name, mode);
}

}  // namespace

std::string GameData::ModeSaveKey() {
    // The mode cannot be part of this name, since the name is needed to find out which mode was
    // saved. It uses the language's number, so renumbering `LanguageType` would detach the saved
    // modes.
    return Format("ModeSaveKey_{0}", static_cast<int>(LanguageService::CurrentLanguage()));
}
// Follows the language only, so all modes share one entry.
std::string GameData::LinkOrderSaveKey() { return "Link_Order_Save_Key_" + LanguageService::GetLanguageName(); }

// Takes the mode as an argument, so another mode's progress can be read without switching to it.
std::string GameData::UnlockLevelKey(Mode mode) { return ShortestKey("current_unlock_level", mode); }
std::string GameData::SaveLayoutStr() { return ShortestKey("CurrentLevelLetterLayout"); }

std::string GameData::lastPlayingLevelOrderKey(Mode mode) { return ShortKey("last_playing_order", mode); }
// Returns the name of the key and not the answer. Callers test whether that key exists.
std::string GameData::IsAllLevelComplete() { return ShortKey("IsAllLevelComplete"); }
std::string GameData::matchLevelWordKey() { return ShortKey("matched_level_word"); }
std::string GameData::bonusDictionaryWordKey() { return ShortKey("bonus_Dictionary_Word"); }
std::string GameData::HintWordSaveKey() { return ShortKey("save_hint_word"); }
std::string GameData::FanWordSaveKey() { return ShortKey("save_fan_word"); }
std::string GameData::LevelWordHash() { return ShortKey("Level_Word_Hash"); }
std::string GameData::RotateSaveKey() { return ShortKey("Rotate_State"); }
std::string GameData::WordColorSaveKey() { return ShortKey("Word_Color_Index"); }

// These names spell out Normal too. Moving a key to another of the three helpers changes its name
// in some modes, and what players saved there would no longer be found.
std::string GameData::MatchWordPointKey() { return FullKey("match_word_point"); }
std::string GameData::ContentWithColorSaveKey() { return FullKey("save_content_color"); }
std::string GameData::HideTextCharacterSaveKey() { return FullKey("hide_text_character"); }
std::string GameData::ScrollTimeSaveKey() { return FullKey("scroll_time_save"); }
std::string GameData::SaveLayoutDate() { return FullKey("CurrentLevelLetterLayoutDate"); }

}  // namespace lexmoor
