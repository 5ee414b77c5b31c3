#pragma once

#include <memory>
#include <string>

namespace lexmoor {

struct HttpResponse {
    std::string error;  ///< Empty on success. A status of 400 or more, or an answer that is too large, is an error.
    std::string statusLine;  ///< "HTTP/1.1 200 OK"; empty when no header arrived.
    std::string body;
};

/// Destroying a request abandons it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual bool IsDone() const = 0;
    /// Complete once the request is done.
    virtual const HttpResponse& Response() const = 0;
};

class Http {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
    /// Moves the open requests on without blocking. The engine calls this once a frame.
    virtual void Poll() = 0;
};

}  // namespace lexmoor
