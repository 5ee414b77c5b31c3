/*
 * Edits the packaged configuration as text, serves the result and points the options at the
 * server, so it has to run before the game reads them.
 */
#include "support/JourneyUpdate.h"

#include <fstream>
#include <sstream>

#include "platform/Format.h"

namespace lexmoor {
namespace {

void ReplaceOnce(std::string& text, std::string_view from, const std::string& to) {
    const size_t at = text.find(from);
    // A configuration worded otherwise fails here, as does a missing file, which reads as empty
    // text.
    if (at == std::string::npos) throw std::runtime_error(Format("The configuration has no {0}", from));
    text.replace(at, from.size(), to);
}

}  // namespace

void ServeUpdate(LoopbackServer& server, Options& options, int remindTimes, const std::string& newAppId) {
    std::ifstream file(options.resourcesFolder + "/Data/lm_config.json");
    std::stringstream packaged;
    packaged << file.rdbuf();
    std::string document = packaged.str();
    // Doubled braces give single ones, so 3 yields a list of one entry that ends in "RemindTimes":
    // 3}.
    ReplaceOnce(document, R"("Type": [])",
                Format(R"("Type": [{{"RemindVersion": "9,10", "RemindTimes": {0}}}])", remindTimes));
    ReplaceOnce(document, R"("NewAppID": "")", Format(R"("NewAppID": "{0}")", newAppId));
    server.Serve("/WordServer/trellssearch.json", document);
    options.settings.configHost = server.Url();
}

}  // namespace lexmoor
