#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "flow/discovery/server.h"
#include "flow/discovery/server_data.h"

namespace AutoDiscovery {

/// Keeps a sorted list of the servers of one type on the local network. It hears answers from its construction on,
/// and probes and forgets between `Start` and `Stop`.
class Client {
public:
    using ServerList = std::vector<ServerData>;
    using Listener = std::function<void(const ServerList&)>;

    static constexpr std::chrono::seconds ServerTimeout{5};

    struct Options {
        IPEndPoint listenOn{IPEndPoint::kAny, 0};
        IPEndPoint probeAddress{IPEndPoint::kBroadcast, Server::DiscoveryPort};
        std::chrono::milliseconds probePeriod = std::chrono::seconds(2);
        std::chrono::milliseconds serverTimeout = ServerTimeout;
    };

    explicit Client(std::string serverType);
    Client(std::string serverType, const Options& options);
    ~Client();

    void Start();
    /// Waits for the probe loop to end, unless called from a listener, which the loop may be waiting for.
    void Stop();
    void Dispose() { Stop(); }

    /// `listener` gets every new list, on one of the client's threads and one list at a time. It may stop, start or
    /// destroy the client. The answer identifies it for `RemoveServersUpdated`.
    int AddServersUpdated(Listener listener);
    void RemoveServersUpdated(int id);

    const std::string& ServerType() const;
    ServerList CurrentServers() const;
    IPEndPoint LocalEndPoint() const;

private:
    /// What the threads work on; they share it, so it outlives a client destroyed by its own listener.
    struct State;

    void Finish(std::thread thread) const;

    std::shared_ptr<State> _state;
    std::thread _receiver;
    std::thread _prober;
};

}  // namespace AutoDiscovery
