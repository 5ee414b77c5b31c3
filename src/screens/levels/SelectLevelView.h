#pragma once

#include <vector>

#include "engine/Node.h"

namespace lexmoor {

class GridLayout;
class Image;
class Label;
class LevelSelectCell;

/// The levels of the current series, as a grid of buttons under its name.
class SelectLevelView : public Component {
public:
    Handle<Image> titleBanner;
    Handle<Label> seriesNameText;
    /// On the parent of the buttons, which is shrunk to fit its own parent when a series is long.
    Handle<GridLayout> gridLayout;
    /// Has a `LevelSelectCell` on its root.
    NodeTemplate cellTemplate;

    void SetView();

private:
    void OnStart() override;
    void setLevelCellParent();
    void ShrinkToFit();
    void ShowCells();
    void HideCells();

    /// Every button made so far. A shorter series leaves the last ones inactive.
    std::vector<Handle<LevelSelectCell>> allCells_;
    int shownCells_ = 0;
};

}  // namespace lexmoor
