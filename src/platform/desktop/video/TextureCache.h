#pragma once

#include <SDL.h>

#include <map>

#include "platform/Picture.h"
#include "platform/desktop/Owned.h"

namespace lexmoor {

/// The pixels of the pictures on show, and for a short while of those that were.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Null, and logged once, when the graphics driver refuses it.
    SDL_Texture* Get(const PictureRef& picture, float pixelsPerUnit);
    void EndFrame();

private:
    struct Entry {
        PictureRef picture;  ///< Held, so that no other picture can take the address in the key.
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        size_t bytes = 0;
        int64_t lastFrame = 0;
    };

    Entry Upload(const PictureRef& picture, float pixelsPerUnit) const;

    SDL_Renderer* renderer_;
    std::map<std::pair<const Picture*, float>, Entry> entries_;
    int64_t frame_ = 0;
};

}  // namespace lexmoor
