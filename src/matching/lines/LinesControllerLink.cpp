/*
 * Stretches a rope between the holes of two paired cards and keeps used ropes for later pairs.
 * `CreateRope` takes one from the pool or instantiates it, records it in `ropeList_` and lets
 * `Init` place it. `CleanAll` hides the recorded ropes and returns them to the pool when the Link
 * screen disappears.
 */
#include "matching/lines/LinesControllerLink.h"

#include <cmath>
#include <numbers>

#include "board/trays/LetterTrayLink.h"
#include "engine/ui/Image.h"
#include "matching/WordCard.h"
#include "play/PlayEvents.h"

namespace lexmoor {

void RepeatRope::Init(const WordCard& first, const WordCard& second) {
    const Vec2 from = first.GetHolePos();
    const Vec2 along = second.GetHolePos() - from;
    // Only the width follows the distance; the thickness stays. Holes 3 apart on both axes give a
    // rope about 4.24 long, turned by 45 degrees.
    node().SetPosition(from).SetSizeDelta({along.Length(), node().SizeDelta().y});
    node().SetRotation(std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>);
    node().BringToFront();
    img->SetColor(LinesControllerLink::ColorOf(first.Index));
}

Color LinesControllerLink::ColorOf(int pairIndex) {
    const int count = static_cast<int>(colors.size());
    // Wraps round at both ends: with 5 colours, 7 gives 2 and -1 gives 4, as the remainder of a
    // negative number is not positive in C++. `colors` must hold at least one entry.
    return colors[static_cast<size_t>((pairIndex % count + count) % count)];
}

void LinesControllerLink::OnStart() {
    PlayEvents::Of(Mode::Link).onViewWillDisAppear.Add(this, &LinesControllerLink::CleanAll);
}

void LinesControllerLink::CreateRope(const WordCard& first, const WordCard& second) {
    RepeatRope& rope = GetRope();
    ropeList_.push_back(&rope);
    rope.Init(first, second);
}

void LinesControllerLink::CreateRope() {
    const WordCard* first = LetterTrayLink::FirstEntry();
    const WordCard* second = LetterTrayLink::SecondEntry.Get();
    if (first && second) CreateRope(*first, *second);
}

void LinesControllerLink::CleanAll() {
    for (const Handle<RepeatRope>& rope : ropeList_) {
        if (rope) CleanRope(*rope);
    }
    // Emptied so that a second call cannot pool the same rope twice.
    ropeList_.clear();
}

RepeatRope& LinesControllerLink::GetRope() {
    while (!ropePool_.empty()) {
        const Handle<RepeatRope> rope = ropePool_.front();
        ropePool_.pop_front();
        // A rope whose node no longer exists is dropped from the pool, and the search goes on.
        if (!rope) continue;
        rope->node().SetActive(true).SetParent(*ropeRoot);
        rope->node().SetScale(1);
        return *rope;
    }
    return *Handle(ropeRoot->Instantiate(ropeTemplate, "Rope").Get<RepeatRope>());
}

void LinesControllerLink::CleanRope(RepeatRope& rope) {
    rope.node().SetActive(false);
    ropePool_.push_back(&rope);
}

}  // namespace lexmoor
