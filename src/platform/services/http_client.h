#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/engine.h"

namespace Varkel {

struct HttpResponse {
    /// Why the request failed; empty when the server answered with a success status.
    std::string error;
    /// The HTTP status, or 0 when no answer came.
    int status = 0;
    std::string body;

    bool Succeeded() const { return error.empty(); }
};

/// Web requests that never block a frame. Certificates are checked, and only http and https addresses are opened.
class HttpClient : public System {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Seconds after which a request that has not ended fails.
    float timeoutSeconds = 20;

    HttpClient();
    ~HttpClient() override;

    /// `onDone` runs on the main thread at the start of a later frame. An empty `url` fails without any traffic.
    void Get(const std::string& url, Callback onDone);

    /// Percent-encodes `text` so that it can stand as one path segment or query value.
    static std::string Escape(std::string_view text);

private:
    struct Request;
    struct Transfers;

    void Run(Phase phase) override;

    std::unique_ptr<Transfers> _transfers;
};

}  // namespace Varkel
