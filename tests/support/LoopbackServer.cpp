/*
 * Answers HTTP requests from one thread, one connection at a time, with bytes prepared per path.
 * Tests set answers and read the request list from other threads, so mutex_ guards both. The
 * thread starts last in the constructor and is joined before the listening socket closes.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/Format.h"

namespace lexmoor {
namespace {

/// The second word of the request's first line; empty when the client hangs up first.
std::string ReadTarget(int connection) {
    std::string request;
    while (request.find("\r\n\r\n") == request.npos) {
        char block[1024];
        const ssize_t count = recv(connection, block, sizeof block, 0);
        if (count <= 0) return {};
        request.append(block, count);
    }
    return Split(request, ' ').at(1);
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", true);
    // With the port left at zero the system picks a free one, which getsockname then writes back
    // into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size)) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    port_ = ntohs(address.sin_port);
    // This must be there before the thread starts, as AnswerTo falls back on it.
    Serve("*", "", "404 Not Found");
    thread_ = std::thread(&LoopbackServer::AcceptUntilClosed, this);
}

LoopbackServer::~LoopbackServer() {
    // Shutting down makes the blocked accept4 fail, which ends the loop; closing waits until the
    // thread no longer uses the number.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Url(std::string_view path) const { return Format("http://127.0.0.1:{0}{1}", port_, path); }

void LoopbackServer::Serve(const std::string& path, const std::string& body, const std::string& status) {
    // The body is appended after formatting, so braces in it are not taken for placeholders.
    ServeRaw(path,
             Format("HTTP/1.1 {0}\r\nContent-Length: {1}\r\nConnection: close\r\n\r\n", status, body.size()) + body);
}

void LoopbackServer::ServeRaw(const std::string& path, std::string bytes) {
    const std::lock_guard lock(mutex_);
    answers_[path] = std::move(bytes);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::AcceptUntilClosed() {
    constexpr timeval kPatience{.tv_sec = 5};
    std::vector<int> stalled;
    for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        for (const int limit : {SO_RCVTIMEO, SO_SNDTIMEO})
            setsockopt(connection, SOL_SOCKET, limit, &kPatience, sizeof kPatience);
        const std::string answer = AnswerTo(ReadTarget(connection));
        if (answer.empty()) {
            // Kept open, so that a client of a stalled path waits instead of seeing a hang-up.
            stalled.push_back(connection);
        } else {
            // Without MSG_NOSIGNAL, a client that has gone could end the test process by SIGPIPE.
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }
    for (const int connection : stalled) close(connection);
}

std::string LoopbackServer::AnswerTo(const std::string& target) {
    if (target.empty()) return {};
    const std::lock_guard lock(mutex_);
    requests_.push_back(target);
    // "/a?b=1" looks up "/a"; without a query, npos takes the whole target.
    const std::string path = target.substr(0, target.find('?'));
    return answers_.at(answers_.contains(path) ? path : "*");
}

}  // namespace lexmoor
