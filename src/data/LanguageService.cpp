/*
 * Loads one language's texts and answers look-ups by key. Construction reads the folder list and
 * then the starting language; a later change goes through the same loading step, which replaces
 * every table, and then tells the listeners.
 */
#include "data/LanguageService.h"

#include "data/GameData.h"
#include "data/formats/TextsFormat.h"
#include "platform/Resources.h"

namespace lexmoor {
namespace {

TextEntries ReadEntries(const std::string& path) {
    std::optional<TextEntries> entries = ParseTexts(platform().resources->ReadText(path).value_or(""));
    if (!entries) LogError("{0} is missing, or is not a table of texts", path);
    return std::move(entries).value_or(TextEntries());
}

LanguageType StartingLanguage() {
    // A stored number outside the enum, such as 19, becomes English.
    if (prefs().HasKey(LanguageService::LANGUAGE)) return LanguageNumbered(prefs().GetInt(LanguageService::LANGUAGE));
    // Whoever has coins but no language has been playing in English.
    if (prefs().HasKey(GameData::playerCointKey)) return LanguageType::EN;
    return LanguageOfSystem(platform().device.systemLanguage);
}

}  // namespace

// Runs while `Instance` is still making the object, so calling a static such as `CurrentLanguage`
// from here would start a second construction. The folders come first, because `Adopt` finds its
// folder by language number.
LanguageService::LanguageService() {
    for (auto& [member, folder] : ReadEntries("LocalizationConfig")) LanguageNames.push_back(std::move(folder));
    Adopt(StartingLanguage());
}

void LanguageService::SetCurrentLanguage(LanguageType language) {
    if (language == CurrentLanguage() || !Instance()->Adopt(language)) return;
    // The new texts are already in force, so a listener's exception is logged and the change
    // stands.
    try {
        ChangeLanguageEvent();
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

Text LanguageService::GetStringByKey(std::string_view key, TextView fallback) {
    const LanguageService& service = *Instance();
    const auto found = service.LanguageKeyValue.find(key);
    if (found != service.LanguageKeyValue.end()) return found->second;
    LogWarning("Localization Key Not Found {0} : {1} ", service.folderName_, key);
    return Text(fallback);
}

bool LanguageService::Adopt(LanguageType language) {
    const int number = static_cast<int>(language);
    // Set and stored before the folder check: a language without a folder still becomes current,
    // but with no texts, so look-ups give their fallbacks.
    currentLanguage_ = language;
    prefs().SetInt(LANGUAGE, number);
    LanguageKeyValue.clear();
    GetValueByFile.clear();
    Files.clear();

    if (static_cast<size_t>(number) >= LanguageNames.size()) {
        LogError("LocalizationConfig names no folder for language {0}", number);
        return false;
    }
    folderName_ = LanguageNames[number];
    const std::string folder = "Localization/" + folderName_;
    Files = platform().resources->ListTexts(folder);
    if (Files.empty()) LogError("Localization Files Not Found : " + folderName_);
    for (const std::string& name : Files) ReadTextFile(folder, name);
    return true;
}

void LanguageService::ReadTextFile(const std::string& folder, const std::string& name) {
    TextTable& textsOfFile = GetValueByFile[name];
    for (const auto& [key, value] : ReadEntries(folder + "/" + name)) {
        const Text text = ToText(value);
        textsOfFile.emplace(key, text);
        // The first file read wins: if two files hold "play", look-ups give the earlier text,
        // while each file's own table keeps its own.
        if (!LanguageKeyValue.emplace(key, text).second) LogWarning("Duplicate string : {0} : {1}", name, key);
    }
}

}  // namespace lexmoor
