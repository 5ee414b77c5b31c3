/*
 * Shows progress on the loading screen, sets up one of its two waterfalls and later leaves for the
 * home screen, destroying the loading canvas.
 */
#include "shell/Loading.h"

#include "engine/ui/Image.h"
#include "services/ADClient.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/SystemInfoAccess.h"

namespace lexmoor {
namespace {

constexpr float kMeasureAfterSeconds = 0.3f;

}  // namespace

void Loading::ondownload(float progress) { loadingprocess->SetFillAmount(progress); }

void Loading::loadToHomeDelay() {
    if (auto* manager = ApplicationSceneManager::Instance()) manager->SwitchToHomeScene();
    canvas->Destroy();
}

void Loading::OnStart() {
    // The bool is the index: false picks the first waterfall, true the second. On slower devices
    // the picked one is switched off.
    waterFall[SystemInfoAccess::IsWiderThanDesign()]->SetActive(SystemInfoAccess::isDeviceHighPerformance);
    CallLater("SetScreenSize", kMeasureAfterSeconds, &Loading::SetScreenSize);
}

void Loading::SetScreenSize() { ADClient::screenSize = canvas->Size(); }

}  // namespace lexmoor
