#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/LanguageType.h"
#include "data/Singletons.h"

namespace lexmoor {

/// The current language and its texts. The first use reads the stored language, or chooses one for a new player.
class LanguageService : public Singleton<LanguageService> {
public:
    using TextTable = std::map<std::string, Text, std::less<>>;

    static constexpr const char* LANGUAGE = "language";

    /// Raised once the new language's texts are in force.
    static inline Event<> ChangeLanguageEvent;

    static LanguageType CurrentLanguage() { return Instance()->currentLanguage_; }
    /// Does nothing when it is the current one.
    static void SetCurrentLanguage(LanguageType language);
    /// The current language's code, such as "en".
    static std::string GetLanguageName() { return std::string(LanguageCode(CurrentLanguage())); }
    static bool IsCurrentArabic() { return CurrentLanguage() == LanguageType::AR; }

    /// A key that the language lacks is logged, and gives the fallback.
    static Text GetStringByKey(std::string_view key, TextView fallback);
    /// The same, as a `Format` pattern.
    template <class... Args>
    static Text GetStringByKey(std::string_view key, TextView fallback, const Args&... formatArgs) {
        return Format(GetStringByKey(key, fallback), formatArgs...);
    }
    /// A text made ready for display. Labels join and order Arabic letters themselves, so it stays as it is.
    static Text ArabicText(TextView text) { return Text(text); }

    LanguageService();

    /// The folder of each language's texts, by language number.
    std::vector<std::string> LanguageNames;
    TextTable LanguageKeyValue;
    /// The same texts by the file they came from, and those files in reading order.
    std::map<std::string, TextTable> GetValueByFile;
    std::vector<std::string> Files;

private:
    /// False when the language has no folder.
    bool Adopt(LanguageType language);
    void ReadTextFile(const std::string& folder, const std::string& name);

    LanguageType currentLanguage_ = LanguageType::EN;
    std::string folderName_;
};

}  // namespace lexmoor
