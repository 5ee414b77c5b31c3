#pragma once

#include <string>
#include <vector>

namespace lexmoor {

/// In UTF-8.
struct Mail {
    std::vector<std::string> recipients;
    std::string subject;
    std::string body;
    std::string attachment;  ///< A file's path, or empty.
};

/// Hands things over to the device's other programs. Nothing here blocks; a program that does not start is logged.
class Intents {
public:
    virtual ~Intents() = default;

    /// The id under which a store knows this game.
    virtual std::string PackageName() const = 0;
    virtual bool HasStoreApp() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    /// Opens the mail for the player to finish and send.
    virtual void ComposeMail(const Mail& mail) = 0;
};

}  // namespace lexmoor
