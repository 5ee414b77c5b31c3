/*
 * Captures the screen to one fixed file and composes support mails that attach it. The capture
 * runs as a routine in stages, and the callbacks queued for a stage run when it is reached.
 * Sending does not start a capture or wait for one: it passes on the path of the file, so a
 * picture has to be taken beforehand to be in the mail.
 */
#include "services/SupportMail.h"

#include "data/GameData.h"
#include "data/LanguageService.h"
#include "platform/DataFolder.h"
#include "services/TookitManager.h"

namespace lexmoor {
namespace {

constexpr const char* kScreenShot = "ScreenShot.png";
constexpr double kLongestWaitForFile = 2;
constexpr int kLinesToWriteIn = 10;

// The list is emptied before the first callback runs, so a callback may ask for another
// screenshot: its entries go into the fresh list and do not disturb this loop.
void RunOnce(std::vector<SupportMail::Callback>& callbacks) {
    for (const auto& callback : std::exchange(callbacks, {})) {
        if (callback) callback();
    }
}

/// `opening` stands where the player is to write, and `progress` among the facts below.
void SendWithFacts(const std::string& opening, const std::string& progress) {
    const Device& device = platform().device;
    const std::vector<std::string> facts{
        "Please don't delete the important info below!",
        "Version:" + device.operatingSystem,
        "Model:" + device.model,
        Format("Resolution:{0} * {1}", std::lround(device.screenSize.x), std::lround(device.screenSize.y)),
        "Language:" + LanguageService::GetLanguageName(),
        progress,
        "App Version:" + device.appVersion,
        "Code:" + GameData::CountryCode()};
    // The line breaks leave the player room to write between the opening and the facts.
    const std::string body = opening + std::string(kLinesToWriteIn, '\n') + Join(facts, "\n");
    TookitManager().SendEmailWithImage("Game Support (Lexmoor)", body, platform().dataFolder->PathOf(kScreenShot));
}

}  // namespace

bool SupportMail::HasAddress() { return !platform().settings.supportAddress.empty(); }

void SupportMail::Send() {
    // The two modes keep separate progress, and the mail names the higher of them.
    const int level = std::max(GameData::UnlockLevelMode(Mode::Normal), GameData::UnlockLevelMode(Mode::Hide));
    SendWithFacts("", Format("Level:{0}\nConnectLevel:{1}", level, GameData::UnlockLevelMode(Mode::Connect)));
}

void SupportMail::SendFeedback() { SendWithFacts("-_-", Format("Level:{0}", GameData::UnlockLevel())); }

void SupportMail::TakeScreenShot(Callback before, Callback after, Callback afterFileCreate) {
    beforeScreenShot_.push_back(std::move(before));
    afterScreenShot_.push_back(std::move(after));
    afterScreenShotFileCreate_.push_back(std::move(afterFileCreate));
    StartRoutine(Capture());
}

Routine SupportMail::Capture() {
    DataFolder& folder = *platform().dataFolder;
    RunOnce(beforeScreenShot_);
    // The old picture has to go first, or the wait below would take it for the new one and end at
    // once.
    folder.Remove(kScreenShot);
    AWAIT(Wait::EndOfFrame());
    engine().Capture(folder.PathOf(kScreenShot));
    AWAIT(Wait::EndOfFrame());
    RunOnce(afterScreenShot_);

    // The wait is limited in real time, and the last callbacks run even if the file never appears.
    const double deadline = engine().Time().realNow + kLongestWaitForFile;
    while (!folder.Exists(kScreenShot) && engine().Time().realNow < deadline) AWAIT(Wait::NextFrame());
    RunOnce(afterScreenShotFileCreate_);
}

}  // namespace lexmoor
