#pragma once

#include <map>

#include "drive/Session.h"

namespace lexmoor {

/// A new player's session, in which a page takes its pictures.
class Shoot : public Session {
public:
    Shoot(std::string dataFolder, std::string stem) : Session(std::move(dataFolder)), stem_(std::move(stem)) {}

    /// Saves the screen as build/gallery/<page>.png, or as <page>-<detail>.png.
    void Shot(const std::string& detail = {}) { game().Shot(stem_ + (detail.empty() ? "" : "-") + detail + ".png"); }

private:
    std::string stem_;
};

/// Adds a page to the gallery. Each file in pages/ has some, made as constants or in a function that one calls:
///
///     const Page kTallHome("home/tall", [](Shoot& shoot) {
///         shoot.options.size = {540, 1170};
///         shoot.game().Wait(5);
///         shoot.Shot();
///     });
class Page {
public:
    using Script = std::function<void(Shoot&)>;

    /// The name is "group/page"; a group shares a folder and a contact sheet.
    Page(std::string name, Script script) { All().emplace(std::move(name), std::move(script)); }

    static std::map<std::string, Script>& All() {
        static std::map<std::string, Script> pages;
        return pages;
    }
};

}  // namespace lexmoor
