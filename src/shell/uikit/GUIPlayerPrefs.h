#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/Platform.h"

namespace lexmoor {

/// The preferences, with switches and dates. A getter's second argument is for a missing key.
class GUIPlayerPrefs {
public:
    static bool HasKey(std::string_view key) { return prefs().HasKey(key); }
    static void SetString(std::string_view key, std::string_view value) { prefs().SetString(key, value); }
    static std::string GetString(std::string_view key, std::string_view value) { return prefs().GetString(key, value); }
    static void SetInt(std::string_view key, int value) { prefs().SetInt(key, value); }
    static int GetInt(std::string_view key, int value) { return prefs().GetInt(key, value); }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static bool GetBool(std::string_view key, bool value) { return GetInt(key, value ? 1 : 0) == 1; }
    /// To the second.
    static void SetDate(std::string_view key, LocalTime value);
    /// What is no date reads as the default too.
    static LocalTime GetDate(std::string_view key, LocalTime defaultValue);
};

/// The saved form of a date, "3/14/2026 9:05:00 PM", and back.
std::string FormatDateTime(LocalTime time);
std::optional<LocalTime> ParseDateTime(std::string_view text);

}  // namespace lexmoor
