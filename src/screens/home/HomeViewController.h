#pragma once

#include <array>
#include <functional>

#include "screens/home/Entrances.h"
#include "shell/ScreenController.h"

namespace lexmoor {

/// The home screen: its fades, its entrances, and the popups that greet the player.
class HomeViewController : public SingleScreen<HomeViewController> {
public:
    enum Panel { kShade, kLogo, kEntrances, kOrnament, kPanelCount };

    /// Behind the shared background, which dissolves into it.
    Handle<Node> BGCanvas;
    /// A still picture that fades in with the screen.
    Handle<Node> BgImageObj;
    /// Up to 9:16, and for wider screens.
    std::array<Handle<Node>, 2> waterFall;
    /// Shown with the waterfall.
    Handle<Node> MaskObj;
    std::array<Handle<Node>, entrance::kSlotCount> Enters;
    /// Each has a child named "Lock".
    std::array<Handle<Node>, entrance::kLocks.size()> enterLocks;
    /// Their animations start again at every appearance. The shade carries an image.
    std::array<Handle<Node>, kPanelCount> waitForPresentObjects;
    /// Shows the update dialog if one is due, and says whether it did. May be left unset.
    std::function<bool()> IsShowUpdateDialog;

    void ViewWillAppear() override;
    void ViewWillDisappear() override;
    void EntranceCheck();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnShown() override;
    void OnHidden() override;

    void ShowLock(Node& mask, bool shown);
    void PlacePanels(size_t enterCount);
    void SetWaterfallRunning(bool running);
};

}  // namespace lexmoor
