#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Varkel {

/// An IPv4 address and a port.
struct IPEndPoint {
    /// Host byte order: 127.0.0.1 is 0x7F000001.
    uint32_t address = kAny;
    uint16_t port = 0;

    static constexpr uint32_t kAny = 0;
    static constexpr uint32_t kLoopback = 0x7F000001;
    static constexpr uint32_t kBroadcast = 0xFFFFFFFF;

    /// The address in dotted form, without the port.
    std::string AddressText() const;

    bool operator==(const IPEndPoint&) const = default;
};

struct Datagram {
    std::vector<uint8_t> bytes;
    IPEndPoint sender;
};

/// A bound UDP socket with address reuse and broadcast allowed. One thread may receive while others send.
class UdpSocket {
public:
    /// Port 0 lets the system choose. Throws `IoError` when the socket cannot be bound.
    explicit UdpSocket(IPEndPoint local);
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    IPEndPoint LocalEndPoint() const;

    /// False when the system refuses the datagram.
    bool Send(std::span<const uint8_t> bytes, IPEndPoint to);

    /// Blocks until a datagram arrives. Gives nothing once the socket is shut down.
    std::optional<Datagram> Receive();

    /// Ends the waiting `Receive` and every later one. Any thread may call it.
    void Shutdown();

    /// The name of this machine.
    static std::string HostName();

private:
    int _socket = -1;
    int _shutdownSignal = -1;
};

}  // namespace Varkel
