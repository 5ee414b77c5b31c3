#pragma once

#include <SDL.h>

#include <optional>

#include "platform/Renderer.h"
#include "platform/desktop/video/TextureCache.h"

namespace lexmoor {

/// SDL's video, started for as long as this lives. Throws std::runtime_error when it cannot be.
class SdlVideo {
public:
    SdlVideo();
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

/// A window, and drawing into the largest part of it that has the screen's shape.
class SdlRenderer : public Renderer {
public:
    /// Throws std::runtime_error when there can be no window, or no OpenGL in it.
    SdlRenderer(Vec2 screenSize, Uint32 windowFlags);

    Vec2 OutputSize() const override;
    void Present(const DrawList& frame) override;
    /// Whole, into a picture of its own: what the window shows is left as it is.
    bool Capture(const DrawList& frame, const std::string& path) override;

    SDL_Window* window() const { return window_.get(); }
    /// From where the window reports a pointer to the screen's pixels.
    Vec2 ToScreen(Vec2 inWindow) const;
    /// The window has lost what it showed: the next frame is shown whole, even if it is the same.
    void Expose() { windowIsCurrent_ = false; }

private:
    Vec2 WindowPixels() const;
    SDL_Rect Viewport() const;
    /// What changed since the last frame drawn; null when all may have.
    std::optional<std::vector<Rect>> ChangesIn(const DrawList& frame, const SDL_Rect& viewport) const;
    void Drawn(const DrawList& frame, const SDL_Rect& viewport);
    /// Within those rectangles of the output only, or all of it.
    void Draw(const DrawList& frame, const SDL_Rect& viewport, const std::vector<Rect>* within = nullptr);
    /// What falls within that part of the output.
    void DrawBatches(const DrawList& frame, const Rect& area);
    void DrawBatchOf(const DrawList& frame, const DrawBatch& batch);
    /// Into a texture of the bitmap's size, leaving the window as it was.
    bool DrawInto(Bitmap& bitmap, const DrawList& frame);

    Vec2 screenSize_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    TextureCache textures_;
    std::vector<int> quadIndices_;
    /// Whether what the window draws into is left as it was by showing it. Then a frame in which little moves draws
    /// only that over the last. Only a window without a screen is sure to: its swap does nothing.
    bool keepsBackBuffer_;
    /// The last frame drawn, to find what changed from it, and where in the window.
    std::optional<DrawList> lastFrame_;
    SDL_Rect lastViewport_{};
    /// Whether what the window draws into holds the last frame, and whether the window shows it.
    bool backBufferIsCurrent_ = false;
    bool windowIsCurrent_ = false;
    /// The driver's: null where it has none.
    void (*startDrawing_)() = nullptr;
    void (*awaitDrawing_)() = nullptr;
};

}  // namespace lexmoor
