#pragma once

#include "engine/Node.h"

namespace lexmoor {

class Image;
class WordGestureReceiver;

/// One coloured mark under the letters: a word's bar, a disc under one letter of a Twist word, or a hint. It lies in
/// the cells' space, so it turns with the board.
class GameLine : public Component {
public:
    Handle<Image> image;
    /// The outline that pulses when a word is found.
    Handle<Image> Border;
    /// The flash at the sun.
    Handle<Image> Light;
    /// Active during the flight.
    Handle<Node> Trailing;

    /// The size of a bar over `len` letters, and the way from the first letter's centre to where the bar begins.
    static Vec2 CalcSize(int len, int dir);
    static Vec2 LenOffset(int dir);
    /// Makes any node that is anchored like the cells into such a bar.
    static void PlaceBar(Node& bar, const WordGestureReceiver& first, int len, int dir);

    /// Undoes what a pulse or a flight has left.
    void Clear();
    void ShowBar(const WordGestureReceiver& first, int len, int dir, Color color);
    void ShowDisc(const WordGestureReceiver& cell, Color color);
    /// The outline grows and fades.
    void Pulse();

    /// The flights to the sun at `target`, a world position. Each raises its event of `LinesController` on arrival.
    /// This one gathers low on the screen, waits for `delay` and spirals in.
    void CompleteAnimNormal(Vec2 target, bool isLast, float delay);
    /// This one swings up in a curve.
    void CompleteAnimNewTheme(Vec2 target);
    void CompleteAnimTwist(Vec2 target, bool isLast);

private:
    Tween Gather(float rise, float tintDelay);
    float RiseTo(float height) const;
    void FiboracciSpricalNormal(Vec2 target, bool isLast, float delay);
    void FiboracciSpricalTwist(Vec2 target, bool isLast);
    void BezierSpricalNewTheme(Vec2 target);
    /// Calls `arrive` once: when the line comes that near to the target, or else at the end of its flight.
    void ArriveWithin(float distance, Vec2 target, std::function<void()> arrive);
    void Vanish();
    void VanishWithTrail();
    void LightEffect();
    void CloseParticle() { Trailing->SetActive(false); }

    Vec2 borderScale_;
    Tween flight_;
};

}  // namespace lexmoor
