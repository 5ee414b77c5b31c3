#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <optional>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "platform/Log.h"
#include "platform/Pixels.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/resources/PictureFiles.h"

namespace lexmoor {
namespace {

/// The decoder scales by eighths, which is much quicker than decoding whole and shrinking.
constexpr int kScaleSteps = 8;
/// Up to this many texels a pixel, the renderer's own filter shrinks cleanly.
constexpr float kMostOversampling = 1.5f;
/// The smaller copy beside a picture, for windows that show no more of it.
constexpr const char* kCopyEnding = "@0.5.jpg";

/// The library leaves a failing call by a long jump, so the functions that call it have no locals to destroy.
class JpegReader {
public:
    explicit JpegReader(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "rbe")) {
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = &failed_;
        errors_.error_exit = [](j_common_ptr jpeg) { std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1); };
        errors_.output_message = [](j_common_ptr) {};
        jpeg_create_decompress(&jpeg_);
    }
    ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

    bool ReadHeader() {
        if (!file_) return false;
        if (setjmp(failed_)) return ReportFailure();
        jpeg_stdio_src(&jpeg_, file_.get());
        jpeg_read_header(&jpeg_, TRUE);
        return true;
    }

    Vec2 Size() const { return {jpeg_.image_width, jpeg_.image_height}; }

    bool ReadPixels(int eighths, Bitmap& bitmap) {
        if (setjmp(failed_)) return ReportFailure();
        jpeg_.scale_num = eighths;
        jpeg_.scale_denom = kScaleSteps;
        jpeg_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&jpeg_);
        // Row by row onto the end, since clearing the whole first would cost an eighth of the decoding.
        bitmap = {static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height), {}};
        bitmap.pixels.reserve(static_cast<size_t>(bitmap.width) * bitmap.height);
        row_.resize(bitmap.width);
        while (jpeg_.output_scanline < jpeg_.output_height) {
            auto* row = reinterpret_cast<JSAMPLE*>(row_.data());
            jpeg_read_scanlines(&jpeg_, &row, 1);
            bitmap.pixels.insert(bitmap.pixels.end(), row_.begin(), row_.end());
        }
        return true;
    }

private:
    bool ReportFailure() {
        char reason[JMSG_LENGTH_MAX];
        errors_.format_message(reinterpret_cast<j_common_ptr>(&jpeg_), reason);
        LogError("Cannot read {0}: {1}", path_, std::string(reason));
        return false;
    }

    std::string path_;
    Owned<FILE, fclose> file_;
    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf failed_;
    std::vector<uint32_t> row_;
};

/// A file of the picture, and its pixels a unit.
struct Source {
    std::string file;
    float pixelsPerUnit = 1;
};

class BackgroundFile : public Picture {
public:
    BackgroundFile(Source whole, std::optional<Source> copy, Vec2 size)
        : whole_(std::move(whole)), copy_(std::move(copy)), size_(size) {}

    Vec2 Size() const override { return size_; }

    Bitmap Rasterize(float pixelsPerUnit) const override {
        const Source& source = copy_ && IsDenseEnough(copy_->pixelsPerUnit, pixelsPerUnit) ? *copy_ : whole_;
        const float scale = pixelsPerUnit / source.pixelsPerUnit;
        const int eighths = std::clamp<int>(std::ceil(scale * kScaleSteps), 1, kScaleSteps);
        JpegReader reader(source.file);
        Bitmap bitmap;
        if (!reader.ReadHeader() || !reader.ReadPixels(eighths, bitmap)) return ClearBitmap({});
        const Vec2 wanted = size_ * pixelsPerUnit;
        if (bitmap.width <= wanted.x * kMostOversampling) return bitmap;
        return Shrink(std::move(bitmap), std::lround(wanted.x), std::lround(wanted.y));
    }

private:
    Source whole_;
    std::optional<Source> copy_;  ///< Less dense than the whole.
    Vec2 size_;
};

}  // namespace

PictureRef OpenBackground(const std::string& stem) {
    Source whole{stem + ".jpg"};
    JpegReader reader(whole.file);
    if (!reader.ReadHeader()) return nullptr;
    const Vec2 size = reader.Size();
    std::optional<Source> copy;
    if (Source small{stem + kCopyEnding}; std::filesystem::exists(small.file)) {
        JpegReader copyReader(small.file);
        small.pixelsPerUnit = copyReader.ReadHeader() ? copyReader.Size().x / size.x : 0;
        if (small.pixelsPerUnit > 0 && small.pixelsPerUnit < 1) copy = std::move(small);
    }
    return std::make_shared<BackgroundFile>(std::move(whole), std::move(copy), size);
}

}  // namespace lexmoor
