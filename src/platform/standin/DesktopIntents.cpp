/*
 * Checks the addresses, then either notes the request in the journal or starts a desktop program.
 * The check comes first, so a run with a journal refuses the same input as one without.
 */
#include "platform/standin/DesktopIntents.h"

#include <algorithm>

#include "platform/Journal.h"
#include "platform/Log.h"
#include "platform/standin/Launcher.h"

namespace lexmoor {
namespace {

/// Neither program knows "--", so this is the only way to keep an address from being read as an option.
bool IsAddress(const std::string& text) { return !text.empty() && text.front() != '-'; }

}  // namespace

void DesktopIntents::OpenUrl(const std::string& url) {
    if (!IsAddress(url)) return LogError("\"{0}\" is not an address to open", url);
    if (journal_) return journal_->outside.push_back({"link", {{"url", url}}});
    launcher_.Start({"xdg-open", url});
}

void DesktopIntents::ComposeMail(const Mail& mail) {
    const std::string recipients = Join(mail.recipients, ",");
    // One bad recipient stops the whole mail. An empty list passes, and the mail is then composed
    // without a recipient.
    if (!std::ranges::all_of(mail.recipients, IsAddress)) return LogError("\"{0}\" is not a mail address", recipients);
    if (journal_) {
        return journal_->outside.push_back(
            {"mail",
             {{"to", recipients}, {"subject", mail.subject}, {"body", mail.body}, {"attachment", mail.attachment}}});
    }

    // Subject and body each follow their option as a separate argument, so spaces and quotes in
    // them need no escaping.
    std::vector<std::string> arguments{"xdg-email", "--utf8", "--subject", mail.subject, "--body", mail.body};
    if (!mail.attachment.empty()) arguments.insert(arguments.end(), {"--attach", mail.attachment});
    // Recipients belong to no option and therefore come last.
    arguments.insert(arguments.end(), mail.recipients.begin(), mail.recipients.end());
    launcher_.Start(std::move(arguments));
}

}  // namespace lexmoor
