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
/// The patch that tells whether the window keeps its pixels, at the screen's top left corner.
constexpr int kPatchSide = 2;
constexpr SDL_Rect kPatch{0, 0, kPatchSide, kPatchSide};
/// The lowest bit of each colour: flipped, a shade no eye tells from the one it was.
constexpr uint32_t kShade = 0x010101;
constexpr uint32_t kColourBits = 0xffffff;
/// Ambient motion is drawn in steps of this share of the screen's height, which no eye tells from a smooth glide: half
/// a pixel of a phone's 960, a pixel of a tablet's 1920. A tile that bobs a few pixels a second is drawn a few times a
/// second, not at every frame.
constexpr float kDriftShare = 1.f / 1920;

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

/// Whether the quad covers all of `area` with opaque pixels: it is upright, opaque in colour, and its picture is
/// opaque over the part of it that falls on the area.
bool Hides(const TextureCache& textures, const DrawBatch& batch, const Vertex* corners, const Rect& area) {
    const Vertex &a = corners[0], &b = corners[1], &c = corners[2], &d = corners[3];
    if (a.a != SDL_ALPHA_OPAQUE || b.a != SDL_ALPHA_OPAQUE || c.a != SDL_ALPHA_OPAQUE || d.a != SDL_ALPHA_OPAQUE)
        return false;
    // In order round the edge, along x first, and the picture the same way.
    if (a.position.y != b.position.y || b.position.x != c.position.x || c.position.y != d.position.y ||
        d.position.x != a.position.x || a.uv.y != b.uv.y || b.uv.x != c.uv.x || c.uv.y != d.uv.y || d.uv.x != a.uv.x)
        return false;
    // The edges are smoothed over a pixel.
    if (!Rect::Between(a.position, c.position).Grown(-1).Contains(area) || !batch.clip.Contains(area)) return false;
    const Vec2 span = c.position - a.position, uvSpan = c.uv - a.uv;
    const auto inPicture = [&](Vec2 pixel) {
        return Vec2{a.uv.x + (pixel.x - a.position.x) / span.x * uvSpan.x,
                    a.uv.y + (pixel.y - a.position.y) / span.y * uvSpan.y};
    };
    return textures.IsOpaque(batch.picture, batch.pixelsPerUnit,
                             Rect::Between(inPicture(area.min), inPicture(area.max)));
}

/// The batch of the frontmost quad that hides all of `area`: what lies behind it need not be drawn there.
std::optional<size_t> FirstSeen(const TextureCache& textures, const DrawList& frame, const Rect& area) {
    for (size_t index = frame.batches.size(); index-- > 0;) {
        const DrawBatch& batch = frame.batches[index];
        if (!batch.clip.Contains(area)) continue;
        for (int first = batch.firstVertex + batch.vertexCount - kVerticesPerQuad; first >= batch.firstVertex;
             first -= kVerticesPerQuad) {
            if (Hides(textures, batch, &frame.vertices[first], area)) return index;
        }
    }
    return std::nullopt;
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

void SdlRenderer::Present(const DrawList& asked) {
    // Slow drift may be held back where it was.
    DrawList frame = asked;
    const SDL_Rect viewport = Viewport();
    const std::optional<std::vector<Rect>> changed = ChangesIn(frame, viewport);
    if (windowIsCurrent_ && changed && changed->empty() && !patchIsStale_) return;
    // The software driver draws on threads of its own while the game goes on, and keeps the memory of as many frames
    // as it ever had in hand at once: some tens of megabytes on a busy machine. So it is given one frame at a time.
    // Each is sent off as soon as it is made, which a window without a screen, whose swap does nothing, would not do,
    // and so it has the rest between frames to be drawn in: the wait is seldom felt.
    if (awaitDrawing_) awaitDrawing_();
    SDL_Texture* kept = KeptFrameFor(viewport);
    if (kept) SDL_SetRenderTarget(renderer_.get(), kept);
    const std::vector<Rect>* within = backBufferIsCurrent_ && changed ? &*changed : nullptr;
    Draw(frame, kept ? SDL_Rect{0, 0, viewport.w, viewport.h} : viewport, within);
    if (kept) ShowKeptFrame(viewport, windowIsCurrent_ ? within : nullptr);
    SDL_RenderPresent(renderer_.get());
    if (kept && (windowKeeps_ == Keeping::Unknown || windowKeeps_ == Keeping::Marked)) {
        const bool held = PatchHolds(viewport);
        windowKeeps_ = !held ? Keeping::No : windowKeeps_ == Keeping::Unknown ? Keeping::Marked : Keeping::Yes;
    }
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

std::optional<std::vector<Rect>> SdlRenderer::ChangesIn(DrawList& frame, const SDL_Rect& viewport) const {
    if (!lastFrame_ || !SDL_RectEquals(&viewport, &lastViewport_)) return std::nullopt;
    return ChangedPixels(*lastFrame_, frame, {viewport.w, viewport.h}, kDriftShare * viewport.h,
                         [this](const DrawBatch& batch, const Vertex* corners, const Rect& area) {
                             return Hides(textures_, batch, corners, area);
                         });
}

void SdlRenderer::Drawn(const DrawList& frame, const SDL_Rect& viewport) {
    lastFrame_ = frame;
    lastViewport_ = viewport;
    backBufferIsCurrent_ = keepsBackBuffer_ || keptFrame_;
}

SDL_Texture* SdlRenderer::KeptFrameFor(const SDL_Rect& viewport) {
    if (keepsBackBuffer_ || cannotKeepFrame_) return nullptr;
    if (keptFrame_ && viewport.w == keptViewport_.w && viewport.h == keptViewport_.h) return keptFrame_.get();
    backBufferIsCurrent_ = false;
    windowKeeps_ = Keeping::Unknown;
    keptFrame_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, viewport.w, viewport.h));
    if (!keptFrame_) {
        LogError("Cannot keep the frame in a texture, so each is drawn whole: {0}", SDL_GetError());
        cannotKeepFrame_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(keptFrame_.get(), SDL_BLENDMODE_NONE);
    keptViewport_ = viewport;
    return keptFrame_.get();
}

void SdlRenderer::Expose() {
    windowIsCurrent_ = false;
    windowKeeps_ = Keeping::Unknown;
}

void SdlRenderer::ShowKeptFrame(const SDL_Rect& viewport, const std::vector<Rect>* within) {
    // The whole copy costs the software driver about 10% of a core at 540x960 and 50% at 1080x1920 at 30 frames a
    // second; a few changed rectangles next to nothing.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    if (windowKeeps_ == Keeping::Marked) {
        // All but the patch.
        CopyKept(viewport, {kPatchSide, 0, viewport.w - kPatchSide, kPatchSide});
        CopyKept(viewport, {0, kPatchSide, viewport.w, viewport.h - kPatchSide});
        patchIsStale_ = true;
        return;
    }
    if (windowKeeps_ == Keeping::Yes && within) {
        const Rect whole{{}, {viewport.w, viewport.h}};
        for (const Rect& area : *within) CopyKept(viewport, Rounded(area.Intersection(whole)));
        if (std::exchange(patchIsStale_, false)) CopyKept(viewport, kPatch);
        return;
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), keptFrame_.get(), nullptr, &viewport);
    patchIsStale_ = false;
    if (windowKeeps_ != Keeping::Unknown || viewport.w < kPatchSide || viewport.h < kPatchSide) return;
    // The patch, a shade off what the frame has there.
    uint32_t corner = 0;
    SDL_SetRenderTarget(renderer_.get(), keptFrame_.get());
    const SDL_Rect first{0, 0, 1, 1};
    const bool read =
        SDL_RenderReadPixels(renderer_.get(), &first, SDL_PIXELFORMAT_ARGB8888, &corner, sizeof corner) == 0;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    if (!read) {
        windowKeeps_ = Keeping::No;
        return;
    }
    patchColour_ = (corner ^ kShade) & kColourBits;
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), patchColour_ >> 16, patchColour_ >> 8 & 0xff, patchColour_ & 0xff,
                           SDL_ALPHA_OPAQUE);
    const SDL_Rect patch{viewport.x, viewport.y, kPatchSide, kPatchSide};
    SDL_RenderFillRect(renderer_.get(), &patch);
    patchIsStale_ = true;
}

void SdlRenderer::CopyKept(const SDL_Rect& viewport, const SDL_Rect& area) {
    if (SDL_RectEmpty(&area)) return;
    const SDL_Rect onWindow{viewport.x + area.x, viewport.y + area.y, area.w, area.h};
    SDL_RenderCopy(renderer_.get(), keptFrame_.get(), &area, &onWindow);
}

bool SdlRenderer::PatchHolds(const SDL_Rect& viewport) {
    uint32_t pixels[kPatchSide * kPatchSide] = {};
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    const SDL_Rect patch{viewport.x, viewport.y, kPatchSide, kPatchSide};
    if (SDL_RenderReadPixels(renderer_.get(), &patch, SDL_PIXELFORMAT_ARGB8888, pixels, kPatchSide * sizeof(uint32_t)))
        return false;
    return std::ranges::all_of(pixels, [this](uint32_t pixel) { return (pixel & kColourBits) == patchColour_; });
}

bool SdlRenderer::ReadWindow(std::vector<uint32_t>& pixels) {
    const SDL_Rect viewport = Viewport();
    pixels.resize(viewport.w * viewport.h);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    return SDL_RenderReadPixels(renderer_.get(), &viewport, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                viewport.w * sizeof(uint32_t)) == 0;
}

bool SdlRenderer::ReadFrame(std::vector<uint32_t>& pixels) {
    if (!lastFrame_) return false;
    pixels.resize(lastViewport_.w * lastViewport_.h);
    SDL_SetRenderTarget(renderer_.get(), keptFrame_.get());
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    const SDL_Rect area = keptFrame_ ? SDL_Rect{0, 0, lastViewport_.w, lastViewport_.h} : lastViewport_;
    const int result = SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                            lastViewport_.w * sizeof(uint32_t));
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return result == 0;
}

void SdlRenderer::Draw(const DrawList& frame, const SDL_Rect& viewport, const std::vector<Rect>* within) {
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    const Rect whole{{}, {viewport.w, viewport.h}};
    if (!within) {
        SDL_RenderClear(renderer_.get());
        return DrawBatches(frame, whole, FirstSeen(textures_, frame, whole).value_or(0));
    }
    // A clear ignores the clip.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    for (const Rect& area : *within) {
        const SDL_Rect pixels = Rounded(area.Intersection(whole));
        if (SDL_RectEmpty(&pixels)) continue;
        SDL_RenderSetClipRect(renderer_.get(), &pixels);
        const Rect inside = area.Intersection(whole);
        const std::optional<size_t> seen = FirstSeen(textures_, frame, inside);
        // What hides the whole area leaves nothing to clear.
        if (!seen) SDL_RenderFillRect(renderer_.get(), &pixels);
        DrawBatches(frame, inside, seen.value_or(0));
    }
}

void SdlRenderer::DrawBatches(const DrawList& frame, const Rect& area, size_t from) {
    for (size_t index = from; index < frame.batches.size(); ++index) {
        const DrawBatch& batch = frame.batches[index];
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
