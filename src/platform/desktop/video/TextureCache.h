#pragma once

#include <SDL.h>

#include <map>

#include "platform/Picture.h"
#include "platform/desktop/Owned.h"

namespace lexmoor {

/// The pixels of the pictures on show, and for a short while of those that were.
class TextureCache {
public:
    /// Long enough for what blinks or pulses to find its pixels again.
    static constexpr int kFramesKeptUnseen = 300;
    /// Of the pictures no longer on show, the pixels kept, those shown least lately going first: the backgrounds of the
    /// last screens or two and what moved on them, so that going back finds them. Dragging the window's corner makes a
    /// new set every frame.
    static constexpr size_t kMostUnseenBytes = 8 << 20;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Null, and logged once, when the graphics driver refuses it.
    SDL_Texture* Get(const PictureRef& picture, float pixelsPerUnit);
    /// What was not asked for since the last call is no longer on show.
    void EndFrame();
    /// Whether every pixel of that part of the picture's texture, in fractions of it, is opaque; false for one that
    /// has not been asked for.
    bool IsOpaque(const PictureRef& picture, float pixelsPerUnit, const Rect& part) const;

private:
    struct Entry {
        PictureRef picture;  ///< Held, so that no other picture can take the address in the key.
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        size_t bytes = 0;
        int64_t lastFrame = 0;
        /// Which pixels are opaque, a bit each, row by row; empty when none is.
        std::vector<uint64_t> opaque;
        int width = 0, height = 0;
    };

    Entry Upload(const PictureRef& picture, float pixelsPerUnit) const;

    using Entries = std::map<std::pair<const Picture*, float>, Entry>;

    SDL_Renderer* renderer_;
    Entries entries_;
    int64_t frame_ = 0;
};

}  // namespace lexmoor
