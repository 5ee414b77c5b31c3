#pragma once

#include <map>
#include <vector>

#include "data/OrderedMap.h"
#include "data/Singletons.h"

namespace lexmoor {

class GameLine;
class WordGestureReceiver;
enum class Mode;

/// The found-word lines and hint marks of a grid, and the colour of each word. At the end of a level it sends the
/// lines to the sun. The controller of the play screen that was enabled last is the instance.
class LinesController : public SingleInstance<LinesController> {
public:
    explicit LinesController(Mode mode) : mode_(mode) {}

    /// In the cells' space, under the board's turning node.
    Handle<Node> LinesRoot;
    NodeTemplate lineTemplate;

    /// The level-complete screen sets these two: what the lines fly to, and a screen-sized node for them to fly in.
    static inline Handle<Node> Sun;
    static inline Handle<Node> CompleteLineRoot;

    static inline std::vector<Handle<GameLine>> LineList;
    /// Each word's index in `LineColor`.
    static inline OrderedMap<Text, int> WordColor;
    /// How much the sun grows with each line.
    static inline float SunScale = 0;
    /// A spiralling line has reached the sun. The argument says that it was the last of the list.
    static inline Event<bool> OnLineMoveOver;
    /// A curving line has. The argument is always false: count them.
    static inline Event<bool> OnLineMoveOverNewTheme;

    /// Draws the words that were found on an earlier visit. The tray calls it once its cells stand.
    virtual void RevealLastMatchedWord();
    /// Marks a word's first letter in the colour that its chip has taken. Nothing for a word that is marked, found
    /// or not on the board.
    void Hint(const Text& word);

    /// Gives a word its colour and saves it, unless it has one.
    static void AddColor(const Text& word, int colorIndex);
    /// The word's soft colour; a word without one takes the current. Draws the next.
    static Color GetColorByWord(const Text& word);
    /// The word's strong colour, or the current one for a word without. Only `GetColorNoAlpha(word)` does not draw
    /// the next.
    static Color GetColorNoAlpha(const Text& word);
    static Color GetColorNoAlpha(const Text& word, int& index);
    static Color GetColorDupNoAlpha(const Text& word);
    /// Forgets the colours, the saved ones too.
    static void WordColorClear();

protected:
    /// Draws a word that has just been found, while it is still picked.
    virtual void onPickupNewLevelWord(const Text& word);
    virtual void ShowHint(GameLine& mark, const WordGestureReceiver& cell, Color color) const;
    virtual void Fly(GameLine& line, int index) const;

    /// A line for a found word, added to `LineList`: the word's hint mark if it has one.
    GameLine& AddLine(const Text& word);
    void BringHintsToFront() const;

private:
    void OnWake() override;
    void OnEnable() override;
    GameLine& GetLine();
    void PutAway(GameLine* line);
    void LoseLine();
    static void LoadColor();
    void Complete();
    void CompleteAnim();

    static inline const ResetEachRun reset_{LineList, WordColor, SunScale};

    Mode mode_;
    std::map<Text, Handle<GameLine>> HintLineDic;
    std::vector<Handle<GameLine>> GLinePoor;
};

using LinesControllerSearch = LinesController;
using LinesControllerBible = LinesController;
using LinesControllerHide = LinesController;
using LinesControllerPuzzle = LinesController;
using LinesControllerScroll = LinesController;

}  // namespace lexmoor
