#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <ranges>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/udp_socket.h"

namespace AutoDiscovery {

using Varkel::IPEndPoint;

/// Tells clients on the local network where a service is, answering their probes from a thread of its own.
class Server {
public:
    static constexpr uint16_t DiscoveryPort = 35891;

    /// Binds the socket but answers nothing before `Start`. Throws `IoError` when the port cannot be had.
    Server(std::string serverType, uint16_t advertisedPort, IPEndPoint listenOn = {IPEndPoint::kAny, DiscoveryPort});
    ~Server();

    void Start();
    /// The receive that is already waiting still takes one datagram; after that the server is quiet.
    void Stop();
    void Dispose() { Stop(); }
    bool Stopped() const;

    const std::string& ServerType() const { return _serverType; }
    uint16_t AdvertisedPort() const { return _advertisedPort; }
    IPEndPoint LocalEndPoint() const { return _udp.LocalEndPoint(); }

    /// Free text sent with every answer.
    std::string ServerData() const;
    /// Throws `ArgumentError` for a text too long to encode.
    void SetServerData(std::string data);

    static std::string HostName();

    /// A big-endian 16-bit byte count, then the text. Throws `ArgumentError` beyond 32 767 bytes.
    static std::vector<uint8_t> Encode(std::string_view text);
    /// Reads one encoded text from the start of `bytes`. Throws `FormatError` when it is not all there.
    static std::string Decode(std::span<const uint8_t> bytes);

    template <class Sequence, class Prefix>
    static bool HasPrefix(const Sequence& sequence, const Prefix& prefix) {
        return std::ranges::mismatch(prefix, sequence).in1 == std::ranges::end(prefix);
    }

private:
    void AnswerProbes();
    std::vector<uint8_t> Answer() const;

    const std::string _serverType;
    const std::vector<uint8_t> _probe;
    const uint16_t _advertisedPort;
    Varkel::UdpSocket _udp;

    mutable std::mutex _mutex;
    std::string _serverData;
    bool _stopped = false;
    bool _receiving = false;
    std::thread _thread;
};

}  // namespace AutoDiscovery
