/*
 * Moves letters across the screen on pooled nodes. A flight takes a letter from the pool, or
 * instantiates one when the pool is empty, sets it up afresh, and hands its move tween to a common
 * follower, which returns the letter when the tween ends and then runs the callback. A word flight
 * also tells the scene manager when it begins and when its last copy lands.
 */
#include "play/effects/FlyText.h"

#include "data/GameData.h"
#include "engine/ui/Label.h"
#include "matching/WordGestureReceiver.h"
#include "shell/ApplicationSceneManager.h"

namespace lexmoor {
namespace {

constexpr float kSecondsBetweenLetters = 0.03f;
constexpr float kArcSeconds = 0.8f;
constexpr float kFontShareOfBox = 0.62f;
constexpr float kLeastFontSize = 44;

}  // namespace

void FlyText::Init(TextView letter, Vec2 worldPosition, float side) {
    const bool isWheel = GameData::IsConnect() || GameData::IsCross();
    // A side of 110 gives 68.2, rounded to 68; a side of 55 would give 34 and is raised to 44.
    text->SetText(ToUpper(letter)).SetFontSize(std::max(std::round(side * kFontShareOfBox), kLeastFontSize));
    text->SetColor(isWheel ? kWhite : WordGestureReceiver::kInk);
    node().SetSize({side, side}).SetScale(1).SetWorldPosition(worldPosition);
}

void LetterFlyer::Fly(WordFlight flight) {
    ApplicationSceneManager::Instance()->OnWordFlying();
    const auto finish = [onLanded = flight.onLanded, afterwards = flight.afterwards] {
        if (onLanded) onLanded();
        ApplicationSceneManager::Instance()->OnWordStopFlying();
        if (afterwards) afterwards();
    };
    // Even an empty word runs the ending, so that the scene manager's start and stop calls stay
    // paired.
    if (flight.letters.empty()) return finish();

    float delay = 0;
    for (const WordFlight::Letter& letter : flight.letters) {
        for (const Vec2& target : letter.to) {
            FlyText& copy = GetFlyText(letter.letter, letter.from, flight.side);
            if (flight.shrinks) owner_.Animate().ScaleTo(copy.node(), 0, flight.seconds).SetEase(Ease::InQuad);

            const bool endsLetter = &target == &letter.to.back();
            // Only the last copy of the last letter ends the word, so that letter needs at least
            // one target.
            const bool endsWord = endsLetter && &letter == &flight.letters.back();
            Follow(copy, owner_.Animate().MoveWorldTo(copy.node(), target, flight.seconds).SetDelay(delay),
                   [=, onLanded = letter.onLanded] {
                       if (endsLetter && onLanded) onLanded();
                       if (endsWord) finish();
                   });
        }
        delay += kSecondsBetweenLetters;
    }
}

void LetterFlyer::FlyAlong(TextView letter, Vec2 from, std::vector<Vec2> path, float side, WordFlight::Callback onEnd) {
    FlyText& copy = GetFlyText(letter, from, side);
    Follow(
        copy, owner_.Animate().FollowWorldPath(copy.node(), std::move(path), kArcSeconds).SetEase(Ease::InQuad),
        onEnd ? std::move(onEnd) : [] {});
}

void LetterFlyer::Follow(FlyText& letter, Tween move, WordFlight::Callback onEnd) {
    // The letter is back in the pool before the callback runs, so a flight started there can
    // already reuse it.
    move.OnKill([this, letter = Handle(&letter), onEnd = std::move(onEnd)] {
        ClearFlyText(letter);
        onEnd();
    });
}

FlyText& LetterFlyer::GetFlyText(TextView letter, Vec2 worldPosition, float side) {
    if (FlyTextPool.empty()) FlyTextPool.push_back(owner_.node().Instantiate(template_, "FlyText").Get<FlyText>());
    FlyText& taken = *FlyTextPool.front();
    FlyTextPool.pop_front();
    // A shrink tween left from the last flight would go on scaling the reused letter, so it is
    // killed before Init sets the scale to 1.
    KillTweens(taken.node().SetActive(true));
    taken.Init(letter, worldPosition, side);
    return taken;
}

void LetterFlyer::ClearFlyText(FlyText* letter) {
    if (!letter) return;
    letter->node().SetActive(false);
    FlyTextPool.push_back(letter);
}

}  // namespace lexmoor
