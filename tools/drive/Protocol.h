#pragma once

#include <string>
#include <string_view>

namespace lexmoor {

class Driver;

/// Carries out one request, a JSON object, and answers in one line. A bad request changes nothing and is answered
/// {"error": "..."}.
std::string Answer(Driver& driver, std::string_view request);

}  // namespace lexmoor
