/*
 * Writes frames to image files through a hidden SDL window, which the first capture opens and
 * later ones reuse.
 */
#include "platform/desktop/video/OffscreenRenderer.h"

#include "platform/Log.h"
#include "platform/desktop/video/SdlRenderer.h"

namespace lexmoor {

struct OffscreenRenderer::Output {
    explicit Output(Vec2 size) : renderer(size, SDL_WINDOW_HIDDEN) {}

    // Declared before the renderer, so that video starts before the window opens and outlives it.
    SdlVideo video;
    SdlRenderer renderer;
};

OffscreenRenderer::OffscreenRenderer(Vec2 screenSize) : screenSize_(screenSize) {}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::Capture(const DrawList& frame, const std::string& path) {
    if (!output_) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        try {
            output_ = std::make_unique<Output>(screenSize_);
        } catch (const std::runtime_error& failure) {
            // output_ stays null, so this capture returns false and the next one tries again.
            LogError("Cannot capture the screen: {0}", failure.what());
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    return output_ && output_->renderer.Capture(frame, path);
}

}  // namespace lexmoor
