#pragma once

#include <array>

#include "data/ConfigClass.h"
#include "data/Singletons.h"

namespace lexmoor {

class Image;

/// The loading scene's component: it records a first start, obtains the configuration and releases the main scene,
/// "main_0" or "main_1" by the theme. What is static outlasts it.
class GameConfig : public SingleInstance<GameConfig> {
public:
    static constexpr const char* IsFirstIn = "IsFirstIn_ZuvuRurodi";
    static constexpr const char* VersionRemindCount = "remindCountVersion";

    /// The server's, else the last one it sent, else the packaged one. In force once `Ready`.
    static inline ConfigClass config;
    static inline bool Ready = false;
    /// This run is the first since the game was installed.
    static inline bool IsInstallPlay = false;
    /// The `developer` setting.
    static inline bool IsShowTestBtn = false;

    Handle<Image> jinduBar;

    /// The update dialog's title, message and button label in the current language.
    static std::array<Text, 3> GetUpdateStr();
    /// How often this version is to show the update dialog. With none to show, the count of showings starts again.
    static int GetRemindTimes();
    static bool isOnlineFileExist();

    void TryDownloadCountryCode();
    void TryFetchConfigFileOnline();

private:
    void OnWake() override;
    void OnStart() override;

    static void RecordFirstInstall();
    void ProbeConnectivity();
    void RequestOpenAd();
    void OnOpenAdLoaded();
    void OpenAdMaxWait();
    Routine FillBar();
    Routine LoadConfiguration();
    Routine Release(bool withAd);

    int percent_ = 10;
    bool showOpenAd_ = false;
    bool openAdLoaded_ = false;
    bool sceneReady_ = false;
    bool released_ = false;

    static inline const ResetEachRun reset_{config, Ready, IsInstallPlay, IsShowTestBtn};
};

}  // namespace lexmoor
