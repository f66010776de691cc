#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace taldris::server {

class World;

// Serves a world over HTTP on loopback, from threads of its own, for as long as it lives.
class PracticeServer {
public:
    static constexpr int anyFreePort = 0;

    // Throws when the port is taken.
    explicit PracticeServer(World& world, int port = anyFreePort);
    ~PracticeServer();

    // The base address, as the setting `domainWorldID100` holds one.
    const std::string& address() const { return address_; }

private:
    std::unique_ptr<httplib::Server> http_;
    std::string address_;
    std::thread listener_;
};

}  // namespace taldris::server
