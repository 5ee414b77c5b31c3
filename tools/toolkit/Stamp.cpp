/*
 * Folds the inputs into one running hash and compares its decimal text with what Save() last left
 * in the stamp file. Add the inputs in the same order on each run, and all of them before
 * IsCurrent() or Save(), which use the hash as it stands.
 */
#include "toolkit/Stamp.h"

#include <algorithm>

namespace lexmoor::toolkit {
namespace {

// 64-bit FNV-1a: it has only to notice edits, not to resist forgery.
constexpr std::uint64_t kEmptyHash = 0xcbf29ce484222325;
constexpr std::uint64_t kPrime = 0x100000001b3;

std::uint64_t Mix(std::uint64_t hash, std::string_view bytes) {
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * kPrime;
    // The length marks where an input ends, so moving a byte from one input to the next changes
    // the hash.
    return (hash ^ bytes.size()) * kPrime;
}

}  // namespace

Stamp::Stamp(const Path& resources, const Path& name) : file_(resources / ".stamps" / name), hash_(kEmptyHash) {}

Stamp& Stamp::Add(std::string_view bytes) {
    hash_ = Mix(hash_, bytes);
    return *this;
}

Stamp& Stamp::AddFile(const Path& file) { return Add(ReadFile(file)); }

Stamp& Stamp::AddFolder(const Path& folder) { return Add(HashFolder(folder)); }

bool Stamp::IsCurrent(const std::vector<Path>& products) const {
    const auto exists = [](const Path& file) { return std::filesystem::exists(file); };
    // The stamp's existence is tested first because ReadFile throws on a missing file.
    return exists(file_) && std::ranges::all_of(products, exists) && ReadFile(file_) == std::to_string(hash_);
}

void Stamp::Save() const { WriteFile(file_, std::to_string(hash_)); }

std::string HashFolder(const Path& folder) {
    std::uint64_t hash = kEmptyHash;
    for (const Path& file : ListFiles(folder)) {
        // The sorted list and the relative names with forward slashes keep the digest independent
        // of directory order and of where the folder lies.
        hash = Mix(Mix(hash, file.lexically_relative(folder).generic_string()), ReadFile(file));
    }
    return std::to_string(hash);
}

}  // namespace lexmoor::toolkit
