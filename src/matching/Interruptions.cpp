/*
 * Joins the events that interrupt play into a single callback: true to stop, false to go on.
 * Finished words, a finished level and a closing view only ever stop; a cleared popup or a
 * dismissed tutorial lets play go on. The subscriptions last while the listener is enabled.
 */
#include "matching/Interruptions.h"

#include <algorithm>

#include "play/GameEventController.h"
#include "play/PlayEvents.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {

void FollowInterruptions(Component& listener, Mode mode, std::array<std::string_view, 2> ignored,
                         const std::function<void(bool)>& tell) {
    // The handlers outlive this call, so they hold their own copy of tell, which is only a
    // reference here.
    const auto stop = [tell] { tell(true); };
    GameEventController::onWordCollectCompleted.AddWhileEnabled(&listener, stop);
    GameEventController::onLevelCompleted.AddWhileEnabled(&listener, stop);
    PlayEvents::Of(mode).onViewWillDisAppear.AddWhileEnabled(&listener, stop);
    UIViewController::Instance()->onPopupViewOnScreen.AddWhileEnabled(&listener, stop);
    UIViewController::Instance()->onPopupViewClear.AddWhileEnabled(&listener, [tell] { tell(false); });

    const auto unlessIgnored = [&](bool interrupted) {
        // The inner lambda copies what it uses for the same reason; the outer one runs only within
        // this function.
        return [=](std::string_view type) {
            if (std::ranges::count(ignored, type) == 0) tell(interrupted);
        };
    };
    GuideViewController::Instance()->onGuideViewPresent.AddWhileEnabled(&listener, unlessIgnored(true));
    GuideViewController::Instance()->onGuideViewDismiss.AddWhileEnabled(&listener, unlessIgnored(false));
}

}  // namespace lexmoor
