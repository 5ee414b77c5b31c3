#pragma once

#include <memory>
#include <string>

#include "platform/TextShaper.h"

namespace lexmoor {

/// Lays text out in the packaged fonts and no others, so that it looks the same on every machine.
class PangoShaper : public TextShaper {
public:
    /// The layouts kept for texts that come back, newest used first. Most that a level makes are for it alone (its
    /// words, the letters swiped so far, the score), about 40 a level: this keeps the last ten or so levels' worth,
    /// which the first levels played fill, so that a long game holds the same whatever it plays.
    static constexpr size_t kLayoutsKept = 512;

    /// Throws std::runtime_error when the folder's Fonts/ holds none.
    explicit PangoShaper(const std::string& resourcesFolder);
    ~PangoShaper() override;

    std::shared_ptr<const TextLayout> LayOut(const TextRequest& request) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lexmoor
