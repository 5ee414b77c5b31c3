#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Renderer.h"

namespace lexmoor {

struct WindowEvent {
    enum class Kind { Down, Move, Up, Wheel, Back, Typed, Minimised, Restored, Focused, Unfocused, Exposed, Closed };

    Kind kind;
    Vec2 position;     ///< In the screen's pixels from its top left, whatever the window's size.
    Vec2 notches;      ///< Of the wheel; right and away from the player are positive.
    std::string text;  ///< Backspace is "\b" and Enter "\n".
};

/// The game's resizable window. The mouse's left button or a touch is the finger, and Escape is the back key.
class Window {
public:
    /// With no size it is 9:16 and as tall as fits. Throws std::runtime_error when there is no display.
    explicit Window(std::optional<Vec2> screenSize);
    ~Window();

    Vec2 ScreenSize() const;
    Renderer& renderer();
    void SetIcon(const Picture& icon);

    /// Nothing when no event is waiting.
    std::optional<WindowEvent> NextEvent();
    /// Sleeps until one may be.
    void AwaitEvent();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace lexmoor
