// A packaged archive, as damaged or altered files on disk may hold it, opened as the game opens it.

#include "platform/desktop/resources/Archive.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "Fuzzer.h"

LEXMOOR_FUZZER(archive) {
    using namespace lexmoor;
    static const std::string file = "/tmp/lexmoor-fuzz-archive-" + std::to_string(getpid()) + ".zip";
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    const ArchiveContent content = ReadFirstEntry(file, LEXMOOR_ARCHIVE_PASSWORD);
    LEXMOOR_FUZZ_CHECK(!content.bytes || content.error.empty());
    return 0;
}
