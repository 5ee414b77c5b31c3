#pragma once

#include <gtest/gtest.h>

#include "drive/Session.h"
#include "support/TempFolder.h"

namespace lexmoor {

/// A base of its own, so that the folder is there before the session and after it.
struct JourneyFolder {
    TempFolder folder_;
};

/// A test that plays the whole game as a new player. Set `options` first; `game()` starts it, and `Restart()` starts it
/// again on the same data. An error in the log fails the test, unless the test expects it.
class Journey : public testing::Test, private JourneyFolder, public Session {
public:
    Journey() : Session(folder_.Path()) {}
    ~Journey() override;

    /// An error that contains `part` must be logged at some time in this test.
    void ExpectError(std::string part) { expectedErrors_.push_back(std::move(part)); }
    const TempFolder& dataFolder() const { return folder_; }

private:
    std::vector<std::string> expectedErrors_;
};

}  // namespace lexmoor
