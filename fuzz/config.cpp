// The configuration document, as the server, the cache or the packaged copy gives it, and the geolocation answer.

#include "Fuzzer.h"
#include "data/formats/ConfigFormat.h"

LEXMOOR_FUZZER(config) {
    using namespace lexmoor;
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    if (const std::optional<ConfigClass> config = ParseConfig(document)) {
        (void)RemindTimesOf(config->Update, "1.0");
    }
    (void)ParseCountryCode(document);
    return 0;
}
