// The saved game as the disk may hold it after a crash, a full disk or a hand edit: the store opens, and play can
// write to it.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "Fuzzer.h"
#include "platform/desktop/store/SqlitePreferences.h"

LEXMOOR_FUZZER(store) {
    using namespace lexmoor;
    namespace fs = std::filesystem;
    static const fs::path folder = fs::temp_directory_path() / ("lexmoor-fuzz-store-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    FILE* out = std::fopen((folder / "prefs.db").c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    try {
        SqlitePreferences store(folder);
        for (const auto& [key, value] : store.All()) (void)store.GetString(key);
        store.SetInt("en_Normal_current_unlock_level", 7);
        store.Commit();
    } catch (const std::runtime_error&) {
        // A store that cannot be read but is not damaged is refused, and left as it is.
    }
    fs::remove_all(folder);
    return 0;
}
