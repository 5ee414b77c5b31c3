/*
 * Reads the first entry of a zip file into memory with libzip. Failures come back as text in the
 * error field, to which ReadFirstEntry adds the file's path.
 */
#include "platform/desktop/resources/Archive.h"

#include <zip.h>

#include "platform/desktop/Owned.h"

namespace lexmoor {
namespace {

constexpr size_t kMostBytes = 256 << 20;

std::string Describe(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied before zip_error_fini, which may free the text.
    const std::string description = zip_error_strerror(&error);
    zip_error_fini(&error);
    return description;
}

ArchiveContent ReadEntry(zip_file_t* entry, size_t size) {
    // Asking for one byte more reads on to the end, which is where the checksum is compared.
    std::string bytes(size + 1, 0);
    size_t filled = 0;
    // With a declared size of 10 the buffer holds 11: a good entry fills 10 and then reads 0, a
    // longer one fills all 11 and fails the size check below.
    while (const zip_int64_t count = zip_fread(entry, bytes.data() + filled, bytes.size() - filled)) {
        if (count < 0) return {.error = zip_file_strerror(entry)};
        filled += count;
    }
    if (filled != size) return {.error = "The entry does not have the size it declares"};
    bytes.pop_back();
    return {.bytes = std::move(bytes)};
}

ArchiveContent Read(const std::string& file, const std::string& password) {
    int code = 0;
    const Owned<zip_t, zip_discard> archive(zip_open(file.c_str(), ZIP_RDONLY, &code));
    if (!archive) return {.error = Describe(code)};
    // An archive without entries is not an error: the result is simply empty.
    if (zip_get_num_entries(archive.get(), 0) == 0) return {};

    zip_stat_t stat;
    if (zip_stat_index(archive.get(), 0, 0, &stat) != 0) return {.error = zip_strerror(archive.get())};
    if (!stat.name || !*stat.name) return {.error = "The first entry has no name"};
    // Checked before ReadEntry allocates a buffer of the size that the archive declares.
    if (stat.size > kMostBytes) return {.error = "The first entry is too large"};

    // Declared after the archive, so it is closed before the archive is discarded.
    const Owned<zip_file_t, zip_fclose> entry(
        zip_fopen_index_encrypted(archive.get(), 0, 0, password.empty() ? nullptr : password.c_str()));
    if (!entry) return {.error = zip_strerror(archive.get())};
    return ReadEntry(entry.get(), stat.size);
}

}  // namespace

ArchiveContent ReadFirstEntry(const std::string& file, const std::string& password) {
    ArchiveContent content = Read(file, password);
    if (!content.error.empty()) content.error = file + ": " + content.error;
    return content;
}

}  // namespace lexmoor
