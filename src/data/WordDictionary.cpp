#include "data/WordDictionary.h"

#include <atomic>
#include <future>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "data/DecryptLevelDataTool.h"
#include "data/GameData.h"
#include "data/LanguageService.h"
#include "data/formats/MeaningsFormat.h"
#include "data/formats/WordList.h"
#include "platform/Workers.h"
#include "play/GameEventController.h"
#include "services/TestMode.h"

namespace lexmoor {
namespace {

WordMeanings ReadMeanings(const Resources* resources, std::stop_token stop) {
    std::string json = DecryptLevelDataTool::UnzipFile(*resources, "Data/word_meanings");
    std::optional<WordMeanings> meanings = ParseMeanings(json, stop);
    if (!meanings && !json.empty() && !stop.stop_requested()) LogError("The word meanings are malformed");
    WordMeanings table = std::move(meanings).value_or(WordMeanings());
    std::string().swap(json);
#ifdef __GLIBC__
    // Reading took several times what the table keeps: the allocator gives the rest back rather than hold it.
    malloc_trim(0);
#endif
    return table;
}

}  // namespace

/// Shared with the jobs that build it. They run in order, so the last one published is the latest language's.
struct WordDictionary::BonusWords {
    std::atomic<std::shared_ptr<const WordList>> AllLevelBonusWord;
};

/// Read on a thread of its own, because nothing waits for it before a dictionary is opened: not the first frame, nor a
/// bonus list behind it in the workers' queue.
struct WordDictionary::Meanings {
    ~Meanings() { stop.request_stop(); }

    std::stop_source stop;
    std::shared_future<WordMeanings> table =
        std::async(std::launch::async, ReadMeanings, platform().resources, stop.get_token());
};

WordDictionary::WordDictionary() : bonusWords_(std::make_shared<BonusWords>()) {}

WordDictionary::~WordDictionary() = default;

void WordDictionary::OnWake() {
    BecomeInstance();
    OnLanguageChanged();
    LanguageService::ChangeLanguageEvent.Add(this, &WordDictionary::OnLanguageChanged);
    TestMode::OnModeUserTypeChange.Add(this, &WordDictionary::ReloadMeanings);
}

void WordDictionary::ReloadMeanings() {
    // A reading under way is stopped, and the next look-up waits for the new one.
    meanings_.reset();
    BeginReadingMeanings();
}

void WordDictionary::BeginReadingMeanings() {
    if (!meanings_) meanings_ = std::make_unique<Meanings>();
}

void WordDictionary::OnLanguageChanged() {
    const std::string path = Format("Data/Bonus/{0}_dict", LanguageService::GetLanguageName());
    platform().workers->Run([words = bonusWords_, resources = platform().resources, path] {
        words->AllLevelBonusWord = std::make_shared<const WordList>(DecryptLevelDataTool::UnzipFile(*resources, path));
    });
}

bool WordDictionary::Match(TextView word) const {
    const std::shared_ptr<const WordList> words = bonusWords_->AllLevelBonusWord;
    return words && words->Contains(ToUpper(word));
}

bool WordDictionary::isNewMatchWord(TextView word) const {
    return std::ranges::find(playerDiscoveredBonusWord, word) == playerDiscoveredBonusWord.end();
}

void WordDictionary::AddWord(TextView word) {
    playerDiscoveredBonusWord.emplace_back(word);
    GameData::SetBonusDictionaryWordString(GameData::arrayToString(playerDiscoveredBonusWord));
    bus().onBonusWordReveal();
}

void WordDictionary::FetchLastRecordBonusWord() {
    playerDiscoveredBonusWord = GameData::stringToList(GameData::BonusDictionaryWordString());
}

const WordMeanings& WordDictionary::AllWordDictionary() {
    BeginReadingMeanings();
    return meanings_->table.get();
}

void AccessWordDictionary::OnEnable() { WordDictionary::Instance()->FetchLastRecordBonusWord(); }

}  // namespace lexmoor
