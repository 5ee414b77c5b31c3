#pragma once

#include <vector>

#include "data/Singletons.h"

namespace lexmoor {

/// The back key, and what the game does on pause, resume and quit.
class ApplicationController : public SingleInstance<ApplicationController> {
public:
    static inline bool AboutToQuit = false;
    /// Set just before an ad covers the game, so that coming back from it does not bring another.
    static inline bool applicationPauseByAd = false;

    Event<> onApplicationQuitAction;
    Event<> onApplicationPauseAction;
    /// After every hold and release.
    Event<> onDisableEscapeValueChanged;

    /// The back key is dead while anyone holds it.
    bool disableEscape() const;
    /// Until the same holder releases it or is destroyed. Holding twice is holding once.
    void HoldEscape(const Lifetime& holder);
    void ReleaseEscape(const Lifetime& holder);

private:
    void OnWake() override { BecomeInstance(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { onApplicationQuitAction(); }
    void OnApplicationPause(bool paused) override { paused ? Pause() : Resume(); }
    void OnApplicationQuit() override { AboutToQuit = true; }

    void onPresentingSceneChangeAction();
    void EnableEscape() { ReleaseEscape(*this); }
    void Pause();
    void Resume();

    std::vector<LifeId> escapeHolders_;
    int pauseCnt_ = 0;

    static inline const ResetEachRun reset_{AboutToQuit, applicationPauseByAd};
};

/// Holds the back key while it is enabled.
class DisableApplicationEscape : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lexmoor
