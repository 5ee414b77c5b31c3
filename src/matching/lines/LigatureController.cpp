#include "matching/lines/LigatureController.h"

#include "board/layout/LetterLayout.h"
#include "board/trays/LetterTray.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/LinesController.h"
#include "matching/lines/LinesControllerTwist.h"
#include "play/PlayEvents.h"

namespace lexmoor {
namespace {

/// Of a cell.
constexpr float kBarWidth = 0.15f;
/// A bar at rest points up the screen.
constexpr float kRestAngle = 90;

}  // namespace

void Ligature::SetColor(Color color) { image->SetColor(color); }

void Ligature::Join(Vec2 from, Vec2 to, float longest) {
    Node& parent = *node().Parent();
    const Vec2 way = parent.ToLocal(to) - parent.ToLocal(from);
    const float length = std::min(way.Length(), longest);
    // A bar of no length has no way to point: it keeps the one it had.
    if (way.Length() > 0) node().SetRotation(way.Angle() - kRestAngle);
    node().SetPivot(anchor::kBottom).SetSize({LetterLayout::KeySize() * kBarWidth, length}).SetWorldPosition(from);
}

void LigatureController::OnWake() {
    BecomeInstance();
    // On waking, so as to come before the tray, which attaches when it starts and redraws the saved words.
    PlayEvents::Of(Mode::Twist).onViewWillAppear.Add(this, &LigatureController::LoseLine);
}

void LigatureController::OnEnable() {
    PickupedLetterHandler::onPickupNewLevelWord.AddWhileEnabled(this, &LigatureController::Create);
    LinesControllerTwist::onRevealWord.AddWhileEnabled(this, &LigatureController::RevealLastMatchedWord);
}

void LigatureController::Create(const Text& word) {
    if (!GameData::IsTwist()) return;
    const auto& picked = PickupedLetterHandler::Instance()->pickupedWords;
    for (size_t i = 1; i < picked.size(); ++i) {
        AddJoin(*picked[i - 1], *picked[i], LinesController::GetColorByWord(word));
    }
}

void LigatureController::RevealLastMatchedWord(const std::vector<Point>& LetterList, Color color) {
    for (size_t i = 1; i < LetterList.size(); ++i) {
        const WordGestureReceiver* from = LetterTray::GetLetter(LetterList[i - 1]);
        const WordGestureReceiver* to = LetterTray::GetLetter(LetterList[i]);
        if (from && to) AddJoin(*from, *to, color);
    }
}

Ligature& LigatureController::AddJoin(const WordGestureReceiver& from, const WordGestureReceiver& to, Color color) {
    Ligature& bar = GetLigature();
    bar.SetColor(color);
    bar.Join(from.node().WorldPosition(), to.node().WorldPosition());
    LigatureList.push_back(&bar);
    return bar;
}

Ligature& LigatureController::GetLigature() {
    if (GLigaturePoor.empty()) return *LigatureRoot->Instantiate(ligatureTemplate).Get<Ligature>();
    Ligature& bar = *GLigaturePoor.back();
    GLigaturePoor.pop_back();
    bar.node().SetParent(*LigatureRoot);
    bar.node().BringToFront();
    bar.node().SetScale(1).SetActive(true);
    bar.image->node().SetScale(1);
    return bar;
}

void LigatureController::Close(Ligature& ligature) {
    ligature.node().SetActive(false);
    GLigaturePoor.push_back(&ligature);
}

/// Also for a level that is complete: the tray is about to join every found word's letters again.
void LigatureController::LoseLine() {
    for (const auto& bar : std::exchange(LigatureList, {})) {
        if (bar) Close(*bar);
    }
}

}  // namespace lexmoor
