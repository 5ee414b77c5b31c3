/*
 * Shows a hint as a dot that bursts, either where it is placed or after a curved flight to a
 * word's first letter; a hint that names a word also has the word marked. The burst fades the dot
 * and schedules the node's destruction, so an instance serves one hint.
 */
#include "play/effects/HintParticle.h"

#include "board/trays/LetterTray.h"
#include "engine/particles/ParticleSystem.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/LinesController.h"
#include "panels/LetterGridLayout.h"

namespace lexmoor {
namespace {

constexpr int PathCount = 10;
constexpr float kWorldUnitsPerSecond = 10;
constexpr float kLingerSeconds = 1;
constexpr float kDotFadeSeconds = 0.4f;

// The word must be on the board with at least one cell.
Vec2 FirstLetterOf(const Text& word) { return LetterTray::WordLetterDic.at(word).front()->node().WorldPosition(); }

/// Sideways at first, then turning towards the end.
std::vector<Vec2> CurveBetween(Vec2 start, Vec2 end) {
    // The corner bends a quadratic curve. From (0, 0) to (4, 2) it is (4, 0), and the point
    // halfway is (3, 0.5). The last step has t = 1 and gives the end itself.
    const Vec2 corner{end.x, start.y};
    std::vector<Vec2> points;
    for (int i = 1; i <= PathCount; ++i) {
        const float t = static_cast<float>(i) / PathCount;
        points.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
    }
    return points;
}

}  // namespace

void HintParticle::Hint(Vec2 start, const Text& word) {
    const Puzzle* chip = LetterGridLayout::Instance()->ChipOf(word);
    const Vec2 end = FirstLetterOf(word);
    node().SetWorldPosition(start);
    Animate()
        .FollowWorldPath(node(), CurveBetween(start, end), Distance(start, end) / kWorldUnitsPerSecond)
        .SetEase(Ease::Linear)
        .OnComplete([this, word, tenure = chip ? chip->Tenure() : LifeId()] {
            if (!tenure.IsAlive()) return node().Destroy();
            Burst();
            LinesController::Instance()->Hint(word);
        });
}

void HintParticle::Hint(Vec2 position) {
    node().SetWorldPosition(position);
    Burst();
}

void HintParticle::Hint(const Text& word) {
    Hint(FirstLetterOf(word));
    LinesController::Instance()->Hint(word);
}

void HintParticle::Burst() {
    BlueBoom->Play();
    Animate().ScaleTo(*Dot, 0, kDotFadeSeconds).SetEase(Ease::InBack);
    // The wait is longer than the fade of 0.4 seconds, so the dot has shrunk to nothing before its
    // node is destroyed.
    CallLater("CloseDot", kLingerSeconds, [this] { node().Destroy(); });
}

}  // namespace lexmoor
