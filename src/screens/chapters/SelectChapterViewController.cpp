/*
 * Puts the chapter select screen away half a second after it wakes; on each appearance it hides
 * the background canvas and begins the fade before telling its listeners.
 */
#include "screens/chapters/SelectChapterViewController.h"

#include "shell/ApplicationSceneManager.h"

namespace lexmoor {
namespace {

constexpr float kStartUpSeconds = 0.5f;
constexpr float kFadeInDelay = 0.1f;

}  // namespace

void SelectChapterViewController::OnWake() {
    SingleScreen::OnWake();
    CallLater("HideChapterSelectCanvas", kStartUpSeconds, [this] { HideAtOnce(); });
}

void SelectChapterViewController::ViewWillAppear() {
    ApplicationSceneManager::Instance()->HideBackgroundCanvas();
    FadeIn(kFadeInDelay);
    onViewWillAppear();
}

}  // namespace lexmoor
