/*
 * Owns the node tree and drives it frame by frame through the scheduler, tweens, pointer and
 * layouts. A step advances the clock, runs the game's code, settles the layouts, and only then
 * destroys doomed nodes and swaps scenes, so that the tree is not torn down under running code.
 * Painting is separate: it walks the tree into a draw list and clears the two flags that say
 * whether a new picture is wanted. Components reach all this through engine(), which needs a
 * living Engine.
 */
#include "engine/Engine.h"

#include "engine/PointerInput.h"
#include "engine/ResetEachRun.h"
#include "engine/SceneWalk.h"
#include "engine/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Painter.h"
#include "platform/Audio.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Renderer.h"

namespace lexmoor {
namespace {

/// Layouts that size one another settle in a few rounds; the limit is for those that never would.
constexpr int kMostLayoutRounds = 8;

Engine* current = nullptr;

}  // namespace

Engine& engine() {
    if (!current) FailOnEmptyHandle("the engine");
    return *current;
}

// Keeps the engine whose depth it raised, so the destructor lowers that same one; null means there
// is nothing to undo. The depth is a count, so these objects may nest.
Engine::AmbientMotion::AmbientMotion(bool ambient) : engine_(ambient ? current : nullptr) {
    if (engine_) ++engine_->ambientDepth_;
}

Engine::AmbientMotion::~AmbientMotion() {
    if (engine_) --engine_->ambientDepth_;
}

Engine::Engine(Platform& platform)
    : platformScope_(platform),
      screen_{platform.device.screenSize},
      scheduler_(std::make_unique<Scheduler>(time_)),
      tweens_(std::make_unique<Tweens>()),
      pointer_(std::make_unique<PointerInput>()),
      drawList_(std::make_unique<DrawList>()),
      root_(std::make_unique<Node>("Root")) {
    // Set before the tree is filled, since a component that begins to run calls engine().
    current = this;
    root_->UpdateActivity();
    root_->Add<CanvasScaler>();
    scene_ = &root_->AddChild("").Stretch();
    kept_ = &root_->AddChild("Kept").Stretch();
}

Engine::~Engine() {
    TellEveryone([](Component& component) { component.OnApplicationQuit(); });
    // The tree goes while the scheduler, the tweens and engine() still work, because callbacks
    // made during destruction may use them. Preferences are committed afterwards, so changes made
    // in those callbacks are saved too.
    root_->NotifyDestroyed();
    root_.reset();
    removed_.clear();
    scheduler_.reset();
    tweens_.reset();
    prefs().Commit();
    ResetEachRun::ResetAll();
    current = nullptr;
}

void Engine::Step(float seconds) {
    time_.Advance(seconds);
    if (Http* http = platform().http) http->Poll();

    scheduler_->RunStarts();
    scheduler_->RunUpdates();
    scheduler_->RunDueCalls();
    scheduler_->AdvanceRoutines(FramePhase::Update);
    tweens_->Advance(time_);
    // What was enabled during the frame starts before it is first drawn.
    scheduler_->RunStarts();
    LayOut();
    scheduler_->AdvanceRoutines(FramePhase::End);

    DestroyDoomed();
    ActivateLoadedScene();
    pointer_->EndFrame();
    // Cleared at the end, so a press made between two steps is seen throughout the next step and
    // not in the one after.
    backPressed_ = false;
    prefs().Commit();
}

void Engine::LayOut() {
    // The flag is lowered before arranging, so a layout that raises it again gets another round.
    // If it is still raised after the eighth round, it stays so for the next call.
    for (int round = 0; round < kMostLayoutRounds && std::exchange(layoutsAreStale_, false); ++round) {
        std::erase(layouts_, nullptr);
        // Children wake after their parents, so backwards is inside out.
        for (size_t i = layouts_.size(); i-- > 0;) layouts_[i]->ArrangeIfStale();
    }
}

void Engine::DestroyDoomed() {
    // By index: a component that is destroyed may doom more.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        Node* node = doomed_[i];
        // The list holds weak handles, so a node that is already gone reads as null here.
        if (!node) continue;
        node->NotifyDestroyed();
        node->Detach();
    }
    doomed_.clear();
    removed_.clear();
}

void Engine::RegisterScene(std::string name, NodeTemplate build) { scenes_[std::move(name)] = std::move(build); }

void Engine::LoadScene(std::string name, Activation activation) {
    if (!scenes_.contains(name)) return LogError("There is no scene named \"{0}\"", name);
    loadingScene_ = std::move(name);
    // A later request overwrites both the name and the hold, so only the last scene asked for is
    // loaded.
    sceneIsHeld_ = activation == Activation::Held;
}

void Engine::ActivateLoadedScene() {
    if (loadingScene_.empty() || sceneIsHeld_) return;
    // Emptied before any callback runs, so a LoadScene made while the old scene ends or the new
    // one is built is kept for a later frame.
    const std::string name = std::exchange(loadingScene_, {});
    scene_->Destroy();
    DestroyDoomed();
    root_->Instantiate(
        [&](Node& scene) {
            // Set before the builder runs, so that code called from it finds the new scene through
            // SceneRoot() and SceneName().
            scene_ = &scene;
            scene.Stretch().SendToBack();
            scenes_.at(name)(scene);
        },
        name);
    // The new scene's components start now, ahead of the first drawing that can show them.
    scheduler_->RunStarts();
}

void Engine::RegisterTemplate(std::string path, NodeTemplate build) { templates_[std::move(path)] = std::move(build); }

const NodeTemplate* Engine::FindTemplate(std::string_view path) const {
    const auto found = templates_.find(path);
    return found == templates_.end() ? nullptr : &found->second;
}

const DrawList& Engine::Paint() {
    LayOut();
    const Renderer* renderer = platform().renderer;
    Painter painter(*drawList_, Screen{renderer ? renderer->OutputSize() : screen_.size}, CanvasSize());
    for (const ShownNode& shown : SceneWalk::BackToFront()) {
        painter.Begin(shown);
        for (const auto& component : shown.node->Components()) {
            if (component->IsRunning()) component->Paint(painter);
        }
    }
    // Cleared after the layouts and the walk, so a Redraw they cause counts as met by this
    // picture.
    needsDrawing_ = ambientChanged_ = false;
    return *drawList_;
}

bool Engine::Capture(const std::string& path) {
    const bool saved = platform().renderer && platform().renderer->Capture(Paint(), path);
    // Paint has cleared the flags although its picture went to a file, so the screen still needs a
    // drawing of its own.
    Redraw();
    return saved;
}

void Engine::Type(std::string_view text) { onTyped(ToText(text)); }

void Engine::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) pointer_->Cancel();
    if (Audio* audio = platform().audio) audio->SetPaused(paused);
    TellEveryone([paused](Component& component) { component.OnApplicationPause(paused); });
    // A paused game may never get another frame.
    prefs().Commit();
    Redraw();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    TellEveryone([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::TellEveryone(const std::function<void(Component&)>& tell) {
    for (Component* component : root_->ComponentsInTree()) {
        // Asked right before the call, since an earlier callback may have switched this component
        // off.
        if (component->IsRunning()) tell(*component);
    }
}

}  // namespace lexmoor
