#pragma once

#include <vector>

#include "board/layout/LayoutRecord.h"
#include "board/trays/LetterTray.h"

namespace lexmoor {

class FanEffectCtrl;

/// A board whose cells stand in a grid. It can be turned upside down, and the fan blows its fillers away.
class GridTray : public LetterTray {
public:
    /// Of this board's kind of cell.
    Handle<ObjectPoolSimple> CellPool;
    Handle<FanEffectCtrl> FanEffect;
    /// A label: one letter in the wind.
    NodeTemplate FanTemplate;

    /// The shuffle: the board makes half a turn while its letters stay upright.
    void RearrangeLetter();
    /// The fan: greys up to five fillers, and charges for it.
    void RemoveRandLetter();

protected:
    using LetterTray::LetterTray;

    void OnStart() override;
    void LayoutLetterAtTray() override;

    /// Calls `AddWordCell` or `AddFillerCell` for every letter of one entry of the layout.
    virtual void AddCells(const PutWay& way) = 0;
    /// Hints are refused while the board turns.
    virtual bool ShuffleIsBusy() const { return true; }

    /// The next letter of `word`. A cell that is already there is shared.
    void AddWordCell(const Text& word, Point point, char16_t letter);
    /// Nothing when a cell is already there.
    void AddFillerCell(Point point, char16_t letter);

private:
    void ReturnAllCell();
    WordGestureReceiver& NewCell(Point point, char16_t letter, bool isFiller);
    void RestoreTurn();

    void BlowAwayFillers(int count);
    /// Nothing unless the fan can still take that cell.
    void GreyFiller(WordGestureReceiver* cell);
    void FlyAway(const WordGestureReceiver& cell);
    void LoadFanSave();
    void SaveFanWordPiece() const;
    void DisableFanIfSpent() const;

    /// The fillers that the fan can still take.
    std::vector<Handle<WordGestureReceiver>> RandLetterList;
    /// Those it has taken, in that order.
    std::vector<Point> FanSaveList;
    Tween shuffle_;
};

}  // namespace lexmoor
