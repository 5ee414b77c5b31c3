#pragma once

#include <string>

#include "engine/Component.h"

namespace lexmoor {

/// Keeps the label of its node in the current language. The label's own text is the fallback.
///
///     node.Add<Label>(u"Play");
///     node.Add<LanguageText>("play");
class LanguageText : public Component {
public:
    explicit LanguageText(std::string key, bool isToUpper = false) : key_(std::move(key)), isToUpper_(isToUpper) {}

private:
    void OnStart() override;
    void OnLanguageChanged();

    std::string key_;
    bool isToUpper_;
};

}  // namespace lexmoor
