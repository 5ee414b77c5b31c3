/*
 * Passes a mail on to the platform's mail program, with a picture if its file exists. The support
 * address is read from the settings once, at construction, and an empty one stops the mail before
 * anything is looked up or logged.
 */
#include "services/TookitManager.h"

#include <filesystem>

#include "platform/Intents.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace lexmoor {

TookitManager::TookitManager() : contactTarget_(platform().settings.supportAddress) {}

void TookitManager::SendEmailWithImage(const std::string& subject, const std::string& body,
                                       const std::string& path) const {
    if (!contactTarget_.empty()) ContactWithImage(path, {contactTarget_}, subject, body);
}

void TookitManager::ContactWithImage(const std::string& path, const std::vector<std::string>& recipients,
                                     const std::string& subject, const std::string& body) {
    // With an error code the check does not throw: a path that cannot be examined counts as no
    // file, and the mail goes out without a picture.
    std::error_code unreadable;
    const bool exists = std::filesystem::is_regular_file(path, unreadable);
    LogInfo("File exist : {0}", exists ? "True" : "False");
    LogInfo("File path : {0}", path);
    if (Intents* intents = platform().intents) intents->ComposeMail({recipients, subject, body, exists ? path : ""});
}

}  // namespace lexmoor
