#pragma once

#include <map>
#include <vector>

#include "board/Point.h"
#include "data/Singletons.h"

namespace lexmoor {

class CanvasGroup;
class ObjectPoolSimple;
class WordGestureReceiver;
enum class Mode;

/// The letter board of a play screen. The one that was enabled last is the instance.
///
/// When it starts it binds `LayoutLetterAtTray` and `EnterAnim` to its mode's appear event and `ExitAnim` to the
/// disappear event, so it has to start before whatever reads the board on that event.
class LetterTray : public SingleInstance<LetterTray> {
public:
    /// The cells of the grid that was laid out last. The wheel and the cards leave these empty.
    static inline std::map<Point, Handle<WordGestureReceiver>> LetterDic;
    /// Each placed word's cells, in the order of its letters.
    static inline std::map<Text, std::vector<Handle<WordGestureReceiver>>> WordLetterDic;

    /// The parent of the cells.
    Handle<Node> letterTransform;
    /// The found-word lines, if the board has any.
    Handle<CanvasGroup> LineCanvasGroup;
    /// Each plays its animation when it is activated.
    Handle<Node> appear;
    Handle<Node> disappear;

    /// Null where there is no cell.
    static WordGestureReceiver* GetLetter(Point point);
    /// Only this word's cells take touches. A word that is not on the board changes nothing.
    static void GuideSetState(const Text& word);
    /// No cell takes touches.
    static void CloseAll();

protected:
    explicit LetterTray(Mode mode) : mode_(mode) {}

    Mode mode() const { return mode_; }
    /// Builds the board of the level in play.
    virtual void LayoutLetterAtTray() {}
    /// Gives the cells of the last grid, whichever tray made it, back to their pool.
    static void ReturnGridCells();
    /// Takes a cell from the pool into `letterTransform` and `LetterDic`.
    WordGestureReceiver& AddGridCell(ObjectPoolSimple& pool, Point point);

    void OnEnable() override { BecomeInstance(); }
    void OnStart() override;

private:
    void EnterAnim();
    void ExitAnim();
    void Play(Node& animation);

    /// Where the cells of `LetterDic` came from.
    static inline Handle<ObjectPoolSimple> gridPool_;
    static inline const ResetEachRun reset_{LetterDic, WordLetterDic};

    Mode mode_;
};

}  // namespace lexmoor
