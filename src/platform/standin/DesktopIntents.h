#pragma once

#include "platform/Intents.h"

namespace lexmoor {

struct Journal;
class Launcher;

/// Links go to `xdg-open` and mail to `xdg-email`; with a journal, both go there instead.
class DesktopIntents : public Intents {
public:
    DesktopIntents(Launcher& launcher, Journal* journal) : launcher_(launcher), journal_(journal) {}

    std::string PackageName() const override { return "com.quillmere.lexmoor"; }
    bool HasStoreApp() const override { return false; }
    void OpenUrl(const std::string& url) override;
    void ComposeMail(const Mail& mail) override;

private:
    Launcher& launcher_;
    Journal* journal_;
};

}  // namespace lexmoor
