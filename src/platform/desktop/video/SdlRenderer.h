#pragma once

#include <SDL.h>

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
    bool Capture(const DrawList& frame, const std::string& path) override;

    SDL_Window* window() const { return window_.get(); }
    /// From where the window reports a pointer to the screen's pixels.
    Vec2 ToScreen(Vec2 inWindow) const;

private:
    Vec2 WindowPixels() const;
    SDL_Rect Viewport() const;
    void Draw(const DrawList& frame, const SDL_Rect& viewport);
    void DrawBatchOf(const DrawList& frame, const DrawBatch& batch);
    bool DrawInto(Bitmap& bitmap, const DrawList& frame);

    Vec2 screenSize_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    TextureCache textures_;
    std::vector<int> quadIndices_;
    /// The driver's: null where it has none.
    void (*startDrawing_)() = nullptr;
    void (*awaitDrawing_)() = nullptr;
};

}  // namespace lexmoor
