#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "server/secrets.h"

namespace taldris::server {

class World;
class WorkerPool;

// Serves a world over HTTP on loopback, from a thread of its own, for as long as it lives. One thread waits on every
// connection at once, so a connection that sends its request slowly holds up no other, and none outstays its deadline.
// It may listen before it has a world: connections wait until then, and their deadlines start when it serves.
// A request that checks or stores a password waits while a worker makes its hash, and the others are answered
// meanwhile; the world's own work stays on the one thread, in order.
class PracticeServer {
public:
    static constexpr int anyFreePort = 0;
    // From the connection to the last byte of the reply. The client sends a whole request at once.
    static constexpr std::chrono::milliseconds requestDeadline{10'000};

    // Listens, and answers nothing until `serve`. Throws when the port is taken.
    explicit PracticeServer(int port = anyFreePort, std::chrono::milliseconds deadline = requestDeadline,
                            SaltedHash hash = saltedHash);
    // Listens and serves the world at once.
    explicit PracticeServer(World& world, int port = anyFreePort, std::chrono::milliseconds deadline = requestDeadline,
                            SaltedHash hash = saltedHash);
    PracticeServer(const PracticeServer&) = delete;
    ~PracticeServer();

    // Starts answering, first the connections that have waited. Once only; the world outlives the server.
    void serve(World& world);

    // The base address, as the setting `domainWorldID100` holds one.
    const std::string& address() const { return address_; }

private:
    void answerUntilStopped();

    World* world_ = nullptr;
    const std::chrono::milliseconds deadline_;
    const SaltedHash hash_;
    std::unique_ptr<WorkerPool> workers_;
    int listening_ = -1;
    int stop_ = -1;
    int wake_ = -1;  // a parked request's hashes are made
    std::string address_;
    std::thread thread_;
};

}  // namespace taldris::server
