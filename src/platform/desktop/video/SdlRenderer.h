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
    /// The window has lost what it showed, or its size: the next frame is shown whole, even if it is the same, and
    /// whether the window keeps its pixels is found out anew.
    void Expose();
    /// The pixels of the last frame presented, as the window was given them, row by row. False when none was, or
    /// they cannot be read.
    bool ReadFrame(std::vector<uint32_t>& pixels);
    /// What the window itself holds now, within the screen, row by row.
    bool ReadWindow(std::vector<uint32_t>& pixels);
    /// Whether the window is known to keep what it showed after showing it, so that each frame only what changed is
    /// copied onto it.
    bool WindowKeepsPixels() const { return windowKeeps_ == Keeping::Yes; }

private:
    Vec2 WindowPixels() const;
    SDL_Rect Viewport() const;
    /// What changed since the last frame drawn; null when all may have.
    std::optional<std::vector<Rect>> ChangesIn(DrawList& frame, const SDL_Rect& viewport) const;
    void Drawn(const DrawList& frame, const SDL_Rect& viewport);
    /// Within those rectangles of the output only, or all of it.
    void Draw(const DrawList& frame, const SDL_Rect& viewport, const std::vector<Rect>* within = nullptr);
    /// What falls within that part of the output, from that batch on.
    void DrawBatches(const DrawList& frame, const Rect& area, size_t from);
    void DrawBatchOf(const DrawList& frame, const DrawBatch& batch);
    /// Into a texture of the bitmap's size, leaving the window as it was.
    bool DrawInto(Bitmap& bitmap, const DrawList& frame);
    /// The texture that keeps the last frame for a window whose own pixels may not survive showing them, made anew at
    /// the viewport's size; null where it is not needed, or cannot be made.
    SDL_Texture* KeptFrameFor(const SDL_Rect& viewport);
    /// The kept frame onto the window: whole, or only within those rectangles of the output where the window is known
    /// to keep the rest.
    void ShowKeptFrame(const SDL_Rect& viewport, const std::vector<Rect>* within);
    /// Into the window, a few pixels of the kept frame, within the viewport.
    void CopyKept(const SDL_Rect& viewport, const SDL_Rect& area);
    /// Whether the window's pixels in the marked patch hold the colour it was marked with.
    bool PatchHolds(const SDL_Rect& viewport);

    Vec2 screenSize_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    TextureCache textures_;
    std::vector<int> quadIndices_;
    /// Whether what the window draws into is left as it was by showing it. Then a frame in which little moves draws
    /// only that over the last. Only a window without a screen is sure to: its swap does nothing. Any other window
    /// draws into a texture that keeps the frame, and each frame the texture is copied onto it.
    bool keepsBackBuffer_;
    Owned<SDL_Texture, SDL_DestroyTexture> keptFrame_;
    SDL_Rect keptViewport_{};
    bool cannotKeepFrame_ = false;
    /// Whether the window keeps its pixels after showing them, which no driver promises, is seen over two frames:
    /// the first is shown with a small patch of it one shade off, which no eye can tell; the second leaves that patch
    /// as it was. Only if the patch is read back after each of the two shows is the window known to keep them. Two or
    /// three buffers that take turns lose the patch at once.
    enum class Keeping { Unknown, Marked, Yes, No };
    Keeping windowKeeps_ = Keeping::Unknown;
    uint32_t patchColour_ = 0;
    /// Whether the window's patch is still one shade off.
    bool patchIsStale_ = false;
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
