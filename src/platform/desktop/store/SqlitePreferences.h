#pragma once

#include <optional>

#include "platform/Preferences.h"
#include "platform/desktop/store/StoreFile.h"

namespace lexmoor {

/// The preferences in prefs.db. A commit is one transaction, so a kill at any moment leaves the state of some commit.
///
/// A good copy is kept at every start and end; a damaged store is set aside and that copy takes its place. While the
/// disk refuses writes, play goes on in memory, and all of it is saved as soon as the disk allows.
class SqlitePreferences : public Preferences {
public:
    static constexpr int kCommitsBetweenRetries = 60;

    /// Throws std::runtime_error when there is a store that cannot be read but is not damaged: starting afresh would
    /// overwrite it.
    explicit SqlitePreferences(const std::string& folder);
    ~SqlitePreferences() override;

    void Commit() override;

private:
    void OnChanged(std::string_view key) override { changed_.emplace(key); }

    void Load();
    Values ReadStore() const;
    void RestoreGoodCopy();
    void Save();
    void ReopenAndWriteAll();
    void SetAside(const StoreError& damage);
    void KeepGoodCopy() const;

    std::string path_;
    std::string goodCopyPath_;
    std::optional<StoreFile> file_;  ///< Empty until the first save, and while saving fails.
    StoreFile::Keys changed_;
    bool failing_ = false;
    int commitsUntilRetry_ = 0;
};

}  // namespace lexmoor
