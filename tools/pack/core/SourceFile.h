#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Files.h"

namespace lexmoor::pack {

using toolkit::Path;

/// Content that breaks a rule. The message has one line for each fault.
class ContentError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text that we wrote, without its blank lines and "#" comments. It gathers its reader's complaints, so that a writer
/// hears all of them at once, each with file and line.
class SourceFile {
public:
    struct Line {
        int number;
        std::string text;
    };
    /// The two sides of "head: rest" or "head = rest", trimmed.
    struct Halves {
        std::string_view head;
        std::string_view rest;
    };

    SourceFile(std::string name, std::string_view text);
    /// Throws when the file cannot be read.
    static SourceFile Read(const Path& file);
    /// A missing file counts as an empty one.
    static SourceFile ReadIfPresent(const Path& file);

    const std::string& Name() const { return name_; }
    const std::vector<Line>& Lines() const { return lines_; }

    /// Cuts the line at its first `separator`; refuses a line without one, or with nothing before it.
    std::optional<Halves> Cut(const Line& line, char separator);

    /// "file:line: message".
    std::string Locate(int line, std::string_view message) const;
    void Refuse(const Line& line, std::string_view message);
    /// Throws a ContentError if any line was refused.
    void Finish() const;

private:
    std::string name_;
    std::vector<Line> lines_;
    std::vector<std::string> faults_;
};

}  // namespace lexmoor::pack
