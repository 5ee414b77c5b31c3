/*
 * Gives sound, music and notifications a getter and a setter each. Getters read the preferences
 * every time through `IsOn`, and setters go through `Switch`, so no second copy has to be kept in
 * step.
 */
#pragma once

#include <string_view>

#include "data/Singletons.h"

namespace lexmoor {

/// The player's switches. All are on until turned off.
class GameSetting : public SingleInstance<GameSetting> {
public:
    // Saved choices live under these strings; changing one would turn that switch back on for
    // everybody.
    static constexpr const char* SoundSettingKey = "word_trell_sound_setting";
    static constexpr const char* MusicSettingKey = "word_trell_music_setting";
    static constexpr const char* NotificationSettingKey = "notification_setting";

    // Listeners get these names, not the keys above.
    static constexpr std::string_view Sound = "Sound";
    static constexpr std::string_view Music = "Music";
    static constexpr std::string_view Notification = "Notification";

    /// One of the three names, and its value. Raised by every write.
    static inline Event<std::string_view, bool> SettingChange;

    static bool SoundOn() { return IsOn(SoundSettingKey); }
    static void SetSoundOn(bool on) { Switch(SoundSettingKey, Sound, on); }
    static bool MusicOn() { return IsOn(MusicSettingKey); }
    static void SetMusicOn(bool on) { Switch(MusicSettingKey, Music, on); }
    static bool NotificaitonOn() { return IsOn(NotificationSettingKey); }
    static void SetNotificaitonOn(bool on) { Switch(NotificationSettingKey, Notification, on); }

private:
    void OnWake() override { BecomeInstance(); }

    static bool IsOn(std::string_view key);
    // The key says where to store, the name what to announce; both must belong to the same switch.
    static void Switch(std::string_view key, std::string_view name, bool on);
};

}  // namespace lexmoor
