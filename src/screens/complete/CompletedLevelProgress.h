#pragma once

#include "data/WordChapter.h"
#include "engine/Node.h"

namespace lexmoor {

class Image;
class Label;

/// How far the level just won is into its series. For a new level the bar grows by that level.
class CompletedLevelProgress : public Component {
public:
    Handle<Label> seriesNameProgressText;
    Handle<Image> progressFillImage;
    Handle<Node> progressObject;
    Handle<Node> seriesCompletedObject;
    Handle<Label> seriesCompletedText;

private:
    void OnEnable() override;
    void OnDisable() override;

    float ShareOf(int levels) const;
    void ShowCount(int levels);
    void GrowTo(int levels);
    void ShowSeriesCompletedObject();

    SeriesRef series_;
};

}  // namespace lexmoor
