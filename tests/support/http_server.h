#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Varkel {

/// A web server on the loopback interface, for as long as it lives.
class HttpServer {
public:
    /// Given a request's target ("/path?query") on the server's thread, answers with the raw bytes to send.
    using Handler = std::function<std::string(const std::string& target)>;

    explicit HttpServer(Handler handler);
    /// Sends `response` whatever is asked.
    explicit HttpServer(const std::string& response);
    ~HttpServer();

    /// A well-formed response.
    static std::string Response(const std::string& body, int status = 200);

    /// "http://127.0.0.1:port/"
    std::string Address() const;
    /// The targets asked for so far.
    std::vector<std::string> Requests() const;

private:
    void Serve(int connection);

    Handler _handler;
    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace Varkel
