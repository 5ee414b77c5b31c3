#include "scenery/Jpeg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "scenery/Chance.h"

namespace lexmoor::scenery {
namespace {

constexpr int kQuality = 90;
/// A grain too fine to see, in levels from darkest to lightest, that breaks up the bands of a slow gradient.
constexpr int kGrainLevels = 3;

/// One row of the picture, each pixel the mean of `shrink` by `shrink` of the canvas's, with the grain added.
void SampleRow(const Canvas& picture, int firstCanvasRow, int shrink, int y, std::vector<JSAMPLE>& samples) {
    samples.clear();
    const int width = picture.width() / shrink, area = shrink * shrink;
    uint64_t key = static_cast<uint64_t>(y) << 16;
    for (int x = 0; x < width; ++x) {
        const int grain = static_cast<int>(Scramble(key++) * kGrainLevels) - kGrainLevels / 2;
        for (const int shift : {16, 8, 0}) {
            int sum = 0;
            for (int row = firstCanvasRow; row < firstCanvasRow + shrink; ++row) {
                for (const uint32_t pixel : picture.Row(row).subspan(x * shrink, shrink)) sum += pixel >> shift & 255;
            }
            samples.push_back(std::clamp((sum + area / 2) / area + grain, 0, 255));
        }
    }
}

void Configure(jpeg_compress_struct& jpeg, int width, int height) {
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kQuality, TRUE);
    jpeg.optimize_coding = TRUE;
}

}  // namespace

std::string EncodeJpeg(const Canvas& picture, double top, double bottom, int shrink) {
    const int rows = std::min(picture.ToPixels(bottom - top), picture.height()) / shrink * shrink;
    const int first = std::clamp(picture.ToPixels(top), 0, picture.height() - rows);

    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    Configure(jpeg, picture.width() / shrink, rows / shrink);

    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> samples;
    for (int y = first; y < first + rows; y += shrink) {
        SampleRow(picture, y, shrink, y / shrink, samples);
        JSAMPROW row = samples.data();
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

}  // namespace lexmoor::scenery
