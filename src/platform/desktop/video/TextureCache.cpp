/*
 * Turns pictures into SDL textures on first request and keeps them, keyed by picture and scale,
 * until they have gone unused too long or take too much room. Get stamps an entry with the current
 * frame number; EndFrame weighs those stamps, evicts, and then advances the number, so it belongs
 * after a frame's last Get. Upload also records which pixels are opaque, and IsOpaque answers from
 * that record without reading the texture back.
 */
#include "platform/desktop/video/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/Log.h"

namespace lexmoor {
namespace {

/// Bitmaps are 0xAARRGGBB; the software OpenGL driver copies red-first bytes as they are, but converts the others pixel
/// by pixel, at four times the cost of swapping them here.
constexpr SDL_PixelFormatEnum kUploadFormat = SDL_PIXELFORMAT_ABGR8888;

// Takes one pixel or a vector of them, as the operators work on each lane. Alpha and green stay
// put: 0xff112233 becomes 0xff332211.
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
        // Copied in and out because the vector type wants 16-byte alignment, which the pixels need
        // not have.
        std::memcpy(&four, first + next, sizeof four);
        four = SwappedRedAndBlue(four);
        std::memcpy(first + next, &four, sizeof four);
    }
    // The remainder: of 10 pixels, the loop above swaps 8 and this one the last 2.
    for (; next < count; ++next) first[next] = SwappedRedAndBlue(first[next]);
}

constexpr int kBitsPerWord = 64;

// Rounded up, so that each row starts on a word of its own: 64 pixels take one word, 65 take two.
int WordsPerRow(int width) { return (width + kBitsPerWord - 1) / kBitsPerWord; }

/// A bit for each opaque pixel; nothing if there is none.
std::vector<uint64_t> OpaquePixels(const Bitmap& bitmap) {
    const int words = WordsPerRow(bitmap.width);
    std::vector<uint64_t> opaque(static_cast<size_t>(words) * bitmap.height);
    bool any = false;
    for (int y = 0; y < bitmap.height; ++y) {
        const uint32_t* row = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width];
        for (int x = 0; x < bitmap.width; ++x) {
            if (row[x] >> 24 != 0xff) continue;
            opaque[static_cast<size_t>(y) * words + x / kBitsPerWord] |= uint64_t{1} << (x % kBitsPerWord);
            any = true;
        }
    }
    if (!any) opaque.clear();
    return opaque;
}

// The source is added as it is, since its colours already carry their alpha; SDL's ordinary blend
// would multiply by it again and darken soft edges.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

// The texture stays the cache's: the pointer holds until EndFrame evicts the entry, which it does
// not do at the end of a frame that asked for it.
SDL_Texture* TextureCache::Get(const PictureRef& picture, float pixelsPerUnit) {
    Entry& entry = entries_[{picture.get(), pixelsPerUnit}];
    // Only a new entry lacks a picture. A failed upload keeps its picture beside a null texture,
    // so it is not tried again until the entry has been evicted.
    if (!entry.picture) entry = Upload(picture, pixelsPerUnit);
    entry.lastFrame = frame_;
    return entry.texture.get();
}

void TextureCache::EndFrame() {
    // An entry last used in frame 10 survives the end of frame 310 and goes at the end of frame
    // 311.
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
        // Needs no check for the end, as the total reaches zero with the last unseen entry.
        // Erasing from a map leaves the other iterators valid.
        for (auto each = unseen.begin(); unseenBytes > kMostUnseenBytes; ++each) {
            unseenBytes -= (*each)->second.bytes;
            entries_.erase(*each);
        }
    }
    ++frame_;
}

bool TextureCache::IsOpaque(const PictureRef& picture, float pixelsPerUnit, const Rect& part) const {
    const auto found = entries_.find({picture.get(), pixelsPerUnit});
    if (found == entries_.end() || found->second.opaque.empty()) return false;
    const Entry& entry = found->second;
    // A pixel around it too, which filtering blends in.
    const int left = std::max(0, static_cast<int>(std::floor(part.min.x * entry.width)) - 1);
    // Rounded outwards and clamped: in 100 rows, a part from 0.25 to 0.5 is checked from row 24 up
    // to, but not including, row 51.
    const int top = std::max(0, static_cast<int>(std::floor(part.min.y * entry.height)) - 1);
    const int right = std::min(entry.width, static_cast<int>(std::ceil(part.max.x * entry.width)) + 1);
    const int bottom = std::min(entry.height, static_cast<int>(std::ceil(part.max.y * entry.height)) + 1);
    if (left >= right || top >= bottom) return false;
    const int words = WordsPerRow(entry.width);
    for (int y = top; y < bottom; ++y) {
        const uint64_t* row = &entry.opaque[static_cast<size_t>(y) * words];
        for (int x = left; x < right;) {
            const int bit = x % kBitsPerWord, count = std::min(kBitsPerWord - bit, right - x);
            // Tests up to a word at once: columns 60 to 69 take the top 4 bits of one word, then
            // the low 6 of the next. A full word is handled apart because shifting by 64 is
            // undefined.
            const uint64_t wanted = (count == kBitsPerWord ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << bit;
            if ((row[x / kBitsPerWord] & wanted) != wanted) return false;
            x += count;
        }
    }
    return true;
}

TextureCache::Entry TextureCache::Upload(const PictureRef& picture, float pixelsPerUnit) const {
    Bitmap bitmap = picture->Rasterize(pixelsPerUnit);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, kUploadFormat, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture) {
        LogError("Cannot draw a picture of {0} by {1} pixels: {2}", bitmap.width, bitmap.height, SDL_GetError());
        return {picture};
    }
    std::vector<uint64_t> opaque = OpaquePixels(bitmap);
    SwapRedAndBlue(bitmap.pixels);
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * sizeof(uint32_t));
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {picture,
            decltype(Entry::texture)(texture),
            bitmap.pixels.size() * sizeof(uint32_t),
            0,
            std::move(opaque),
            bitmap.width,
            bitmap.height};
}

}  // namespace lexmoor
