/*
 * Stores the time of the first launch once and measures the age of the installation from it.
 */
#include "services/GUIStatisticalData.h"

#include "shell/uikit/GUIPlayerPrefs.h"

namespace lexmoor {
namespace {

constexpr const char* kFirstLaunchTimeKey = "hajimemashite";

}  // namespace

LocalTime GUIStatisticalData::FirstLaunchTime() {
    return GUIPlayerPrefs::GetDate(kFirstLaunchTimeKey, platform().clock->Now());
}

int GUIStatisticalData::InstalledDays() {
    const auto age = platform().clock->Now() - FirstLaunchTime();
    // The cast drops the part of a day: 47 hours count as 1 day.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(age).count());
}

void GUIStatisticalData::OnWake() {
    BecomeInstance();
    // Written only when missing, so later launches keep the first time.
    if (!prefs().HasKey(kFirstLaunchTimeKey)) GUIPlayerPrefs::SetDate(kFirstLaunchTimeKey, platform().clock->Now());
}

}  // namespace lexmoor
