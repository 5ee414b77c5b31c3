/*
 * Splits a text into numbered, trimmed lines and collects faults instead of stopping at the first.
 * Refuse, also called by the constructor and Cut, only stores a message; the reader must call
 * Finish at the end, or the faults go unreported.
 */
#include "pack/core/SourceFile.h"

#include <fmt/format.h>

#include "pack/core/Words.h"

namespace lexmoor::pack {

SourceFile::SourceFile(std::string name, std::string_view text) : name_(std::move(name)) {
    for (int number = 1; !text.empty(); ++number) {
        // Takes the newline along, or the rest of the text if there is none: "ab\ncd" is cut after
        // 3 characters, then after 2.
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        const Line line{number, std::string(Trim(text.substr(0, end)))};
        text.remove_prefix(end);
        if (line.text.empty() || line.text.starts_with('#')) continue;
        // Invalid bytes do not survive the round trip through UTF-16, so the two texts differ.
        if (ToUtf8(ToText(line.text)) != line.text) Refuse(line, "this line is not UTF-8");
        lines_.push_back(line);
    }
}

SourceFile SourceFile::Read(const Path& file) { return {file.string(), toolkit::ReadFile(file)}; }

SourceFile SourceFile::ReadIfPresent(const Path& file) {
    return std::filesystem::exists(file) ? Read(file) : SourceFile(file.string(), "");
}

std::optional<SourceFile::Halves> SourceFile::Cut(const Line& line, char separator) {
    const std::string_view text = line.text;
    const std::size_t at = text.find(separator);
    // "a: b: c" gives "a" and "b: c", and "a:" gives an empty rest. Both halves are views into
    // `line`, which must outlive them.
    if (at != text.npos && at > 0) return Halves{Trim(text.substr(0, at)), Trim(text.substr(at + 1))};
    Refuse(line, fmt::format("expected two parts with \"{}\" between them", separator));
    return std::nullopt;
}

std::string SourceFile::Locate(int line, std::string_view message) const {
    return fmt::format("{}:{}: {}", name_, line, message);
}

void SourceFile::Refuse(const Line& line, std::string_view message) { faults_.push_back(Locate(line.number, message)); }

void SourceFile::Finish() const {
    if (!faults_.empty()) throw ContentError(fmt::format("{}", fmt::join(faults_, "\n")));
}

}  // namespace lexmoor::pack
