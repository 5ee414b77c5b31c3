/*
 * Reads a packaged archive as text, by default through the engine's own Resources.
 */
#include "data/DecryptLevelDataTool.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Resources.h"

namespace lexmoor {

std::string DecryptLevelDataTool::UnzipFile(std::string_view filePathName) {
    return UnzipFile(*platform().resources, filePathName);
}

std::string DecryptLevelDataTool::UnzipFile(const Resources& resources, std::string_view filePathName) {
    if (filePathName.empty()) return {};
    ArchiveContent content = resources.ReadArchive(filePathName, LEXMOOR_ARCHIVE_PASSWORD);
    // An error does not end the call: bytes that came with it are still returned, and missing ones
    // become empty text.
    if (!content.error.empty()) LogInfo("[ZipUtility.UnzipFile]: " + content.error);
    return std::move(content.bytes).value_or("");
}

}  // namespace lexmoor
