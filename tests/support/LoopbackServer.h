#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lexmoor {

/// An HTTP server on this machine, on a port of its own. A path that it was not told of answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port" followed by `path`.
    std::string Url(std::string_view path = {}) const;

    /// Paths match without their query. "*" stands for all that have no answer of their own.
    void Serve(const std::string& path, const std::string& body, const std::string& status = "200 OK");
    /// Sends these bytes as they are and hangs up.
    void ServeRaw(const std::string& path, std::string bytes);
    /// Accepts the request and never answers.
    void Stall(const std::string& path) { ServeRaw(path, ""); }

    /// What was asked for so far, each a path with its query.
    std::vector<std::string> Requests() const;

private:
    void AcceptUntilClosed();
    std::string AnswerTo(const std::string& target);

    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace lexmoor
