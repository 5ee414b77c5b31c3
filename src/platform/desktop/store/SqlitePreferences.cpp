#include "platform/desktop/store/SqlitePreferences.h"

#include <filesystem>

#include "platform/Log.h"

namespace lexmoor {
namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
    std::error_code unreachable;
    return fs::exists(path, unreachable);
}

bool HasContent(const std::string& path) {
    std::error_code missing;
    return fs::file_size(path, missing) > 0 && !missing;
}

/// With the journal and log that SQLite keeps beside it: left alone, they would be played into the next file there.
void RemoveWithSideFiles(const std::string& path) {
    std::error_code absent;
    for (const char* side : {"", "-journal", "-wal", "-shm"}) fs::remove(path + side, absent);
}

/// Makes a file of `values` whole under a draft name and only then gives it `path`, so that a kill leaves either no
/// file there or a whole one.
void MakeWhole(const std::string& path, const Preferences::Values& values) {
    const std::string draft = path + ".new";
    RemoveWithSideFiles(draft);
    StoreFile(draft).WriteAll(values);
    std::error_code failure;
    fs::rename(draft, path, failure);
    if (failure) throw StoreError(failure.message(), false);
}

}  // namespace

SqlitePreferences::SqlitePreferences(const std::string& folder)
    : path_(folder + "/prefs.db"), goodCopyPath_(path_ + ".good") {
    Load();
    Save();
    KeepGoodCopy();
}

SqlitePreferences::~SqlitePreferences() {
    if (failing_ || !changed_.empty()) Save();
    KeepGoodCopy();
}

void SqlitePreferences::Commit() {
    if (failing_ ? --commitsUntilRetry_ == 0 : !changed_.empty()) Save();
}

void SqlitePreferences::Load() {
    if (!Exists(path_)) return;
    try {
        values_ = ReadStore();
    } catch (const StoreError& failure) {
        if (!failure.isDamage) throw std::runtime_error(Format("cannot read {0}: {1}", path_, failure.what()));
        SetAside(failure);
        RestoreGoodCopy();
    }
}

Preferences::Values SqlitePreferences::ReadStore() const {
    try {
        return StoreFile(path_).Read();
    } catch (const StoreError& failure) {
        // A frozen read ignores the log, so it would lose the commits that are still there.
        if (failure.isDamage || HasContent(path_ + "-wal")) throw;
        return StoreFile(path_, StoreFile::Access::Frozen).Read();
    }
}

void SqlitePreferences::RestoreGoodCopy() {
    try {
        values_ = StoreFile(goodCopyPath_, StoreFile::Access::Frozen).Read();
        LogWarning("The last good copy of the saved game takes its place");
    } catch (const StoreError& failure) {
        LogWarning("There is no good copy of the saved game ({0}), so it starts afresh", failure.what());
    }
}

void SqlitePreferences::Save() {
    try {
        file_ ? file_->Write(values_, changed_) : ReopenAndWriteAll();
        changed_.clear();
        if (std::exchange(failing_, false)) LogInfo("Saving works again");
    } catch (const StoreError& failure) {
        file_.reset();
        commitsUntilRetry_ = kCommitsBetweenRetries;
        if (!std::exchange(failing_, true)) {
            LogError("Cannot save to {0}: {1}. Play goes on, and saving resumes when it can", path_, failure.what());
        }
        if (failure.isDamage) SetAside(failure);
    }
}

void SqlitePreferences::ReopenAndWriteAll() {
    std::error_code shownByTheOpen;
    fs::create_directories(fs::path(path_).parent_path(), shownByTheOpen);
    // A store that is made in place would read as damaged after a kill in the middle of it, rather than as new.
    const bool isNew = !Exists(path_);
    if (isNew) {
        RemoveWithSideFiles(path_);
        MakeWhole(path_, values_);
    }
    file_.emplace(path_);
    file_->UseWriteAheadLog();
    if (!isNew) file_->WriteAll(values_);
}

void SqlitePreferences::SetAside(const StoreError& damage) {
    std::string aside = path_ + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = Format("{0}.damaged{1}", path_, number);
    std::error_code failure, absent;
    for (const char* side : {"-wal", "-shm"}) fs::rename(path_ + side, aside + side, absent);
    fs::rename(path_, aside, failure);
    if (failure) return;
    LogError("The saved game is damaged ({0}); it is set aside as {1}", damage.what(), aside);
    commitsUntilRetry_ = 1;  // There is no store now, and after a kill that would read as a new player.
}

void SqlitePreferences::KeepGoodCopy() const {
    if (failing_ || values_.empty()) return;
    try {
        MakeWhole(goodCopyPath_, values_);
    } catch (const std::runtime_error& failure) {
        LogWarning("Cannot keep a copy of the saved game: {0}", failure.what());
    }
}

}  // namespace lexmoor
