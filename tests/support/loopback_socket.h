#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

namespace taldris::test {

// A connection to a server on this machine that sends what it is given, when it is given it.
class LoopbackSocket {
public:
    explicit LoopbackSocket(int port, std::chrono::seconds patience = std::chrono::seconds(20))
        : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(socket_);
            throw std::runtime_error("cannot connect to the server");
        }
        // So that a server that neither answers nor closes fails the test instead of holding it up.
        const timeval wait{.tv_sec = patience.count(), .tv_usec = 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    LoopbackSocket(const LoopbackSocket&) = delete;
    ~LoopbackSocket() { ::close(socket_); }

    // False once the server has closed it, or reset it before all was sent.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }
    bool isClosedByServer() {
        char byte = 0;
        return ::recv(socket_, &byte, 1, MSG_DONTWAIT) == 0;
    }
    // Until the server closes it or the patience runs out: empty when it was refused or reset.
    std::string replyToEnd() {
        std::string reply;
        char chunk[4096];
        ssize_t count = 0;
        while ((count = ::recv(socket_, chunk, sizeof chunk, 0)) > 0) {
            reply.append(chunk, static_cast<std::size_t>(count));
        }
        return reply;
    }

private:
    int socket_;
};

}  // namespace taldris::test
