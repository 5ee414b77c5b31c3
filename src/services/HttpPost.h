#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"
#include "platform/Http.h"

namespace lexmoor {

/// Web requests as routines. The callback runs once, with true only for an answer that came in time and without an
/// error. The response is gone after it. An empty address fails at once and sends nothing.
class HttpPost {
public:
    using Callback = std::function<void(bool succeeded, const HttpResponse& response)>;

    /// The time-out is in seconds of frame time.
    static Routine DoServerRequest(std::string url, Callback callback, float timeOut);
    /// For a download that the player waits for: 4 seconds at most.
    static Routine DoHttpRequest(std::string url, Callback callback);
};

}  // namespace lexmoor
