/*
 * Opens the game's window through SDL and turns SDL's events into the few kinds the game knows.
 * Construction sets the hints, starts video, settles the screen size and only then makes the
 * renderer, each step relying on the one before. NextEvent polls and translates, with pointer
 * positions mapped by the renderer from the window to the screen's pixels, and it tells the
 * renderer when the window's contents are lost. AwaitEvent sleeps between polls without taking
 * anything from the queue.
 */
#include "platform/desktop/video/Window.h"

#include <stdexcept>

#include "platform/desktop/video/SdlRenderer.h"

namespace lexmoor {
namespace {

using Kind = WindowEvent::Kind;

constexpr int kShapeWidth = 9;
constexpr int kShapeHeight = 16;
constexpr int kRoomForTitleBar = 48;
constexpr int kLeastWindowSide = 160;
constexpr float kIconPixels = 128;

// Called before video starts, as SDL reads some hints only then. The click that focuses the window
// also counts as a click in the game, and the screensaver, which SDL would otherwise hold off,
// stays allowed.
void SetHints() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Lexmoor");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void RequireDisplay() {
    // Needs video to be started: before that SDL returns null here, from which no string_view may
    // be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that shows nothing is accepted when it was asked for by name, through the hint or
    // its environment variable.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(chosen && *chosen)) {
        throw std::runtime_error("no display to open a window on (lexmoor-drive plays without one)");
    }
}

Vec2 TallestThatFits() {
    // These bounds stand if SDL cannot tell the real ones. They give min(1032 / 16, 1920 / 9) = 64
    // steps, a screen of 576 by 1024.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int steps = std::max(1, std::min((desktop.h - kRoomForTitleBar) / kShapeHeight, desktop.w / kShapeWidth));
    return {steps * kShapeWidth, steps * kShapeHeight};
}

Vec2 ChooseScreen(std::optional<Vec2> wanted) {
    RequireDisplay();
    return wanted ? *wanted : TallestThatFits();
}

std::optional<WindowEvent> Translate(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        // Holding Escape goes back once, whereas a held Backspace goes on deleting, as its repeats
        // pass through.
        case SDLK_ESCAPE: return key.repeat ? std::nullopt : std::optional(WindowEvent{Kind::Back});
        // SDL's text input does not deliver Backspace or Enter, so they are made into text here.
        case SDLK_BACKSPACE: return WindowEvent{.kind = Kind::Typed, .text = "\b"};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return WindowEvent{.kind = Kind::Typed, .text = "\n"};
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> Translate(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Kind::Minimised};
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Kind::Restored};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{Kind::Focused};
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Kind::Unfocused};
        case SDL_WINDOWEVENT_EXPOSED:
        // A new size counts as exposure too, so that NextEvent has the next frame shown whole.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::Exposed};
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> Translate(const SDL_Event& event, const SdlRenderer& output) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return WindowEvent{event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                               output.ToScreen({event.button.x, event.button.y})};
        // Sent whether or not the button is held, so a Move can come without a Down before it.
        case SDL_MOUSEMOTION: return WindowEvent{Kind::Move, output.ToScreen({event.motion.x, event.motion.y})};
        case SDL_MOUSEWHEEL:
            return WindowEvent{Kind::Wheel,
                               output.ToScreen({event.wheel.mouseX, event.wheel.mouseY}),
                               {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Typed, .text = event.text.text};
        case SDL_KEYDOWN: return Translate(event.key);
        case SDL_WINDOWEVENT: return Translate(event.window);
        case SDL_QUIT: return WindowEvent{Kind::Closed};
        default: return std::nullopt;
    }
}

/// A window manager wants colours that are not multiplied by their alpha.
uint32_t Straightened(uint32_t pixel) {
    // Undoes the multiplication, rounding down: 0x80404040 becomes 0x807f7f7f, as 64 * 255 / 128
    // is 127. Channels must not exceed alpha, or they would spill into their neighbours. With zero
    // alpha the loop is skipped, which avoids dividing by zero.
    const uint32_t alpha = pixel >> 24;
    uint32_t straight = alpha << 24;
    for (int shift = 0; alpha > 0 && shift < 24; shift += 8) straight |= (pixel >> shift & 0xff) * 255 / alpha << shift;
    return straight;
}

}  // namespace

struct Window::Parts {
    explicit Parts(std::optional<Vec2> wanted)
        : screenSize(ChooseScreen(wanted)), renderer(screenSize, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {}

    // The order of these members matters: the screen size is chosen by asking SDL's running video,
    // and the renderer needs both. Destruction runs backwards, so the window is gone before video
    // stops.
    SdlVideo video;
    Vec2 screenSize;
    SdlRenderer renderer;
};

Window::Window(std::optional<Vec2> screenSize) {
    SetHints();
    parts_ = std::make_unique<Parts>(screenSize);
    SDL_SetWindowMinimumSize(parts_->renderer.window(), kLeastWindowSide, kLeastWindowSide);
}

// Defined here, where Parts is complete, as unique_ptr needs to delete it.
Window::~Window() = default;

Vec2 Window::ScreenSize() const { return parts_->screenSize; }

Renderer& Window::renderer() { return parts_->renderer; }

void Window::SetIcon(const Picture& icon) {
    // Scaled to be 128 pixels wide: an icon 64 units wide is drawn at 2 pixels per unit.
    Bitmap bitmap = icon.Rasterize(kIconPixels / icon.Size().x);
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Straightened);
    // The surface borrows the bitmap's pixels without copying them, so the bitmap has to outlive
    // it; being declared first, it does.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                           bitmap.width * sizeof(uint32_t), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(parts_->renderer.window(), surface.get());
}

std::optional<WindowEvent> Window::NextEvent() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        auto ours = Translate(event, parts_->renderer);
        // Events without a translation are dropped, so an empty result means that the queue is
        // empty, not that the last event was of no interest.
        if (!ours) continue;
        if (ours->kind == Kind::Exposed) parts_->renderer.Expose();
        return ours;
    }
    return std::nullopt;
}

void Window::AwaitEvent() {
    constexpr int kLongestSleepMilliseconds = 500;  // A request to end by signal does not wake the wait.
    // Given null, SDL leaves the event queued for NextEvent. The wait also ends on timeout, so
    // returning does not mean that there is an event.
    SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
}

}  // namespace lexmoor
