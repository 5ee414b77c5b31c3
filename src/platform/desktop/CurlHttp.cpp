/*
 * Fetches URLs with libcurl's multi interface, without a thread of its own here. Get sets up a
 * transfer and adds it to the shared multi handle; the transfer advances when Poll runs, which
 * also hands each finished one its result through Finish. A request is done once its easy handle
 * is gone, whether or not it succeeded.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "platform/Text.h"
#include "platform/desktop/Owned.h"

namespace lexmoor {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kTimeoutSeconds = 60;
constexpr long kFirstErrorStatus = 400;
constexpr const char* kProtocols = "http,https";
constexpr const char* kSecureProtocols = "https";

}  // namespace

// Compares only the scheme: "HTTPS:" matches letter by letter once lowered and yields https alone,
// while "http:" differs at its fifth character and yields both.
const char* CurlHttp::RedirectProtocolsFor(std::string_view url) {
    constexpr std::string_view kSecureScheme = "https:";
    // A scheme is read in any case.
    const bool secure = url.size() >= kSecureScheme.size() &&
                        std::equal(kSecureScheme.begin(), kSecureScheme.end(), url.begin(), [](char lower, char given) {
                            return lower == std::tolower(static_cast<unsigned char>(given));
                        });
    return secure ? kSecureProtocols : kProtocols;
}

// The multi handle and the number of requests still attached to it. Each request raises the count
// when it is added and lowers it in Close.
struct CurlHttp::Transfers {
    Owned<CURLM, curl_multi_cleanup> multi;
    int open = 0;

    Transfers() {
        // A static, so that libcurl's global set-up runs once in the process, before the first
        // handle is made.
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }
};

class CurlHttp::Request : public HttpRequest {
public:
    Request(std::shared_ptr<Transfers> transfers, const std::string& url)
        : transfers_(std::move(transfers)), easy_(curl_easy_init()) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocolsFor(url));
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_TIMEOUT, kTimeoutSeconds);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Or abandoning a request would hold up the frame until its name lookup ends.
        // Lets Poll find the request from its handle. Since libcurl holds this pointer and that of
        // response_, a request must not move in memory.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, &response_);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, &response_);
        curl_multi_add_handle(transfers_->multi.get(), easy_.get());
        ++transfers_->open;
    }

    ~Request() override { Close(); }

    bool IsDone() const override { return !easy_; }
    const HttpResponse& Response() const override { return response_; }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // OnBody causes this result by refusing a block, so it gets a clearer message than
        // libcurl's own.
        if (result == CURLE_WRITE_ERROR) {
            response_.error = "The answer is too large";
        } else if (result != CURLE_OK) {
            response_.error = curl_easy_strerror(result);
        } else if (status >= kFirstErrorStatus) {
            response_.error = response_.statusLine;
        }
        Close();
    }

private:
    static size_t OnHeader(char* bytes, size_t, size_t count, HttpResponse* response) {
        const std::string_view line(bytes, count);
        // After a redirect the headers of the next answer come through here too, so the last
        // status line is the one that stays.
        if (line.starts_with("HTTP/")) response->statusLine = Trim(line);
        return count;
    }

    static size_t OnBody(char* bytes, size_t, size_t count, HttpResponse* response) {
        // Checked before appending, so the body never grows past the limit; one of exactly the
        // limit passes.
        if (response->body.size() + count > kMostBodyBytes) return CURL_WRITEFUNC_ERROR;
        response->body.append(bytes, count);
        return count;
    }

    // curl_easy_setopt is variadic and converts nothing, so numbers must arrive as long, hence the
    // 1L above.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    // Runs from Finish and again from the destructor; the null check keeps the count from dropping
    // twice. The handle must leave the multi handle before it is freed.
    void Close() {
        if (!easy_) return;
        curl_multi_remove_handle(transfers_->multi.get(), easy_.get());
        easy_.reset();
        --transfers_->open;
    }

    std::shared_ptr<Transfers> transfers_;
    Owned<CURL, curl_easy_cleanup> easy_;
    HttpResponse response_;
};

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url) {
    if (!transfers_) transfers_ = std::make_shared<Transfers>();
    return std::make_unique<Request>(transfers_, url);
}

void CurlHttp::Poll() {
    if (!HasOpenRequest()) return;
    int unused = 0;
    curl_multi_perform(transfers_->multi.get(), &unused);
    while (const CURLMsg* message = curl_multi_info_read(transfers_->multi.get(), &unused)) {
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The result is passed by value because Finish frees the handle that the message belongs
        // to.
        if (message->msg == CURLMSG_DONE) request->Finish(message->data.result);
    }
}

bool CurlHttp::HasOpenRequest() const { return transfers_ && transfers_->open > 0; }

void CurlHttp::AwaitRequests(std::chrono::microseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (HasOpenRequest() && std::chrono::steady_clock::now() < deadline) {
        // Sleeps for at most a millisecond, or less if a transfer has news, so the deadline is
        // overrun only slightly.
        curl_multi_poll(transfers_->multi.get(), nullptr, 0, 1, nullptr);
        Poll();
    }
}

}  // namespace lexmoor
