#include "platform/desktop/video/TextureCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Log.h"

namespace lexmoor {
namespace {

/// Bitmaps are 0xAARRGGBB; the software OpenGL driver copies red-first bytes as they are, but converts the others pixel
/// by pixel, at four times the cost of swapping them here.
constexpr SDL_PixelFormatEnum kUploadFormat = SDL_PIXELFORMAT_ABGR8888;

template <class Pixels>
Pixels SwappedRedAndBlue(Pixels pixels) {
    return (pixels & 0xff00ff00) | (pixels >> 16 & 0xff) | (pixels << 16 & 0xff0000);
}

void SwapRedAndBlue(std::vector<uint32_t>& pixels) {
    // Four at a time, in the compiler's vectors: one at a time, this costs half as much as the driver's conversion.
    using FourPixels = uint32_t __attribute__((vector_size(16)));
    uint32_t* const first = pixels.data();
    const size_t count = pixels.size();
    size_t next = 0;
    for (; next + 4 <= count; next += 4) {
        FourPixels four;
        std::memcpy(&four, first + next, sizeof four);
        four = SwappedRedAndBlue(four);
        std::memcpy(first + next, &four, sizeof four);
    }
    for (; next < count; ++next) first[next] = SwappedRedAndBlue(first[next]);
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

SDL_Texture* TextureCache::Get(const PictureRef& picture, float pixelsPerUnit) {
    Entry& entry = entries_[{picture.get(), pixelsPerUnit}];
    if (!entry.picture) entry = Upload(picture, pixelsPerUnit);
    entry.lastFrame = frame_;
    return entry.texture.get();
}

void TextureCache::EndFrame() {
    std::erase_if(entries_, [&](const auto& each) { return each.second.lastFrame < frame_ - kFramesKeptUnseen; });
    std::vector<Entries::iterator> unseen;
    size_t unseenBytes = 0;
    for (auto each = entries_.begin(); each != entries_.end(); ++each) {
        if (each->second.lastFrame == frame_) continue;
        unseen.push_back(each);
        unseenBytes += each->second.bytes;
    }
    if (unseenBytes > kMostUnseenBytes) {
        std::ranges::sort(unseen, {}, [](Entries::iterator each) { return each->second.lastFrame; });
        for (auto each = unseen.begin(); unseenBytes > kMostUnseenBytes; ++each) {
            unseenBytes -= (*each)->second.bytes;
            entries_.erase(*each);
        }
    }
    ++frame_;
}

TextureCache::Entry TextureCache::Upload(const PictureRef& picture, float pixelsPerUnit) const {
    Bitmap bitmap = picture->Rasterize(pixelsPerUnit);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, kUploadFormat, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture) {
        LogError("Cannot draw a picture of {0} by {1} pixels: {2}", bitmap.width, bitmap.height, SDL_GetError());
        return {picture};
    }
    SwapRedAndBlue(bitmap.pixels);
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * sizeof(uint32_t));
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {picture, decltype(Entry::texture)(texture), bitmap.pixels.size() * sizeof(uint32_t)};
}

}  // namespace lexmoor
