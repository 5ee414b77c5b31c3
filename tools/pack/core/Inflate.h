#pragma once

#include <string>
#include <string_view>

namespace lexmoor::pack {

/// Unpacks zlib or gzip data. Throws std::runtime_error when it is damaged.
std::string Inflate(std::string_view packed);

}  // namespace lexmoor::pack
