#include "pack/core/Archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace lexmoor::pack {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// Higher levels take three times as long on word lists and save next to nothing.
constexpr int kCompressionLevel = 6;

void Require(bool succeeded, const toolkit::Path& file, const Zip& zip) {
    if (!succeeded) throw std::runtime_error(file.string() + ": " + zip_strerror(zip.get()));
}

/// Says why libzip could not open it, which "cannot open" alone leaves to guesswork.
Zip Open(const toolkit::Path& file, int flags) {
    int code = 0;
    Zip zip(zip_open(file.c_str(), flags, &code), zip_discard);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(file.string() + ": cannot open: " + reason);
    }
    return zip;
}

}  // namespace

void WriteArchive(const toolkit::Path& file, std::string_view text, const std::string& password) {
    const toolkit::Path temporary = toolkit::TemporaryBeside(file);
    Zip zip = Open(temporary, ZIP_CREATE | ZIP_TRUNCATE);

    zip_source_t* source = zip_source_buffer(zip.get(), text.data(), text.size(), 0);
    const bool added = source && zip_file_add(zip.get(), (file.stem().string() + ".txt").c_str(), source, 0) == 0;
    if (!added) zip_source_free(source);
    Require(added && zip_set_file_compression(zip.get(), 0, ZIP_CM_DEFLATE, kCompressionLevel) == 0, file, zip);
    // The entry's time is left alone: the password check is derived from it, and setting it breaks that check.
    if (!password.empty()) {
        Require(zip_file_set_encryption(zip.get(), 0, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0, file, zip);
    }

    Require(zip_close(zip.get()) == 0, file, zip);
    static_cast<void>(zip.release());
    std::filesystem::rename(temporary, file);
}

std::string ReadArchive(const toolkit::Path& file, const std::string& password) {
    const Zip zip = Open(file, ZIP_RDONLY);
    zip_stat_t entry;
    Require(zip_stat_index(zip.get(), 0, 0, &entry) == 0, file, zip);

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> reader(
        zip_fopen_index_encrypted(zip.get(), 0, 0, password.empty() ? nullptr : password.c_str()), zip_fclose);
    std::string text(entry.size, '\0');
    Require(reader && zip_fread(reader.get(), text.data(), text.size()) == std::ssize(text), file, zip);
    return text;
}

}  // namespace lexmoor::pack
