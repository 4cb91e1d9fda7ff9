#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/services/udp_socket.h"

namespace AutoDiscovery {

/// A server that answered. Two records are the same server when their addresses match, whatever they say.
struct ServerData {
    /// The answering host with the port it advertised.
    Varkel::IPEndPoint Address;
    std::string Data;
    /// On the steady clock, so that setting the device's time neither drops nor keeps servers.
    std::chrono::steady_clock::time_point LastAdvertised;

    bool operator==(const ServerData& other) const { return Address == other.Address; }
    const std::string& ToString() const { return Data; }
};

/// Orders end points by the text of their address, then by descending port.
struct IPEndPointComparer {
    static int Compare(Varkel::IPEndPoint a, Varkel::IPEndPoint b) {
        const int byAddress = a.AddressText().compare(b.AddressText());
        return byAddress != 0 ? byAddress : b.port - a.port;
    }
};

}  // namespace AutoDiscovery

template <>
struct std::hash<AutoDiscovery::ServerData> {
    size_t operator()(const AutoDiscovery::ServerData& server) const {
        return std::hash<uint64_t>()(uint64_t{server.Address.address} << 16 | server.Address.port);
    }
};
