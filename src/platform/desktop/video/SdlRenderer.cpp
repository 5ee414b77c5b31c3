#include "platform/desktop/video/SdlRenderer.h"

#include <stdexcept>

#include "platform/Log.h"
#include "platform/Pixels.h"
#include "platform/desktop/CairoTypes.h"
#include "platform/desktop/video/FrameDamage.h"

namespace lexmoor {
namespace {

constexpr int kVerticesPerQuad = 4;
constexpr int kQuadTriangles[] = {0, 1, 2, 0, 2, 3};

template <class T>
T* Require(T* made, const char* what) {
    if (!made) throw std::runtime_error(Format("cannot {0}: {1}", what, SDL_GetError()));
    return made;
}

SDL_Window* OpenWindow(Vec2 size, Uint32 flags) {
    return Require(SDL_CreateWindow("Lexmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags | SDL_WINDOW_OPENGL),
                   "open a window");
}

/// SDL's software renderer is of no use: it cannot blend premultiplied pixels.
SDL_Renderer* OpenRenderer(SDL_Window* window) {
    return Require(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                   "draw with OpenGL");
}

SDL_Rect Rounded(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int x = round(rect.min.x), y = round(rect.min.y);
    return {x, y, round(rect.max.x) - x, round(rect.max.y) - y};
}

/// Whether any of the batch's quads reaches into that part of the output.
bool Meets(const DrawList& frame, const DrawBatch& batch, const Rect& area) {
    const Vertex* const first = &frame.vertices[batch.firstVertex];
    Rect bounds = Rect::Between(first->position, first->position);
    for (const Vertex* each = first; each != first + batch.vertexCount; ++each)
        bounds = bounds.Including(each->position);
    // The edges are smoothed over a pixel.
    const Rect reach = bounds.Grown(1).Intersection(area);
    return reach.Width() > 0 && reach.Height() > 0;
}

}  // namespace

SdlVideo::SdlVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(Format("no display: {0}", SDL_GetError()));
}

SdlRenderer::SdlRenderer(Vec2 screenSize, Uint32 windowFlags)
    : screenSize_(screenSize),
      window_(OpenWindow(screenSize, windowFlags)),
      renderer_(OpenRenderer(window_.get())),
      textures_(renderer_.get()),
      keepsBackBuffer_(std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"),
      startDrawing_(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))),
      awaitDrawing_(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) {}

Vec2 SdlRenderer::OutputSize() const {
    const SDL_Rect viewport = Viewport();
    return {viewport.w, viewport.h};
}

void SdlRenderer::Present(const DrawList& frame) {
    const SDL_Rect viewport = Viewport();
    const std::optional<std::vector<Rect>> changed = ChangesIn(frame, viewport);
    if (windowIsCurrent_ && changed && changed->empty()) return;
    // The software driver draws on threads of its own while the game goes on, and keeps the memory of as many frames
    // as it ever had in hand at once: some tens of megabytes on a busy machine. So it is given one frame at a time.
    // Each is sent off as soon as it is made, which a window without a screen, whose swap does nothing, would not do,
    // and so it has the rest between frames to be drawn in: the wait is seldom felt.
    if (awaitDrawing_) awaitDrawing_();
    Draw(frame, viewport, backBufferIsCurrent_ && changed ? &*changed : nullptr);
    SDL_RenderPresent(renderer_.get());
    if (startDrawing_) startDrawing_();
    textures_.EndFrame();
    Drawn(frame, viewport);
    windowIsCurrent_ = true;
}

bool SdlRenderer::Capture(const DrawList& frame, const std::string& path) {
    Bitmap bitmap = ClearBitmap(OutputSize());
    if (!DrawInto(bitmap, frame)) {
        LogError("Cannot capture the screen: {0}", SDL_GetError());
        return false;
    }
    const cairo_status_t failure =
        cairo_surface_write_to_png(SurfaceOf(bitmap, CAIRO_FORMAT_RGB24).get(), path.c_str());
    if (failure) LogError("Cannot write {0}: {1}", path, cairo_status_to_string(failure));
    return !failure;
}

Vec2 SdlRenderer::ToScreen(Vec2 inWindow) const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const Vec2 pixel = inWindow * (WindowPixels().x / std::max(width, 1));
    const SDL_Rect viewport = Viewport();
    return (pixel - Vec2{viewport.x, viewport.y}) * (screenSize_.y / viewport.h);
}

Vec2 SdlRenderer::WindowPixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

SDL_Rect SdlRenderer::Viewport() const {
    const Vec2 window = WindowPixels();
    const Vec2 fitted = screenSize_ * std::min(window.x / screenSize_.x, window.y / screenSize_.y);
    const int width = std::max(1L, std::lround(fitted.x)), height = std::max(1L, std::lround(fitted.y));
    return {static_cast<int>(window.x - width) / 2, static_cast<int>(window.y - height) / 2, width, height};
}

std::optional<std::vector<Rect>> SdlRenderer::ChangesIn(const DrawList& frame, const SDL_Rect& viewport) const {
    if (!lastFrame_ || !SDL_RectEquals(&viewport, &lastViewport_)) return std::nullopt;
    return ChangedPixels(*lastFrame_, frame, {viewport.w, viewport.h});
}

void SdlRenderer::Drawn(const DrawList& frame, const SDL_Rect& viewport) {
    lastFrame_ = frame;
    lastViewport_ = viewport;
    backBufferIsCurrent_ = keepsBackBuffer_;
}

void SdlRenderer::Draw(const DrawList& frame, const SDL_Rect& viewport, const std::vector<Rect>* within) {
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    const Rect whole{{}, {viewport.w, viewport.h}};
    if (!within) {
        SDL_RenderClear(renderer_.get());
        return DrawBatches(frame, whole);
    }
    // A clear ignores the clip.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    for (const Rect& area : *within) {
        const SDL_Rect pixels = Rounded(area.Intersection(whole));
        if (SDL_RectEmpty(&pixels)) continue;
        SDL_RenderSetClipRect(renderer_.get(), &pixels);
        SDL_RenderFillRect(renderer_.get(), &pixels);
        DrawBatches(frame, area.Intersection(whole));
    }
}

void SdlRenderer::DrawBatches(const DrawList& frame, const Rect& area) {
    for (const DrawBatch& batch : frame.batches) {
        const SDL_Rect clip = Rounded(batch.clip.Intersection(area));
        if (SDL_RectEmpty(&clip) || batch.vertexCount == 0 || !Meets(frame, batch, area)) continue;
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        DrawBatchOf(frame, batch);
    }
}

void SdlRenderer::DrawBatchOf(const DrawList& frame, const DrawBatch& batch) {
    SDL_Texture* texture = textures_.Get(batch.picture, batch.pixelsPerUnit);
    if (!texture) return;
    const size_t indexCount = batch.vertexCount / kVerticesPerQuad * std::size(kQuadTriangles);
    while (quadIndices_.size() < indexCount) {
        const int first = quadIndices_.size() / std::size(kQuadTriangles) * kVerticesPerQuad;
        for (const int corner : kQuadTriangles) quadIndices_.push_back(first + corner);
    }
    const Vertex& first = frame.vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.r), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          batch.vertexCount, quadIndices_.data(), indexCount, sizeof(int));
}

bool SdlRenderer::DrawInto(Bitmap& bitmap, const DrawList& frame) {
    const Owned<SDL_Texture, SDL_DestroyTexture> target(SDL_CreateTexture(
        renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bitmap.width, bitmap.height));
    if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) return false;
    Draw(frame, {0, 0, bitmap.width, bitmap.height});
    const int result = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                                            bitmap.width * sizeof(uint32_t));
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    textures_.EndFrame();
    return result == 0;
}

}  // namespace lexmoor
