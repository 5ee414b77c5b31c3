/*
 * Builds the ad units' names and the JSON configuration from the settings. Each kind of ad gets a
 * list of entries, and their order in the list is the order of preference. Mediated units are
 * named as the settings give them, while direct ones are put together from prefix, publisher and
 * number.
 */
#include "services/ads/AdConfiguration.h"

#include <nlohmann/json.hpp>

#include "platform/Settings.h"

namespace lexmoor {
namespace {

using Json = nlohmann::ordered_json;

// With the prefix "p-", the publisher "77" and the number "5" this gives "p-77/5".
std::string DirectUnit(const Settings& settings, const std::string& number) {
    return settings.adUnitPrefix + settings.publisherId + "/" + number;
}

Json Entry(const char* type, const std::string& unit) { return {{"type", type}, {"id", unit}}; }

// Without a bid the key is left out altogether, not written as null.
Json BannerEntry(const char* type, const std::string& unit, std::optional<double> bid = {}) {
    Json entry = Entry(type, unit);
    entry["valid"] = 30;
    if (bid) entry["bid"] = *bid;
    return entry;
}

// The vector becomes a JSON array in the same order, so callers have to pass the preferred entry
// first.
Json ByPriority(std::vector<Json> entries) { return {{"type", "priority"}, {"ad", std::move(entries)}}; }

}  // namespace

std::string LocalAdConfiguration(const Settings& settings) {
    Json configuration;
    Json& ads = configuration["ad"];
    ads["banner"] = ByPriority({BannerEntry("maxwrap", settings.mediatedBannerUnit),
                                BannerEntry("google", DirectUnit(settings, settings.highBannerUnit), 0.6),
                                BannerEntry("google", DirectUnit(settings, settings.lowBannerUnit), 0.3)});
    ads["inter"] = ByPriority({Entry("max", settings.mediatedInterstitialUnit)});
    ads["_rewarded"] = ByPriority(
        {Entry("max", settings.mediatedRewardUnit), Entry("google", DirectUnit(settings, settings.rewardUnit))});
    // Written on one line without indentation. Invalid UTF-8 in a setting is replaced, where the
    // default handler would throw.
    return configuration.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string AppOpenAdUnit(const Settings& settings) { return DirectUnit(settings, settings.appOpenUnit); }

}  // namespace lexmoor
