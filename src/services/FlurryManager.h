#pragma once

#include <atomic>

#include "data/Singletons.h"

namespace lexmoor {

/// The single reporter of analytics events. Each goes to the primary service and, once that is ready, to the secondary
/// one. Nothing in the game depends on what becomes of a report.
class FlurryManager : public SingletonMono<FlurryManager> {
public:
    /// An interstitial has been shown in this run.
    static inline bool FirstShowed = false;
    /// The secondary service has passed its readiness check. Written from whichever thread completes the check.
    static inline std::atomic<bool> FirebaseInited = false;

    /// Starts the secondary service's readiness check, which sets `FirebaseInited` or logs why it cannot.
    static void CheckSecondaryService();
    static bool IsInternetAvailable();

    // Start-up and the first run's funnel
    static void NetworkConnect();
    static void NetworkUseable(bool useable);
    static void ReportPageLoading();
    void ReportPageHome();
    void ReportPageGame();

    // Play. The three reports of a completed level come before the play position and the level counter advance.
    void ReportHintUse();
    static void AdjustReport();
    static void ReportLevelPassed();
    static void ReportConnectLevelPassed();
    static void DailyModeReport(bool daily);
    static void DailyChallengePlayReport();
    static void DailyChallengeDoneReport();

    // Ads
    static void FullAdsIsReady(bool ready);
    static void FullAdsIsReadyAfterFirstShow(bool ready);
    static void FullAdsShow();
    static void FullAdsByLevel();
    static void VideoAdsShow();
    static void VideoAdsByLevel();
    /// 0 is the daily gift, 1 a completed level, 2 the icon and 3 the dialog.
    static void VideoSrcReport(int source);

private:
    void OnStart() override;
    void OnAppLaunch();
    void ReportHintTimes();
    void ReportLevels();
    void ReportDays();
    void ReportCoins();

    static inline const ResetEachRun reset_{FirstShowed, FirebaseInited};
};

}  // namespace lexmoor
