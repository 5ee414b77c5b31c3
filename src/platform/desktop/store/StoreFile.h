#pragma once

#include <memory>
#include <set>
#include <stdexcept>

#include "platform/Preferences.h"

struct sqlite3;

namespace lexmoor {

struct StoreError : std::runtime_error {
    StoreError(const std::string& what, bool isDamage) : std::runtime_error(what), isDamage(isDamage) {}

    bool isDamage;  ///< The fault is in the file's content, not in the disk or in permissions.
};

/// One SQLite file of keys and values. Everything throws `StoreError`; after that, drop the object, which undoes a
/// write that was under way.
class StoreFile {
public:
    using Keys = std::set<std::string, std::less<>>;

    enum class Access {
        ReadWrite,
        Frozen,  ///< Reads without making the side files, as a full or read-only disk requires.
    };

    explicit StoreFile(const std::string& path, Access access = Access::ReadWrite);

    /// Checks the whole file first.
    Preferences::Values Read();
    /// Stores the values of `keys` in one transaction; those that have none are deleted.
    void Write(const Preferences::Values& values, const Keys& keys);
    /// Replaces all that is stored, in one transaction.
    void WriteAll(const Preferences::Values& values);
    /// From now on a write is appended to a log, and does not wait for the disk.
    void UseWriteAheadLog();

private:
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace lexmoor
