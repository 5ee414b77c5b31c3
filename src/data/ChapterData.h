#pragma once

#include <string>
#include <vector>

#include "data/Singletons.h"
#include "data/WordChapter.h"

namespace lexmoor {

/// The chapters of the current language, as far as the current mode has levels for them. It is built, and becomes the
/// instance, when it starts.
class ChapterData : public SingleInstance<ChapterData> {
public:
    std::vector<ChapterRef> allChapters;
    /// Activated once the first table is built: it holds what needs the table as it wakes.
    Handle<Node> dependants;

    void CreaterWordChapterArray();
    static std::string getJsonString();

    /// The instance's chapters; none while there is no instance.
    static const std::vector<ChapterRef>& Table();

private:
    void OnStart() override;
};

}  // namespace lexmoor
