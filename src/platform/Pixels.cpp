/*
 * Resizes and blurs in two one-dimensional passes. Each side gets a table of weights, one entry
 * per new pixel, and `FilterRowsIntoColumns` applies it while turning the picture on its side; the
 * second pass turns it back. The weights of a new pixel add up to no more than about 1, which
 * keeps the sums within a byte.
 */
#include "platform/Pixels.h"

#include <array>
#include <numeric>

namespace lexmoor {
namespace {

/// The weights of the neighbouring source pixels that make one new pixel.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> AreaTaps(int from, int to) {
    const double span = static_cast<double>(from) / to;
    std::vector<Taps> all(to);
    for (int i = 0; i < to; ++i) {
        // Rounding could carry the last end just past `from` and add a tap outside the row, hence
        // the `min`.
        const double begin = i * span, end = std::min<double>(begin + span, from);
        all[i].first = static_cast<int>(begin);
        for (int j = all[i].first; j < end; ++j) {
            all[i].weights.push_back((std::min(end, j + 1.0) - std::max<double>(begin, j)) / span);
        }
    }
    return all;
}

// The bell is cut off at three deviations, so a deviation of 1 gives 7 weights. `deviation` must
// be above 0, since it divides.
std::vector<Taps> GaussianTaps(int length, float deviation, BeyondEdges beyond) {
    const int reach = static_cast<int>(std::ceil(3 * deviation));
    std::vector<float> bell;
    float total = 0;
    for (int i = -reach; i <= reach; ++i) total += bell.emplace_back(std::exp(-i * i / (2 * deviation * deviation)));
    for (float& weight : bell) weight /= total;

    std::vector<Taps> all;
    for (int i = 0; i < length; ++i) {
        // Near an edge the bell is cut to the taps that exist. With a length of 10 and a reach of
        // 3, pixel 1 starts at source 0 and takes the last 5 of the 7 weights. Unless rescaled
        // below, the missing weight acts as clear pixels.
        const int before = std::min(reach, i), after = std::min(reach, length - 1 - i);
        Taps& taps =
            all.emplace_back(i - before, std::vector(bell.begin() + reach - before, bell.begin() + reach + after + 1));
        // Weighing what lies within the edges as the whole keeps the edge pixels as strong as the rest.
        if (beyond == BeyondEdges::Ignored && (before < reach || after < reach)) {
            const float within = std::accumulate(taps.weights.begin(), taps.weights.end(), 0.f);
            for (float& weight : taps.weights) weight /= within;
        }
    }
    return all;
}

/// Filters every row and writes it as a column, so that two calls filter both ways.
Bitmap FilterRowsIntoColumns(const Bitmap& source, const std::vector<Taps>& taps) {
    using Channels = std::array<float, 4>;
    // The sides are swapped: one column for each source row, one row for each new pixel.
    Bitmap result = ClearBitmap({source.height, taps.size()});
    std::vector<Channels> row(source.width);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const uint32_t pixel = source.pixels[y * source.width + x];
            row[x] = {float(pixel & 0xff), float(pixel >> 8 & 0xff), float(pixel >> 16 & 0xff), float(pixel >> 24)};
        }
        for (size_t x = 0; x < taps.size(); ++x) {
            // The conversion to an integer below cuts off the fraction, so starting at a half
            // rounds to the nearest value.
            Channels sum{0.5f, 0.5f, 0.5f, 0.5f};
            const Channels* next = &row[taps[x].first];
            for (const float weight : taps[x].weights) {
                for (int channel = 0; channel < 4; ++channel) sum[channel] += (*next)[channel] * weight;
                ++next;
            }
            result.pixels[x * result.width + y] =
                uint32_t(sum[0]) | uint32_t(sum[1]) << 8 | uint32_t(sum[2]) << 16 | uint32_t(sum[3]) << 24;
        }
    }
    return result;
}

}  // namespace

Bitmap ClearBitmap(Vec2 size) {
    const int width = std::max(1, static_cast<int>(std::ceil(size.x)));
    const int height = std::max(1, static_cast<int>(std::ceil(size.y)));
    return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
}

Bitmap Shrink(Bitmap source, int width, int height) {
    // Never enlarges. The source needs at least one pixel each way, because `clamp` requires its
    // upper bound not to be below the lower.
    width = std::clamp(width, 1, source.width);
    height = std::clamp(height, 1, source.height);
    if (width == source.width && height == source.height) return source;
    const Bitmap turned = FilterRowsIntoColumns(source, AreaTaps(source.width, width));
    return FilterRowsIntoColumns(turned, AreaTaps(source.height, height));
}

void Blur(Bitmap& bitmap, float deviation, BeyondEdges beyond) {
    constexpr float kLeastVisible = 0.2f;
    // At 0.2 a neighbour weighs about exp(-12.5), too little to change a byte. Leaving here also
    // keeps a deviation of 0 out of the division.
    if (deviation < kLeastVisible) return;
    const Bitmap turned = FilterRowsIntoColumns(bitmap, GaussianTaps(bitmap.width, deviation, beyond));
    bitmap = FilterRowsIntoColumns(turned, GaussianTaps(bitmap.height, deviation, beyond));
}

}  // namespace lexmoor
