/*
 * Answers discovery probes on one background thread: a datagram that begins with the encoded
 * server type gets that prefix back, followed by the advertised port and the server's data.
 * `_mutex` guards the data and the flags by which `Start` and `Stop` steer the thread. `Encode`
 * and `Decode` define the text format that the client uses too.
 */
#include "flow/discovery/server.h"

#include <limits>

#include "platform/base/errors.h"

namespace AutoDiscovery {
namespace {

constexpr size_t kLengthBytes = 2;

void AppendBigEndian(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
}

// `Decode` reads the length as a signed 16-bit number, so a text over 32767 bytes would come back
// as a negative length.
void RequireEncodable(std::string_view text) {
    if (text.size() > std::numeric_limits<int16_t>::max()) throw Varkel::ArgumentError("Text is too long for a packet");
}

}  // namespace

Server::Server(std::string serverType, uint16_t advertisedPort, IPEndPoint listenOn)
    : _serverType(std::move(serverType)),
      _probe(Encode(_serverType)),
      _advertisedPort(advertisedPort),
      _udp(listenOn) {}

Server::~Server() {
    _udp.Shutdown();
    // Joined without holding `_mutex`, which the thread may still need for its last answer.
    if (_thread.joinable()) _thread.join();
}

void Server::Start() {
    const std::lock_guard lock(_mutex);
    _stopped = false;
    // A loop that hasn't yet noticed an earlier stop simply carries on, now that the flag is
    // cleared.
    if (_receiving) return;
    if (_thread.joinable()) _thread.join();  // It has left its loop and takes the mutex no more.
    _receiving = true;
    _thread = std::thread(&Server::AnswerProbes, this);
}

void Server::Stop() {
    const std::lock_guard lock(_mutex);
    _stopped = true;
}

bool Server::Stopped() const {
    const std::lock_guard lock(_mutex);
    return _stopped;
}

std::string Server::ServerData() const {
    const std::lock_guard lock(_mutex);
    return _serverData;
}

void Server::SetServerData(std::string data) {
    // Refused here, in the caller's thread; in `Answer` the exception would escape the background
    // thread and end the program.
    RequireEncodable(data);
    const std::lock_guard lock(_mutex);
    _serverData = std::move(data);
}

std::string Server::HostName() {
    return Varkel::UdpSocket::HostName();
}

std::vector<uint8_t> Server::Encode(std::string_view text) {
    RequireEncodable(text);
    std::vector<uint8_t> bytes;
    // The length comes first, high byte first: "ab" becomes 0, 2, 97, 98.
    AppendBigEndian(bytes, static_cast<uint16_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

std::string Server::Decode(std::span<const uint8_t> bytes) {
    const int length = bytes.size() < kLengthBytes ? -1 : static_cast<int16_t>(bytes[0] << 8 | bytes[1]);
    // The negative case is tested first, because adding a negative length to an unsigned size
    // would wrap. Bytes after the text are ignored.
    if (length < 0 || bytes.size() < kLengthBytes + length) throw Varkel::FormatError("Too few bytes in packet");
    const auto text = bytes.subspan(kLengthBytes, length);
    return {text.begin(), text.end()};
}

void Server::AnswerProbes() {
    while (const auto datagram = _udp.Receive()) {
        const std::lock_guard lock(_mutex);
        if (HasPrefix(datagram->bytes, _probe)) _udp.Send(Answer(), datagram->sender);
        // Checked and recorded under one lock, so `Start` either keeps this loop going or sees
        // that it has ended and makes a new thread.
        if (_stopped) {
            _receiving = false;
            return;
        }
    }
}

// Needs `_mutex` held, as it reads `_serverData`. Type "ab", port 8080 and data "x" give 0, 2, 97,
// 98, then 31, 144, then 0, 1, 120.
std::vector<uint8_t> Server::Answer() const {
    std::vector<uint8_t> answer = _probe;
    AppendBigEndian(answer, _advertisedPort);
    const std::vector<uint8_t> data = Encode(_serverData);
    answer.insert(answer.end(), data.begin(), data.end());
    return answer;
}

}  // namespace AutoDiscovery
