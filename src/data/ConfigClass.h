#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/LanguageType.h"
#include "platform/Text.h"

// The tuning values. The fields are named as the members of the configuration document.

namespace lexmoor {

struct DailyRewardItem {
    std::string type;  ///< "coins" gives `count` coins; anything else a half-price card of `count` minutes.
    int count = 0;
    float prob = 0;  ///< Its weight in the draw.
};

struct FullAdsConfig {
    int after_level = 0;
    int time_restrict = 0;  ///< The least seconds between two interstitials.
    int every_level = 0;
};

struct BannerAdsConfig {
    int after_level = 0;
};

struct NotificationItem {
    int after_day = 0;
    std::string content;  ///< Kept as it came: the reminder shows its own text in the player's language.
};

/// One text in several languages.
struct PopupitemBean {
    std::map<std::string, Text> texts;  ///< By "US", "DE", "DK"...

    /// Empty when the language has none.
    Text ValueIn(LanguageType language) const {
        constexpr std::array<const char*, kLanguageCount> kKeys{"US", "DE", "FR", "ES", "IT", "NL", "DK",
                                                                "PT", "PL", "SE", "CZ", "HU", "JP", "FI",
                                                                "NO", "RU", "US", "US", "US"};
        const auto found = texts.find(kKeys.at(static_cast<int>(language)));
        return found == texts.end() ? Text() : found->second;
    }
    /// In the current language.
    Text getValue() const;
};

struct PopupBean {
    PopupitemBean Title;
    PopupitemBean Content;
    PopupitemBean Button;
};

struct TypeitemBean {
    int RemindTimes = 0;
    std::string RemindVersion;  ///< App versions times ten, joined by commas: "14,15".
};

struct UpdateBean {
    PopupBean Popup;
    std::vector<TypeitemBean> Type;
    int Current_Version = 0;  ///< Kept as it came; nothing reads it.
    std::string NewAppID;
};

struct ConfigClass {
    float init_coins = 0;
    float hint_coins = 0;
    float fan_coins = 0;
    float bonus_coins = 0;
    float star_coins = 0;  ///< For each letter of a star word.
    float video_reward_coins = 0;
    float chapter_reward_coins = 0;
    std::vector<int> brilliance_number;  ///< Points by combo; the last serves all longer ones.
    std::vector<int> review_level;
    std::vector<DailyRewardItem> daily_reward;
    FullAdsConfig full_ads;
    BannerAdsConfig banner_ads;
    std::vector<NotificationItem> notification;
    UpdateBean Update;
};

}  // namespace lexmoor
