/*
 * Unpacks and parses the level list of the current mode and language, on waking and again when
 * either changes, replacing the whole list. The daily masks depend on neither, so they are read on
 * waking and not on those events.
 */
#include "data/LevelData.h"

#include <chrono>

#include "data/DecryptLevelDataTool.h"
#include "data/GameData.h"
#include "data/LanguageService.h"
#include "data/MaxLevel.h"
#include "data/formats/LevelFormats.h"

namespace lexmoor {
namespace {

std::vector<LevelRef> ReadCrossLevels(LanguageType language) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    const std::string document = DecryptLevelDataTool::UnzipFile(LevelsPath(Mode::Cross, language));
    // For English no star word file is unpacked, and the parser gets an empty text.
    const std::string starWords =
        language == LanguageType::EN ? "" : DecryptLevelDataTool::UnzipFile(CrossStarWordsPath(language));
    std::vector<LevelRef> levels = ParseLevels(Mode::Cross, document, starWords);
    LogInfo("initLanguage time:{0}ms", duration_cast<milliseconds>(steady_clock::now() - start).count());
    return levels;
}

}  // namespace

void LevelData::OnWake() {
    BecomeInstance();
    CreaterWordLevelArray();
    ReadDailyChallenge();
    LanguageService::ChangeLanguageEvent.Add(this, &LevelData::CreaterWordLevelArray);
    GameData::OnModeChange.Add(this, &LevelData::CreaterWordLevelArray);
}

void LevelData::CreaterWordLevelArray() {
    const Mode mode = GameData::CurrentMode();
    const LanguageType language = LanguageService::CurrentLanguage();
    const bool hasNoWheels = language == LanguageType::AR || language == LanguageType::HI;
    // Leaves before anything is unpacked, so `allLevelsData` keeps the levels it had.
    if (mode == Mode::Connect && hasNoWheels) return;

    allLevelsData = mode == Mode::Cross
                        ? ReadCrossLevels(language)
                        : ParseLevels(mode, DecryptLevelDataTool::UnzipFile(LevelsPath(mode, language)));
}

void LevelData::ReadDailyChallenge() {
    const std::string text = DecryptLevelDataTool::UnzipFile("Data/DCELayout");
    const std::vector<std::string_view> masks = SplitLines(text);
    // The views point into `text`, which ends with this method, so the masks are copied into
    // strings that the member owns.
    stringLevelData = {masks.begin(), masks.end()};
}

int LevelData::MaxLevel() { return MaxLevelOf(GameData::CurrentMode(), LanguageService::CurrentLanguage()); }

}  // namespace lexmoor
