#pragma once

#include <memory>
#include <string>

#include "platform/TextShaper.h"

namespace lexmoor {

/// Lays text out in the packaged fonts and no others, so that it looks the same on every machine.
class PangoShaper : public TextShaper {
public:
    static constexpr size_t kLayoutsKept = 2048;

    /// Throws std::runtime_error when the folder's Fonts/ holds none.
    explicit PangoShaper(const std::string& resourcesFolder);
    ~PangoShaper() override;

    std::shared_ptr<const TextLayout> LayOut(const TextRequest& request) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lexmoor
