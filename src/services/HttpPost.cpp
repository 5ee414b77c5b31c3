/*
 * Runs a web request as a routine that looks once a frame whether it is done or out of time, then
 * calls back.
 */
#include "services/HttpPost.h"

#include "engine/Engine.h"
#include "platform/Log.h"

namespace lexmoor {

Routine HttpPost::DoServerRequest(std::string url, Callback callback, float timeOut) {
    // Kept in the routine's own frame, so the reference handed to the callback is valid while that
    // runs.
    const HttpResponse noAnswer;
    if (url.empty()) {
        callback(false, noAnswer);
        co_return;
    }

    // The routine owns the request, and the response belongs to it.
    const std::unique_ptr<HttpRequest> request = platform().http->Get(url);
    for (float timer = 0; !request->IsDone() && timer <= timeOut;) {
        timer += engine().Time().delta;
        AWAIT(Wait::NextFrame());
    }
    const HttpResponse& response = request->IsDone() ? request->Response() : noAnswer;
    callback(request->IsDone() && response.error.empty(), response);
}

Routine HttpPost::DoHttpRequest(std::string url, Callback callback) {
    constexpr float kTimeOutSeconds = 4;
    const auto logAndCall = [callback = std::move(callback)](bool succeeded, const HttpResponse& response) {
        LogInfo("request end");
        callback(succeeded, response);
    };
    return DoServerRequest(std::move(url), logAndCall, kTimeOutSeconds);
}

}  // namespace lexmoor
