#pragma once

#include <string>
#include <vector>

namespace lexmoor {

/// Hands a mail to the player's mail program. Texts are UTF-8.
class TookitManager {
public:
    /// Addressed by the `support_address` setting.
    TookitManager();

    /// Does nothing when there is no support address.
    void SendEmailWithImage(const std::string& subject, const std::string& body, const std::string& path) const;
    /// When there is no file at `path`, the mail goes without it.
    static void ContactWithImage(const std::string& path, const std::vector<std::string>& recipients,
                                 const std::string& subject, const std::string& body);

private:
    std::string contactTarget_;
};

}  // namespace lexmoor
