#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lexmoor::toolkit {

using Path = std::filesystem::path;

/// The file's bytes. Throws std::runtime_error, naming the file, when it cannot be read.
std::string ReadFile(const Path& file);

/// Replaces the file in one step, making its folder if needed, so an interrupted build never leaves half a file.
void WriteFile(const Path& file, std::string_view bytes);

/// A name beside `file` that no other thread or process uses: write there, then rename. Makes the folder if needed.
Path TemporaryBeside(const Path& file);

/// The files at any depth under `folder` with the extension (".svg"; empty for all), sorted. None if it is missing.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

/// Deletes the files under `folder` that are not in `wanted`: the products of sources that are gone.
void RemoveOtherFiles(const Path& folder, const std::vector<Path>& wanted);

}  // namespace lexmoor::toolkit
