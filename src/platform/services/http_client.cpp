/*
 * Runs web requests through curl's multi interface, a step at a time, whenever Run is called for
 * the request phase. Get lists a Request and Begin hands it to curl; Advance marks the finished
 * ones, TakeEnded removes them from the list, and Run posts their callbacks as replies. A request
 * that fails before it reaches curl takes the same way out, so its callback does not run inside
 * Get.
 */
#include "platform/services/http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/services/replies.h"

namespace Varkel {
namespace {

constexpr size_t kLargestBody = 4 << 20;
constexpr long kMostRedirects = 5;

// The unnamed parameter is the item size, which curl always gives as 1, so `count` is the number
// of bytes.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) return 0;  // Taking less than was offered fails the transfer.
    body.append(bytes, count);
    return count;
}

}  // namespace

// While a transfer runs, curl holds raw pointers to this object and to its response body, so it
// must stay at one address. The list therefore holds it by pointer.
struct HttpClient::Request {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
    Callback onDone;
    HttpResponse response;
    bool ended = false;

    void Fail(std::string error) {
        response.error = std::move(error);
        ended = true;
    }

    // The status is stored before the result is checked, so a transfer that breaks off after the
    // headers has both a status and an error. A status of 204 gives 2 and succeeds; 404 gives 4
    // and fails, but the body received stays in the response.
    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        if (status / 100 != 2) return Fail(fmt::format("HTTP status {}", status));
        ended = true;
    }
};

struct HttpClient::Transfers {
    /// Made by the first request, since most runs send none and the library is slow to start.
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Request>> requests;

    // The order matters: handles leave the multi handle before they are freed, and the global
    // cleanup comes last. Requests still running are dropped without a call to their callbacks.
    ~Transfers() {
        if (!multi) return;
        for (const auto& request : requests) curl_multi_remove_handle(multi, request->handle.get());
        requests.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Begin(Request& request, const std::string& url, float timeoutSeconds) {
        if (!multi && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl_multi_init();
        if (multi) request.handle.reset(curl_easy_init());
        CURL* handle = request.handle.get();
        // The handle is also null when the library or the multi handle could not be set up, so
        // this one check covers all three failures.
        if (!handle) return request.Fail("Web requests are not available");

        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // A secure request may not be redirected to a plain one.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // The limit covers the whole transfer, redirects included; 20 seconds become 20000
        // milliseconds.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request.response.body);
        // Lets Advance get from a finished curl handle back to its request.
        curl_easy_setopt(handle, CURLOPT_PRIVATE, &request);
        if (const CURLMcode code = curl_multi_add_handle(multi, handle)) request.Fail(curl_multi_strerror(code));
    }

    // Needs `multi` to be set, which Run checks first.
    void Advance() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            Request* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // The message does not survive the removal of its handle, so the result is read before
            // that.
            request->End(message->data.result);
            curl_multi_remove_handle(multi, request->handle.get());
        }
    }

    // Moving a request out leaves a null in the list, which the erase then sweeps away. Both lists
    // keep the order in which the requests were made.
    std::vector<std::unique_ptr<Request>> TakeEnded() {
        std::vector<std::unique_ptr<Request>> ended;
        for (auto& request : requests) {
            if (request->ended) ended.push_back(std::move(request));
        }
        std::erase(requests, nullptr);
        return ended;
    }
};

HttpClient::HttpClient() : _transfers(std::make_unique<Transfers>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::Get(const std::string& url, Callback onDone) {
    Request& request = *_transfers->requests.emplace_back(std::make_unique<Request>());
    request.onDone = std::move(onDone);
    // The request is already in the list, so the next request phase delivers this failure like any
    // other.
    if (url.empty()) return request.Fail("No address is set");
    _transfers->Begin(request, url, timeoutSeconds);
}

std::string HttpClient::Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char letter : text) {
        // Bytes from 128 up are kept away from isalnum, whose answer for them depends on the
        // locale. A space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
        const bool plain = (letter < 128 && std::isalnum(letter)) || std::string_view("-._~").find(letter) != text.npos;
        escaped += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

void HttpClient::Run(Phase phase) {
    if (phase != Phase::Requests || _transfers->requests.empty()) return;
    if (_transfers->multi) _transfers->Advance();
    // The ended requests have left the list by now, so a callback that calls Get does not disturb
    // this loop.
    for (const auto& request : _transfers->TakeEnded()) {
        Replies::Post(
            [onDone = std::move(request->onDone), response = std::move(request->response)] { onDone(response); });
    }
}

}  // namespace Varkel
