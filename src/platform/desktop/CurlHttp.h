#pragma once

#include <chrono>

#include "platform/Http.h"

namespace lexmoor {

/// http and https only, with certificates verified. Costs nothing before the first request.
class CurlHttp : public Http {
public:
    static constexpr size_t kMostBodyBytes = 4 << 20;

    std::unique_ptr<HttpRequest> Get(const std::string& url) override;
    void Poll() override;

    /// Where a request to `url` may be redirected: a secure one never leaves https.
    static const char* RedirectProtocolsFor(std::string_view url);

    bool HasOpenRequest() const;
    /// Polls until no request is open or the time is up.
    void AwaitRequests(std::chrono::microseconds limit);

private:
    struct Transfers;
    class Request;

    std::shared_ptr<Transfers> transfers_;  ///< Shared with the requests, which may outlive this.
};

}  // namespace lexmoor
