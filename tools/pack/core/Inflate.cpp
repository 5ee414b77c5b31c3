/*
 * Inflates a whole buffer through zlib in 64 KiB chunks and throws unless the stream reaches its
 * end.
 */
#include "pack/core/Inflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace lexmoor::pack {

std::string Inflate(std::string_view packed) {
    constexpr int kDetectHeader = 32;
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string text;
    std::array<char, 1 << 16> buffer;
    int status = inflateInit2(&stream, MAX_WBITS + kDetectHeader);
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        // Truncated or empty input ends in Z_BUF_ERROR, which stops the loop and leads to the
        // throw.
        status = inflate(&stream, Z_NO_FLUSH);
        // Appended before the status is tested, so the last chunk counts: 100000 bytes arrive as
        // 65536, then 34464.
        text.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("a compressed source file is damaged");
    return text;
}

}  // namespace lexmoor::pack
