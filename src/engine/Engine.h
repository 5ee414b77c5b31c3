#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameTime.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "platform/Platform.h"

namespace lexmoor {

class Button;
class Label;
class Layout;
class PointerInput;
class Scheduler;
class Tweens;
struct DrawList;

/// A button that a tap on its centre would reach. Bounds are screen pixels.
struct VisibleButton {
    const Button* button;
    Rect bounds;
};

/// A label that is on show. Bounds are those of its text, in screen pixels.
struct VisibleLabel {
    const Label* label;
    Rect bounds;
    bool fits;
};

/// Owns the scene tree and steps it. There is one at a time, which `engine()` answers.
class Engine {
public:
    explicit Engine(Platform& platform);
    /// Tells the game that it quits, destroys the tree, saves the preferences and resets the game's static state.
    ~Engine();

    // The frame

    /// Starts, updates, delayed calls, routines, tweens, layouts, destruction, a scene change, then one save.
    void Step(float seconds);
    bool NeedsDrawing() const { return needsDrawing_ || ambientChanged_; }
    /// Notes that the picture has changed. Nodes and the engine's components do so themselves.
    void Redraw() { (ambientDepth_ > 0 ? ambientChanged_ : needsDrawing_) = true; }
    /// Whether what changes now is ambient motion.
    bool InAmbientMotion() const { return ambientDepth_ > 0; }
    /// Notes a change of ambient motion only (`Node::SetAmbient`).
    void RedrawAmbient() { ambientChanged_ = true; }
    /// Whether all that changed since the last drawing is ambient motion, which may wait a frame.
    bool OnlyAmbientChanged() const { return ambientChanged_ && !needsDrawing_; }
    /// While one lives, what changes is ambient motion: a tween that loops for ever, say.
    class AmbientMotion {
    public:
        /// Tweens may run without an engine, in tests.
        explicit AmbientMotion(bool ambient = true);
        ~AmbientMotion();
        AmbientMotion(const AmbientMotion&) = delete;
        AmbientMotion& operator=(const AmbientMotion&) = delete;

    private:
        Engine* engine_;
    };
    const DrawList& Paint();
    /// Saves the screen as a PNG file.
    bool Capture(const std::string& path);
    /// Arranges the layouts now rather than at the end of the frame.
    void LayOut();

    const FrameTime& Time() const { return time_; }
    void SetTimeScale(float scale) { time_.scale = scale; }
    const Screen& screen() const { return screen_; }
    /// The screen in canvas units: 1080 by 1920, grown in one direction to the screen's shape.
    Vec2 CanvasSize() const { return root_->Size(); }
    Scheduler& scheduler() { return *scheduler_; }
    Tweens& tweens() { return *tweens_; }

    // Scenes and templates

    /// Over the scene and the nodes that are kept across scenes. All three fill the screen.
    Node& Root() { return *root_; }
    Node& SceneRoot() { return *scene_; }
    /// What is under this survives a change of scene, and is drawn after the scene.
    Node& KeptRoot() { return *kept_; }
    void RegisterScene(std::string name, NodeTemplate build);
    enum class Activation { AtOnce, Held };
    /// Replaces the scene at the end of the frame, or of the frame in which a held one is allowed.
    void LoadScene(std::string name, Activation activation = Activation::AtOnce);
    void AllowSceneActivation() { sceneIsHeld_ = false; }
    const std::string& SceneName() const { return scene_->Name(); }

    void RegisterTemplate(std::string path, NodeTemplate build);
    /// Null when nothing is registered under that resource path.
    const NodeTemplate* FindTemplate(std::string_view path) const;

    // Input and the application's life

    PointerInput& Pointer() { return *pointer_; }
    void PressBack() { backPressed_ = true; }
    /// True for the one frame after the back key went down.
    bool WasBackPressed() const { return backPressed_; }
    /// Typed characters, in UTF-8; "\b" erases and "\n" confirms.
    void Type(std::string_view text);
    Event<TextView> onTyped;
    /// Whoever runs the engine does not step it while it is paused.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    void SetFocused(bool focused);
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // For the test driver

    std::vector<VisibleButton> VisibleButtons();
    std::vector<VisibleLabel> VisibleLabels();

private:
    friend class Layout;
    friend class Node;

    void DestroyDoomed();
    void ActivateLoadedScene();
    void TellEveryone(const std::function<void(Component&)>& tell);

    PlatformScope platformScope_;
    Screen screen_;
    FrameTime time_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<PointerInput> pointer_;
    std::unique_ptr<DrawList> drawList_;

    std::unique_ptr<Node> root_;
    Node* scene_ = nullptr;
    Node* kept_ = nullptr;
    std::vector<Handle<Node>> doomed_;
    std::vector<std::unique_ptr<Component>> removed_;
    std::vector<Handle<Layout>> layouts_;

    std::map<std::string, NodeTemplate, std::less<>> scenes_;
    std::map<std::string, NodeTemplate, std::less<>> templates_;
    std::string loadingScene_;
    bool sceneIsHeld_ = false;

    bool needsDrawing_ = true;
    bool ambientChanged_ = false;
    int ambientDepth_ = 0;
    bool layoutsAreStale_ = false;
    bool backPressed_ = false;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
};

Engine& engine();

}  // namespace lexmoor
