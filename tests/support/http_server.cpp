/*
 * Answers HTTP requests on a thread of its own, one connection at a time. The constructor listens
 * before it starts the thread, so a client can connect as soon as it returns.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/errors.h"

namespace Varkel {

HttpServer::HttpServer(Handler handler) : _handler(std::move(handler)), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at 0, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, size) != 0 || listen(_listener, 8) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw IoError("Cannot listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] {
        for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0; close(connection))
            Serve(connection);
    });
}

HttpServer::HttpServer(const std::string& response) : HttpServer([response](const std::string&) { return response; }) {}

HttpServer::~HttpServer() {
    // Wakes the thread from accept, which then fails and ends its loop. The descriptor is closed
    // after the join, so the thread never uses a closed one.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string HttpServer::Response(const std::string& body, int status) {
    return fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

std::string HttpServer::Address() const {
    return fmt::format("http://127.0.0.1:{}/", _port);
}

std::vector<std::string> HttpServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void HttpServer::Serve(int connection) {
    std::string request;
    while (!request.ends_with("\r\n\r\n")) {
        char letter;
        if (recv(connection, &letter, 1, 0) != 1) return;
        request += letter;
    }
    // "GET /a?b=1 HTTP/1.1" gives start = 4 and the target "/a?b=1".
    const size_t start = request.find(' ') + 1;
    const std::string target = request.substr(start, request.find(' ', start) - start);
    {
        // Released before the handler runs, so a handler may call Requests.
        const std::lock_guard lock(_mutex);
        _requests.push_back(target);
    }
    const std::string response = _handler(target);
    // With this flag, a client that has hung up causes an error instead of SIGPIPE.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

}  // namespace Varkel
