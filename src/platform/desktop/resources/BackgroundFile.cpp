#include <csetjmp>
#include <cstdio>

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
        bitmap = ClearBitmap({jpeg_.output_width, jpeg_.output_height});
        while (jpeg_.output_scanline < jpeg_.output_height) {
            auto* row = reinterpret_cast<JSAMPLE*>(&bitmap.pixels[jpeg_.output_scanline * bitmap.width]);
            jpeg_read_scanlines(&jpeg_, &row, 1);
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
};

class BackgroundFile : public Picture {
public:
    BackgroundFile(std::string file, Vec2 size) : file_(std::move(file)), size_(size) {}

    Vec2 Size() const override { return size_; }

    Bitmap Rasterize(float pixelsPerUnit) const override {
        const int eighths = std::clamp<int>(std::ceil(pixelsPerUnit * kScaleSteps), 1, kScaleSteps);
        JpegReader reader(file_);
        Bitmap bitmap;
        if (!reader.ReadHeader() || !reader.ReadPixels(eighths, bitmap)) return ClearBitmap({});
        const Vec2 wanted = size_ * pixelsPerUnit;
        if (bitmap.width <= wanted.x * kMostOversampling) return bitmap;
        return Shrink(std::move(bitmap), std::lround(wanted.x), std::lround(wanted.y));
    }

private:
    std::string file_;
    Vec2 size_;
};

}  // namespace

PictureRef OpenBackground(const std::string& stem) {
    const std::string file = stem + ".jpg";
    JpegReader reader(file);
    return reader.ReadHeader() ? std::make_shared<BackgroundFile>(file, reader.Size()) : nullptr;
}

}  // namespace lexmoor
