/*
 * Unpacks the chapter archive for the current language or stored variant and parses it into the
 * shared table, again on each change of language or mode. LevelData must already have its instance
 * and levels, because their count goes to the parser.
 */
#include "data/ChapterData.h"

#include "data/DecryptLevelDataTool.h"
#include "data/GameData.h"
#include "data/LanguageService.h"
#include "data/LevelData.h"
#include "data/Strategy.h"
#include "data/formats/ChapterFormat.h"

namespace lexmoor {
namespace {

std::string ChaptersPath() {
    switch (prefs().GetInt(segment::kIndiaNewBGUser)) {
        // Variants 1 and 2 fix the path, whatever the current language.
        case 1: return "Data/Chapter/chapters_en_India_B";
        case 2: return "Data/Chapter/chapters_en_India_C";
        default: return "Data/Chapter/chapters_" + LanguageService::GetLanguageName();
    }
}

}  // namespace

void ChapterData::OnStart() {
    BecomeInstance();
    CreaterWordChapterArray();
    LanguageService::ChangeLanguageEvent.Add(this, &ChapterData::CreaterWordChapterArray);
    GameData::OnModeChange.Add(this, &ChapterData::CreaterWordChapterArray);
    if (dependants) dependants->SetActive(true);
}

void ChapterData::CreaterWordChapterArray() {
    // Replaces the whole vector, so references to its old elements no longer hold.
    allChapters = ParseChapters(getJsonString(), static_cast<int>(LevelData::Instance()->allLevelsData.size()));
}

std::string ChapterData::getJsonString() { return DecryptLevelDataTool::UnzipFile(ChaptersPath()); }

const std::vector<ChapterRef>& ChapterData::Table() {
    // Static, because the returned reference must outlive the call.
    static const std::vector<ChapterRef> none;
    return Instance() ? Instance()->allChapters : none;
}

}  // namespace lexmoor
