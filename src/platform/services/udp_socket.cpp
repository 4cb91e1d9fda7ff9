/*
 * Pairs an IPv4 datagram socket with an eventfd that serves as a stop signal. `Receive` polls
 * both, so `Shutdown` can wake it from another thread without closing a descriptor in use. The
 * object owns both descriptors, so a waiting `Receive` has to return before the object is
 * destroyed. Addresses stay in host byte order and are converted only around the system calls.
 */
#include "platform/services/udp_socket.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "platform/base/errors.h"

namespace Varkel {
namespace {

constexpr size_t kLargestDatagram = 65535;

sockaddr_in ToNative(IPEndPoint endPoint) {
    sockaddr_in native{};
    native.sin_family = AF_INET;
    native.sin_addr.s_addr = htonl(endPoint.address);
    native.sin_port = htons(endPoint.port);
    return native;
}

IPEndPoint FromNative(const sockaddr_in& native) {
    return {ntohl(native.sin_addr.s_addr), ntohs(native.sin_port)};
}

bool SwitchOn(int socket, int option) {
    const int on = 1;
    return setsockopt(socket, SOL_SOCKET, option, &on, sizeof on) == 0;
}

}  // namespace

std::string IPEndPoint::AddressText() const {
    // For 0x7F000001 the four parts are 127, 0, 0 and 1.
    return fmt::format("{}.{}.{}.{}", address >> 24, (address >> 16) & 255, (address >> 8) & 255, address & 255);
}

UdpSocket::UdpSocket(IPEndPoint local)
    : _socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), _shutdownSignal(eventfd(0, EFD_CLOEXEC)) {
    const sockaddr_in native = ToNative(local);
    // With reuse on, the system may pick a port that another socket has, and the two would share its datagrams.
    const bool ready = _socket >= 0 && _shutdownSignal >= 0 && SwitchOn(_socket, SO_BROADCAST) &&
                       (local.port == 0 || SwitchOn(_socket, SO_REUSEADDR)) &&
                       bind(_socket, reinterpret_cast<const sockaddr*>(&native), sizeof native) == 0;
    if (ready) return;

    // The message is taken before the closes, which may overwrite errno. A constructor that throws
    // gets no destructor call, so both descriptors are closed here.
    const std::string reason = std::generic_category().message(errno);
    close(_socket);
    close(_shutdownSignal);
    throw IoError(fmt::format("Cannot open UDP port {}:{}: {}", local.AddressText(), local.port, reason));
}

UdpSocket::~UdpSocket() {
    close(_socket);
    close(_shutdownSignal);
}

IPEndPoint UdpSocket::LocalEndPoint() const {
    sockaddr_in native{};
    socklen_t size = sizeof native;
    getsockname(_socket, reinterpret_cast<sockaddr*>(&native), &size);
    return FromNative(native);
}

bool UdpSocket::Send(std::span<const uint8_t> bytes, IPEndPoint to) {
    const sockaddr_in native = ToNative(to);
    const auto* address = reinterpret_cast<const sockaddr*>(&native);
    // A full send buffer gives false at once instead of blocking the caller.
    return sendto(_socket, bytes.data(), bytes.size(), MSG_DONTWAIT, address, sizeof native) >= 0;
}

std::optional<Datagram> UdpSocket::Receive() {
    std::vector<uint8_t> buffer(kLargestDatagram);
    while (true) {
        std::array<pollfd, 2> sources{{{_shutdownSignal, POLLIN, 0}, {_socket, POLLIN, 0}}};
        // After an interrupted poll both `revents` are still zero; the non-blocking read below
        // then finds a datagram or fails, and the loop polls again.
        if (poll(sources.data(), sources.size(), -1) < 0 && errno != EINTR) return std::nullopt;
        // Checked before the socket, so a shutdown wins over datagrams that are still waiting.
        if (sources[0].revents) return std::nullopt;

        sockaddr_in sender{};
        socklen_t senderSize = sizeof sender;
        const ssize_t size = recvfrom(_socket, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(&sender), &senderSize);
        // An error here concerns one datagram, such as a bad checksum; the socket stays usable.
        if (size >= 0) return Datagram{{buffer.begin(), buffer.begin() + size}, FromNative(sender)};
    }
}

void UdpSocket::Shutdown() {
    // Nothing reads the counter back, so the signal stays raised and later receives end at once
    // too.
    eventfd_write(_shutdownSignal, 1);
}

std::string UdpSocket::HostName() {
    std::array<char, 256> name{};
    // The last byte is held back and stays zero, so even a name that was cut short is terminated.
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

}  // namespace Varkel
