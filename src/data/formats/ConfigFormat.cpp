/*
 * Reads the settings document and a geolocation answer, and looks up the update reminder for an
 * app version. The small readers each take one JSON object and lean on `MemberOf` and `ValueOf`,
 * which read a missing member as empty and throw on a wrong type. The two parsers catch that
 * exception and give nothing at all, not a partly filled record.
 */
#include "data/formats/ConfigFormat.h"

#include <algorithm>
#include <cmath>

#include "data/formats/JsonMembers.h"

namespace lexmoor {
namespace {

template <class Record>
std::vector<Record> ListOf(const Json& object, const char* name, Record (*read)(const Json&)) {
    // A missing or null list gives no records, and a null element gives one of zeros and empty
    // strings. An element of another wrong type throws, which costs the whole document.
    std::vector<Record> records;
    for (const Json& item : MemberOf(object, name)) records.push_back(read(item));
    return records;
}

DailyRewardItem ReadReward(const Json& item) {
    return {ValueOf<std::string>(item, "type"), ValueOf<int>(item, "count"), ValueOf<float>(item, "prob")};
}

NotificationItem ReadNotification(const Json& item) {
    return {ValueOf<int>(item, "after_day"), ValueOf<std::string>(item, "content")};
}

TypeitemBean ReadReminder(const Json& item) {
    return {ValueOf<int>(item, "RemindTimes"), ValueOf<std::string>(item, "RemindVersion")};
}

PopupitemBean ReadPopupText(const Json& popup, const char* name) {
    PopupitemBean bean;
    for (const auto& [language, text] : MemberOf(popup, name).items()) {
        // A text that is not a string is passed over, so one bad translation does not fail the
        // whole document as a wrong type does elsewhere here.
        if (text.is_string()) bean.texts[language] = ToText(text.get<std::string>());
    }
    return bean;
}

UpdateBean ReadUpdate(const Json& update) {
    const Json& popup = MemberOf(update, "Popup");
    return {
        .Popup = {ReadPopupText(popup, "Title"), ReadPopupText(popup, "Content"), ReadPopupText(popup, "Button")},
        .Type = ListOf(update, "Type", ReadReminder),
        .Current_Version = ValueOf<int>(update, "Current_Version"),
        .NewAppID = ValueOf<std::string>(update, "NewAppID"),
    };
}

ConfigClass ReadConfig(const Json& root) {
    // Without this member the reference is to the shared null of `MemberOf`, from which every
    // field below reads as 0.
    const Json& fullAds = MemberOf(root, "full_ads");
    return {
        .init_coins = ValueOf<float>(root, "init_coins"),
        .hint_coins = ValueOf<float>(root, "hint_coins"),
        .fan_coins = ValueOf<float>(root, "fan_coins"),
        .bonus_coins = ValueOf<float>(root, "bonus_coins"),
        .star_coins = ValueOf<float>(root, "star_coins"),
        .video_reward_coins = ValueOf<float>(root, "video_reward_coins"),
        .chapter_reward_coins = ValueOf<float>(root, "chapter_reward_coins"),
        .brilliance_number = ValueOf<std::vector<int>>(root, "brilliance_number"),
        .review_level = ValueOf<std::vector<int>>(root, "review_level"),
        .daily_reward = ListOf(root, "daily_reward", ReadReward),
        .full_ads = {ValueOf<int>(fullAds, "after_level"), ValueOf<int>(fullAds, "time_restrict"),
                     ValueOf<int>(fullAds, "every_level")},
        .banner_ads = {ValueOf<int>(MemberOf(root, "banner_ads"), "after_level")},
        .notification = ListOf(root, "notification", ReadNotification),
        .Update = ReadUpdate(MemberOf(root, "Update")),
    };
}

}  // namespace

std::optional<ConfigClass> ParseConfig(std::string_view json) {
    try {
        const Json root = Json::parse(json);
        // Has to come first, because `ReadConfig` would take a missing `Update` for an empty one
        // and succeed. A document that is just `null` ends here too.
        if (MemberOf(root, "Update").is_null()) return std::nullopt;
        return ReadConfig(root);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// Entries name versions as whole numbers, ten times the app's: "1.5" becomes 15 and matches an
// entry that lists "14,15". The first match in list order wins, and a piece that does not parse is
// skipped.
std::optional<int> RemindTimesOf(const UpdateBean& update, std::string_view appVersion) {
    // Most decimal fractions have no exact `float`, so the comparison needs a margin.
    constexpr float kRoundingError = 0.001f;
    const std::optional<float> version = ParseFloat(appVersion);
    if (!version) return std::nullopt;
    for (const TypeitemBean& entry : update.Type) {
        for (const std::string& piece : Split(entry.RemindVersion, ',')) {
            const std::optional<int> tenfold = ParseInt(piece);
            if (tenfold && std::abs(*tenfold - *version * 10) < kRoundingError) return entry.RemindTimes;
        }
    }
    return std::nullopt;
}

bool IsCountryCode(std::string_view code) {
    // Plain ASCII ranges do not depend on the C locale, as `isalpha` does, and take a negative
    // `char` without harm.
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return code.size() == 2 && std::ranges::all_of(code, isLetter);
}

std::optional<std::string> ParseCountryCode(std::string_view json) {
    try {
        // A missing code reads as an empty string, which the length test then turns away. The
        // casing stays as received.
        const auto code = ValueOf<std::string>(Json::parse(json), "countryCode");
        return IsCountryCode(code) ? std::optional(code) : std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace lexmoor
