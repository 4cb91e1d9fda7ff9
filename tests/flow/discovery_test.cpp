/*
 * Exercises the discovery client and server over real UDP sockets on the loopback address. Plain
 * sockets play the other side where exact bytes matter, and one test lets the real pair find each
 * other. The client publishes its lists from threads of its own, so they are queued and fetched
 * one at a time. Nothing here relies on sleeping: each wait ends when a packet or list arrives, or
 * fails after a generous limit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>

#include "flow/discovery/client.h"
#include "flow/discovery/server.h"
#include "platform/base/errors.h"

namespace AutoDiscovery {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Varkel::UdpSocket;
using Bytes = std::vector<uint8_t>;

// Port 0 lets the system choose a free port, so sockets and parallel runs do not collide. The real
// address is asked for afterwards.
constexpr IPEndPoint kLocal{IPEndPoint::kLoopback, 0};
constexpr auto kPatience = 20s;

// The timeout of an hour keeps found servers from being forgotten during a test. Tests about
// forgetting shorten it.
Client::Options Probing(IPEndPoint server) {
    return {.listenOn = kLocal, .probeAddress = server, .probePeriod = 5ms, .serverTimeout = 1h};
}

/// Collects the lists a client publishes, each as "data:port" texts.
class Lists {
public:
    using List = std::vector<std::string>;

    void Watch(Client& client) {
        // The callback keeps a pointer to this object, so it must outlive the client. The tests
        // declare it first for that reason.
        client.AddServersUpdated([this](const Client::ServerList& servers) {
            const std::lock_guard lock(_mutex);
            List& list = _lists.emplace_back();
            for (const ServerData& server : servers)
                list.push_back(fmt::format("{}:{}", server.Data, server.Address.port));
            _arrived.notify_all();
        });
    }

    List Next() {
        std::unique_lock lock(_mutex);
        // Gives up with a text that no expected list contains, so a missing list fails the test
        // instead of hanging it.
        if (!_arrived.wait_for(lock, kPatience, [this] { return !_lists.empty(); })) return {"no list came"};
        List list = std::move(_lists.front());
        _lists.pop_front();
        return list;
    }

private:
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::deque<List> _lists;
};

// Builds an answer as it travels: the type "ab" behind its two-byte length, the port with its high
// byte first, then the data behind its own length.
Bytes Answer(uint16_t port, std::string_view data) {
    Bytes bytes{0, 2, 'a', 'b', uint8_t(port >> 8), uint8_t(port)};
    std::ranges::copy(Server::Encode(data), std::back_inserter(bytes));
    return bytes;
}

TEST(Discovery, TextsThatOverrunTheirPacketAreRefused) {
    // The length says 2, so the third letter is left unread and is no error.
    EXPECT_EQ(Server::Decode(Bytes{0, 2, 'a', 'b', 'c'}), "ab");
    Bytes negativeLength(40000, 'x');
    // The length becomes 0x8078. Read without a sign that is 32888, which the 40000 bytes could
    // supply, so only its being negative can have it refused.
    negativeLength[0] = 0x80;
    for (const Bytes& bytes : {Bytes{}, Bytes{0}, Bytes{0, 3, 'a', 'b'}, Bytes{0xFF, 0xFF, 'a'}, negativeLength}) {
        EXPECT_THROW(Server::Decode(bytes), Varkel::FormatError);
    }
    // One more than 32767, the largest length that a signed 16-bit number holds.
    EXPECT_THROW(Server::Encode(std::string(32768, 'x')), Varkel::ArgumentError);
}

TEST(Discovery, ServerAnswersOnlyProbesOfItsType) {
    Server server("ab", 7777, kLocal);
    server.Start();
    UdpSocket stranger(kLocal);
    UdpSocket peer(kLocal);
    for (const Bytes& garbage : {Bytes{}, Bytes{0}, Bytes{0, 1, 'a'}, Bytes{0, 2, 'a'}, Bytes(2000, 0xFF)}) {
        stranger.Send(garbage, server.LocalEndPoint());
    }
    // The two extra bytes do not spoil the probe. In the answer 0x1E 0x61 is 30 * 256 + 97 = 7777,
    // followed by an empty text.
    peer.Send(Bytes{0, 2, 'a', 'b', 9, 9}, server.LocalEndPoint());
    EXPECT_THAT(peer.Receive()->bytes, ElementsAre(0, 2, 'a', 'b', 0x1E, 0x61, 0, 0));

    // An answer to the garbage would be waiting ahead of this marker.
    peer.Send(Bytes{42}, stranger.LocalEndPoint());
    EXPECT_THAT(stranger.Receive()->bytes, ElementsAre(42));
}

TEST(Discovery, StoppedServerAnswersTheWaitingReceiveAndCanStartAgain) {
    Server server("ab", 1, kLocal);
    UdpSocket peer(kLocal);
    server.Start();
    server.Stop();
    // One receive was already waiting when the server stopped, and it still answers this probe.
    peer.Send(Server::Encode("ab"), server.LocalEndPoint());
    EXPECT_EQ(peer.Receive()->bytes, Answer(1, ""));

    // Nobody is receiving now, so this probe waits in the socket. It is answered after the
    // restart, with the data set in between.
    peer.Send(Server::Encode("ab"), server.LocalEndPoint());
    server.SetServerData("again");
    server.Start();
    EXPECT_EQ(peer.Receive()->bytes, Answer(1, "again"));
}

TEST(Discovery, ClientSortsAndReplacesAnswersAndDropsGarbage) {
    Lists lists;
    UdpSocket peer(kLocal);
    Client client("ab", Probing(peer.LocalEndPoint()));
    lists.Watch(client);

    // The client is never started, as it listens from its construction on. The first five packets
    // are cut short, of invalid length or of another type, and must not publish a list.
    for (const Bytes& bytes : {Bytes{}, Bytes{0, 2, 'a', 'b', 1}, Bytes{0, 2, 'a', 'b', 0, 1, 0, 9, 'x'},
                               Bytes{0, 2, 'a', 'b', 0, 1, 0xFF, 0xFE}, Bytes{0, 2, 'x', 'y', 0, 1, 0, 0},
                               Answer(7000, "m"), Answer(8000, "m"), Answer(7000, "c")}) {
        peer.Send(bytes, client.LocalEndPoint());
    }
    EXPECT_THAT(lists.Next(), ElementsAre("m:7000"));
    EXPECT_THAT(lists.Next(), ElementsAre("m:8000", "m:7000"));
    // The second answer from port 7000 replaces the first, and its "c" now sorts ahead of "m".
    EXPECT_THAT(lists.Next(), ElementsAre("c:7000", "m:8000"));
}

TEST(Discovery, ClientFindsAServerAndForgetsItOnceSilent) {
    Lists lists;
    std::optional<Server> server(std::in_place, "ab", 7777, kLocal);
    server->SetServerData("den");
    server->Start();
    Client::Options options = Probing(server->LocalEndPoint());
    options.serverTimeout = 50ms;
    Client client("ab", options);
    lists.Watch(client);
    client.Start();
    ASSERT_THAT(lists.Next(), ElementsAre("den:7777"));

    server.reset();
    Lists::List list;
    // Renewed answers may have queued the same list several times, so these are skipped until a
    // different one comes.
    do list = lists.Next();
    while (list == Lists::List{"den:7777"});
    EXPECT_THAT(list, testing::IsEmpty());
}

TEST(Discovery, AListenerMayDestroyItsClientOnEitherThread) {
    // The first round destroys the client when a server is found, the second when it has been
    // forgotten and the list is empty.
    for (const bool onForgetting : {false, true}) {
        UdpSocket peer(kLocal);
        Client::Options options = Probing(peer.LocalEndPoint());
        options.serverTimeout = 1ms;
        auto client = std::make_unique<Client>("ab", options);
        // Copied before the start, because the listener may have destroyed the client by the time
        // the address is needed.
        const IPEndPoint address = client->LocalEndPoint();
        // Shared with the listener, so that the promise stays alive while set_value is still
        // finishing on the other thread, even if this scope has ended.
        auto destroyed = std::make_shared<std::promise<void>>();
        client->AddServersUpdated([&client, onForgetting, destroyed](const Client::ServerList& servers) {
            if (servers.empty() != onForgetting) return;
            client.reset();
            destroyed->set_value();
        });
        client->Start();
        peer.Send(Answer(1, ""), address);
        ASSERT_EQ(destroyed->get_future().wait_for(kPatience), std::future_status::ready);
    }
}

}  // namespace
}  // namespace AutoDiscovery
