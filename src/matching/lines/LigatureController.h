#pragma once

#include <limits>
#include <vector>

#include "board/Point.h"
#include "data/Singletons.h"

namespace lexmoor {

class Image;
class WordGestureReceiver;

/// A thin bar from one letter of a Twist word to the next. It turns about the middle of its lower edge.
class Ligature : public Component {
public:
    Handle<Image> image;

    void SetColor(Color color);
    /// From one point of the world towards another, and no longer than `longest`.
    void Join(Vec2 from, Vec2 to, float longest = std::numeric_limits<float>::infinity());
};

/// The bars between the letters of found Twist words, and those that the letters of a pick borrow.
class LigatureController : public SingleInstance<LigatureController> {
public:
    NodeTemplate ligatureTemplate;
    /// In the cells' space, under the board's turning node.
    Handle<Node> LigatureRoot;
    /// Those of found words, in the order they were drawn.
    static inline std::vector<Handle<Ligature>> LigatureList;

    /// Joins the picked letters of a word that has just been found.
    void Create(const Text& word);
    /// Joins the letters of a word that was found on an earlier visit.
    void RevealLastMatchedWord(const std::vector<Point>& LetterList, Color color);
    /// Shown, in front of the others, at scale 1.
    Ligature& GetLigature();
    /// Hides it until it is taken again.
    void Close(Ligature& ligature);

private:
    void OnWake() override;
    void OnEnable() override;
    void LoseLine();
    Ligature& AddJoin(const WordGestureReceiver& from, const WordGestureReceiver& to, Color color);

    static inline const ResetEachRun reset_{LigatureList};

    std::vector<Handle<Ligature>> GLigaturePoor;
};

}  // namespace lexmoor
