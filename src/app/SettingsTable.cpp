/*
 * Checks named text values and writes them into the fields of Settings. One table ties each name
 * to a field and to the form its value must have, and ApplySetting is the way in for command-line
 * pairs and for the entries of the JSON settings file alike. Values arrive there as text, and the
 * type of the field picks how they are stored. Refusals are thrown as UsageError.
 */
#include "app/SettingsTable.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <variant>

#include "app/Options.h"
#include "platform/Format.h"

namespace lexmoor {
namespace {

/// What a value must look like.
struct Form {
    // Completes the message that names the setting, as in: developer must be true or false.
    const char* description;
    bool (*accepts)(std::string_view value);
};

constexpr Form kAnyText{"text", [](std::string_view) { return true; }};
constexpr Form kSwitch{"true or false", [](std::string_view value) { return value == "true" || value == "false"; }};
constexpr Form kAdSource{"none or placeholder",
                         [](std::string_view value) { return value == "none" || value == "placeholder"; }};
constexpr Form kWebAddress{"empty or start with http:// or https://", [](std::string_view value) {
                               return value.empty() || value.starts_with("http://") || value.starts_with("https://");
                           }};

struct Setting {
    std::string_view name;
    std::variant<std::string Settings::*, bool Settings::*> field;
    Form form = kAnyText;
};

/// A new setting is a field of `Settings`, which holds its default, and a line here.
constexpr Setting kSettings[] = {
    {"config_host", &Settings::configHost, kWebAddress},
    {"geolocation_url", &Settings::geolocationUrl, kWebAddress},
    {"probe_url", &Settings::probeUrl, kWebAddress},
    {"privacy_url", &Settings::privacyUrl, kWebAddress},
    {"store_url", &Settings::storeUrl, kWebAddress},
    {"support_address", &Settings::supportAddress},
    {"ads", &Settings::ads, kAdSource},
    {"developer", &Settings::developer, kSwitch},
    {"publisher_domain", &Settings::publisherDomain},
    {"publisher_id", &Settings::publisherId},
    {"ad_unit_prefix", &Settings::adUnitPrefix},
    {"reward_unit", &Settings::rewardUnit},
    {"app_open_unit", &Settings::appOpenUnit},
    {"high_banner_unit", &Settings::highBannerUnit},
    {"low_banner_unit", &Settings::lowBannerUnit},
    {"mediated_banner_unit", &Settings::mediatedBannerUnit},
    {"mediated_interstitial_unit", &Settings::mediatedInterstitialUnit},
    {"mediated_reward_unit", &Settings::mediatedRewardUnit},
    {"ad_test_devices", &Settings::adTestDevices},
    {"analytics_key", &Settings::analyticsKey},
    {"attribution_tokens", &Settings::attributionTokens},
};

void Assign(std::string& field, const std::string& value) { field = value; }
// Only true sets the field; another text would clear it without complaint, so a switch in the
// table needs the form kSwitch.
void Assign(bool& field, const std::string& value) { field = value == "true"; }

void ApplyDocument(Settings& settings, const std::optional<std::string>& text) {
    if (!text) throw UsageError("cannot be read");
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is no
    // object either and ends in this error too.
    if (!document.is_object()) throw UsageError("expected one JSON object of names and values");
    for (const auto& [name, value] : document.items()) {
        if (!value.is_string() && !value.is_boolean()) throw UsageError(name + " must be a text, true or false");
        // dump would put quotes around a text, but writes a boolean as plain true or false, the
        // spelling kSwitch accepts. Entries go in one by one, so those before a bad one stay
        // applied.
        ApplySetting(settings, name, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

}  // namespace

std::vector<std::string> SettingNames() {
    std::vector<std::string> names;
    for (const Setting& setting : kSettings) names.emplace_back(setting.name);
    return names;
}

void ApplySetting(Settings& settings, std::string_view name, const std::string& value) {
    const Setting* setting = std::ranges::find(kSettings, name, &Setting::name);
    if (setting == std::end(kSettings))
        throw UsageError(Format("there is no setting named {0} (--help lists them)", name));
    if (!setting->form.accepts(value)) throw UsageError(Format("{0} must be {1}", name, setting->form.description));
    std::visit([&](auto field) { Assign(settings.*field, value); }, setting->field);
}

void ApplySettingsFile(Settings& settings, const std::string& path) {
    // A file that does not exist is no error and leaves the settings as they were.
    if (access(path.c_str(), F_OK) != 0) return;
    try {
        ApplyDocument(settings, ReadWholeFile(path));
    } catch (const UsageError& error) {
        // Puts the file's path in the message and keeps the type, on which the exit status
        // depends.
        throw UsageError(path + ": " + error.what());
    }
}

}  // namespace lexmoor
