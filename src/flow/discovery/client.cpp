/*
 * Two threads work on one shared `State`: the receiver turns answers into list entries, and the
 * probe loop sends probes and drops servers that have gone silent. Both change the list by copying
 * it, editing the copy and handing it to `Publish`, which calls the listeners and then stores it.
 * Where both locks are needed, `changeMutex` is taken before `mutex`; the reverse order could
 * deadlock.
 */
#include "flow/discovery/client.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <locale>
#include <map>
#include <mutex>
#include <optional>

#include "platform/base/errors.h"
#include "platform/base/log.h"

namespace AutoDiscovery {
namespace {

using Clock = std::chrono::steady_clock;

// Orders by text under the global locale's rules; the address decides between equal texts, so
// their order doesn't depend on which answered last.
bool ListedBefore(const ServerData& a, const ServerData& b) {
    const std::locale textOrder;
    if (textOrder(a.Data, b.Data)) return true;
    if (textOrder(b.Data, a.Data)) return false;
    return IPEndPointComparer::Compare(a.Address, b.Address) < 0;
}

}  // namespace

struct Client::State {
    State(std::string type, const Options& options)
        : serverType(std::move(type)), probe(Server::Encode(serverType)), options(options), udp(options.listenOn) {}

    void ReceiveAnswers() {
        // Runs until `Receive` gives nothing, which the client's destructor brings about by
        // shutting the socket down.
        while (const auto datagram = udp.Receive()) {
            if (const auto server = ReadAnswer(*datagram)) Add(*server);
        }
    }

    // An answer is the probe's own bytes, a port with its high byte first, and the encoded text.
    // The port bytes 31 and 144 give 31 * 256 + 144 = 8080. The host comes from the sender, the
    // port from the packet; a packet that doesn't fit is ignored.
    std::optional<ServerData> ReadAnswer(const Varkel::Datagram& datagram) const {
        if (!Server::HasPrefix(datagram.bytes, probe)) return std::nullopt;
        const auto rest = std::span(datagram.bytes).subspan(probe.size());
        if (rest.size() < sizeof(uint16_t)) return std::nullopt;
        try {
            const IPEndPoint address{datagram.sender.address, static_cast<uint16_t>(rest[0] << 8 | rest[1])};
            return ServerData{address, Server::Decode(rest.subspan(sizeof(uint16_t))), Clock::now()};
        } catch (const Varkel::FormatError&) {
            return std::nullopt;
        }
    }

    void Probe(int ownRun) {
        std::unique_lock lock(mutex);
        // Comparing run numbers, rather than a stop flag, ends an old loop even when `Start`
        // follows `Stop` at once: the old one began with 0, the new one with 1.
        while (run == ownRun) {
            udp.Send(probe, options.probeAddress);
            runChanged.wait_for(lock, options.probePeriod, [&] { return run != ownRun; });
            // `ForgetSilentServers` takes `mutex` itself and runs listeners, so the lock must be
            // released first.
            lock.unlock();
            ForgetSilentServers();
            lock.lock();
        }
    }

    void Add(const ServerData& server) {
        const std::lock_guard lock(changeMutex);
        ServerList list = Servers();
        // Replaces an equal entry with the one that carries the new arrival time. Each answer is
        // published, even if the servers are the same as before.
        std::erase(list, server);
        list.push_back(server);
        std::ranges::sort(list, ListedBefore);
        Publish(std::move(list));
    }

    void ForgetSilentServers() {
        const std::lock_guard lock(changeMutex);
        ServerList list = Servers();
        // With a timeout of 5 s, a server last heard at second 10 goes at the first check after
        // second 15. Listeners are called only if something was dropped.
        const auto cutOff = Clock::now() - options.serverTimeout;
        const auto silent = [&](const ServerData& server) { return server.LastAdvertised < cutOff; };
        if (std::erase_if(list, silent) > 0) Publish(std::move(list));
    }

    void Publish(ServerList list) {
        std::unique_lock lock(mutex);
        // Calling from a copy lets a listener add or remove listeners without upsetting the loop.
        // One removed meanwhile may still get this list.
        const auto snapshot = listeners;
        lock.unlock();

        // Tells `Finish` that it is being called from inside a listener, where joining could wait
        // forever.
        publisher = std::this_thread::get_id();
        for (const auto& [id, listener] : snapshot) {
            try {
                listener(list);
            } catch (const std::exception& error) {
                Varkel::Log::Error("A server list listener failed: {}", error.what());
            }
        }
        publisher = std::thread::id();

        lock.lock();
        // Stored after the calls, so `CurrentServers` inside a listener still gives the previous
        // list.
        servers = std::move(list);
    }

    ServerList Servers() const {
        const std::lock_guard lock(mutex);
        return servers;
    }

    const std::string serverType;
    // Encoded from `serverType`, so it must stay declared after it.
    const std::vector<uint8_t> probe;
    const Options options;
    Varkel::UdpSocket udp;

    /// Held from reading the list to replacing it, so that neither thread loses the other's change.
    std::mutex changeMutex;
    /// The thread that is calling listeners right now.
    std::atomic<std::thread::id> publisher;

    /// Guards what follows, and the client's probe thread handle. Never held while a listener runs.
    mutable std::mutex mutex;
    std::condition_variable runChanged;
    /// Raised by every stop; a probe loop lasts while this is what it began with.
    int run = 0;
    ServerList servers;
    std::map<int, Listener> listeners;
    int lastListenerId = 0;
};

Client::Client(std::string serverType) : Client(std::move(serverType), Options()) {}

Client::Client(std::string serverType, const Options& options)
    : _state(std::make_shared<State>(std::move(serverType), options)), _receiver(&State::ReceiveAnswers, _state) {}

Client::~Client() {
    {
        const std::lock_guard lock(_state->mutex);
        _state->listeners.clear();
    }
    // Ends the receive loop; without it the join in `Finish` would have nothing to wait for but
    // another datagram.
    _state->udp.Shutdown();
    Finish(std::move(_receiver));
    Stop();
}

void Client::Start() {
    const std::lock_guard lock(_state->mutex);
    if (!_prober.joinable()) _prober = std::thread(&State::Probe, _state, _state->run);
}

void Client::Stop() {
    std::unique_lock lock(_state->mutex);
    ++_state->run;
    // Taking the handle under the lock means that of two simultaneous stops only one gets the
    // thread. The join comes after unlocking, because the loop needs `mutex` to see that its run
    // is over.
    std::thread prober = std::move(_prober);
    lock.unlock();
    _state->runChanged.notify_all();
    Finish(std::move(prober));
}

void Client::Finish(std::thread thread) const {
    if (!thread.joinable()) return;
    // Inside a listener, the thread is this one or may be waiting for its turn to publish.
    if (_state->publisher == std::this_thread::get_id()) {
        thread.detach();
    } else {
        thread.join();
    }
}

int Client::AddServersUpdated(Listener listener) {
    const std::lock_guard lock(_state->mutex);
    // Identifiers start at 1, and removing an unknown one does nothing.
    _state->listeners.emplace(++_state->lastListenerId, std::move(listener));
    return _state->lastListenerId;
}

void Client::RemoveServersUpdated(int id) {
    const std::lock_guard lock(_state->mutex);
    _state->listeners.erase(id);
}

const std::string& Client::ServerType() const {
    return _state->serverType;
}

Client::ServerList Client::CurrentServers() const {
    return _state->Servers();
}

IPEndPoint Client::LocalEndPoint() const {
    return _state->udp.LocalEndPoint();
}

}  // namespace AutoDiscovery
