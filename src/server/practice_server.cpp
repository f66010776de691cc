#include "server/practice_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

#include "server/form_text.h"
#include "server/http_message.h"
#include "server/secrets.h"
#include "server/worker_pool.h"
#include "server/world.h"

namespace taldris::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t largestHead = 16 * 1024;
constexpr std::size_t largestForm = 256 * 1024;
constexpr std::size_t readChunk = 64 * 1024;
// Past this many open connections one is closed to make room, so that the descriptors never run out.
constexpr std::size_t mostConnections = 128;
constexpr int listenBacklog = 64;

// Each hash holds 16 MiB while it is made, and a player makes one at a time: two workers keep a flood of password
// checks from the world's thread at a bounded cost in memory, and each guess still costs a whole hash.
constexpr std::size_t hashWorkers = 2;

// What every connection is served with.
struct Serving {
    World& world;
    const SaltedHash& hash;
    WorkerPool& workers;
    int wake;  // written once a parked request's hashes are made
};

// A request whose hashes are being made on a worker.
struct Parked {
    explicit Parked(const SaltedHash& hash) : secrets(hash, Secrets::Hashing::Deferred) {}
    Secrets secrets;
    std::atomic<bool> isMade = false;
};

std::string answer(World& world, const Head& head, const std::string& body, Secrets& secrets) try {
    if (head.method != "POST" || head.isMultipart) return replyOf(head.method != "POST" ? NotFound : BadRequest);
    const auto reply = world.handle(actionOf(head.path), parseForm(body), secrets);
    return reply ? replyOf(Ok, *reply) : replyOf(NotFound);
} catch (const HashesPending&) {
    throw;
} catch (const std::exception& error) {
    fmt::print(stderr, "The practice world failed on {}: {}\n", actionOf(head.path), error.what());
    return replyOf(InternalError);
}

// One request and its reply.
class Connection {
public:
    Connection(int socket, Clock::time_point now, Clock::time_point deadline)
        : socket_(socket), deadline_(deadline), lastHeard_(now) {}
    Connection(const Connection&) = delete;
    ~Connection() { ::close(socket_); }

    pollfd watched() const {
        const short events = stage_ == Stage::Replying ? POLLOUT : stage_ == Stage::Parked ? 0 : POLLIN;
        return {.fd = socket_, .events = events, .revents = 0};
    }
    Clock::time_point deadline() const { return deadline_; }
    bool isOver(Clock::time_point now) const { return stage_ == Stage::Done || now >= deadline_; }
    // What has sent its whole request is never dropped for room.
    std::optional<Clock::time_point> silentSince() const {
        return stage_ == Stage::Receiving || stage_ == Stage::Lingering ? std::optional(lastHeard_) : std::nullopt;
    }

    void progress(short events, const Serving& serving) {
        const bool isReadable = events & (POLLIN | POLLHUP | POLLERR);
        if (stage_ == Stage::Receiving && isReadable) receive(serving);
        if (stage_ == Stage::Parked && parked_->isMade.load(std::memory_order_acquire)) attempt(serving);
        if (stage_ == Stage::Replying) send();
        if (stage_ == Stage::Lingering && isReadable) dropInput();
    }

private:
    enum class Stage { Receiving, Parked, Replying, Lingering, Done };

    // Reads what has come; false when the client has closed or failed.
    bool read(const std::function<void(std::string_view)>& take) {
        char chunk[readChunk];
        ssize_t count = 0;
        while ((count = ::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) {
            lastHeard_ = Clock::now();
            take({chunk, static_cast<std::size_t>(count)});
            if (received_.size() > largestHead + largestForm) return true;
        }
        return count < 0 && (errno == EAGAIN || errno == EINTR);
    }

    void receive(const Serving& serving) {
        const bool isOpen = read([this](std::string_view bytes) { received_.append(bytes); });
        replyTo(serving);
        // A client that has stopped sending gets no reply to half a request.
        if (stage_ == Stage::Receiving && !isOpen) stage_ = Stage::Done;
    }

    void replyTo(const Serving& serving) {
        const std::size_t headEnd = received_.find("\r\n\r\n");
        if (headEnd == std::string::npos) {
            if (received_.size() > largestHead) refuseEarly(HeaderTooLarge);
            return;
        }
        if (headEnd > largestHead) return refuseEarly(HeaderTooLarge);
        const auto head = parseHead(std::string_view(received_).substr(0, headEnd));
        if (!head || !head->bodySize) return refuseEarly(BadRequest);
        if (head->isChunked) return refuseEarly(LengthRequired);
        if (*head->bodySize > largestForm) return refuseEarly(PayloadTooLarge);
        const std::size_t bodyStart = headEnd + 4;
        if (received_.size() - bodyStart < *head->bodySize) {
            if (head->expectsContinue && !hasContinued_) {
                constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
                hasContinued_ = ::send(socket_, goOn.data(), goOn.size(), MSG_NOSIGNAL) > 0;
            }
            return;
        }
        received_.resize(bodyStart + *head->bodySize);
        parked_ = std::make_shared<Parked>(serving.hash);
        attempt(serving);
    }

    // Runs the request, or parks it until a worker has made the hashes that it needs.
    void attempt(const Serving& serving) {
        const std::size_t headEnd = received_.find("\r\n\r\n");
        const Head head = *parseHead(std::string_view(received_).substr(0, headEnd));
        parked_->secrets.rewind();
        try {
            reply(answer(serving.world, head, received_.substr(headEnd + 4), parked_->secrets), Stage::Done);
        } catch (const HashesPending&) {
            stage_ = Stage::Parked;
            parked_->isMade = false;
            serving.workers.post([parked = parked_, wake = serving.wake] {
                parked->secrets.makePending();
                parked->isMade.store(true, std::memory_order_release);
                const std::uint64_t one = 1;
                [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
            });
        }
    }

    // Before the request has all come. Closing with input unread would reset the connection, and the client would see
    // that instead of the refusal; so what comes after it is read and dropped until the client closes.
    void refuseEarly(HttpStatus status) { reply(replyOf(status), Stage::Lingering); }

    void reply(std::string text, Stage after) {
        reply_ = std::move(text);
        afterReply_ = after;
        stage_ = Stage::Replying;
        send();
    }

    void send() {
        const auto count = ::send(socket_, reply_.data() + sent_, reply_.size() - sent_, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) sent_ += static_cast<std::size_t>(count);
        const bool hasFailed = count < 0 && errno != EAGAIN && errno != EINTR;
        if (sent_ == reply_.size() || hasFailed) {
            ::shutdown(socket_, SHUT_WR);
            stage_ = hasFailed ? Stage::Done : afterReply_;
            received_.clear();
        }
    }

    void dropInput() {
        if (!read([](std::string_view) {})) stage_ = Stage::Done;
    }

    int socket_;
    Clock::time_point deadline_;
    Clock::time_point lastHeard_;
    Stage stage_ = Stage::Receiving;
    Stage afterReply_ = Stage::Done;
    std::string received_;
    std::shared_ptr<Parked> parked_;
    std::string reply_;
    std::size_t sent_ = 0;
    bool hasContinued_ = false;
};

using Connections = std::vector<std::unique_ptr<Connection>>;

int waitFor(const Connections& connections) {
    if (connections.empty()) return -1;
    const auto byDeadline = [](const auto& one, const auto& other) { return one->deadline() < other->deadline(); };
    const auto nearest = (*std::ranges::min_element(connections, byDeadline))->deadline();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(nearest - Clock::now()).count();
    return static_cast<int>(std::max<std::int64_t>(left, 0));
}

// Every connection comes from this machine, so a holder of many cannot be told by its address. When they are all
// taken, the one that has been silent longest makes room; false when every one has sent its whole request.
bool makeRoom(Connections& connections) {
    const auto silentLongest = std::ranges::min_element(connections, [](const auto& one, const auto& other) {
        const auto oneSince = one->silentSince(), otherSince = other->silentSince();
        return oneSince && (!otherSince || *oneSince < *otherSince);
    });
    if (!(*silentLongest)->silentSince()) return false;
    connections.erase(silentLongest);
    return true;
}

int boundSocket(int port) {
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // A port in use stays taken; two worlds on one port would split the requests.
    const int on = 1;
    ::setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    ::inet_pton(AF_INET, loopback, &address.sin_addr);
    if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening, listenBacklog) != 0) {
        if (listening >= 0) ::close(listening);
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", loopback, port));
    }
    return listening;
}

int portOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

PracticeServer::PracticeServer(int port, std::chrono::milliseconds deadline, SaltedHash hash)
    : deadline_(deadline),
      hash_(std::move(hash)),
      workers_(std::make_unique<WorkerPool>(hashWorkers)),
      listening_(boundSocket(port)),
      stop_(::eventfd(0, EFD_CLOEXEC)),
      wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    address_ = fmt::format("http://{}:{}/", loopback, portOf(listening_));
}

PracticeServer::PracticeServer(World& world, int port, std::chrono::milliseconds deadline, SaltedHash hash)
    : PracticeServer(port, deadline, std::move(hash)) {
    serve(world);
}

PracticeServer::~PracticeServer() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stop_, &one, sizeof one);
        thread_.join();
    }
    // The workers end before the descriptor that they wake the server with.
    workers_.reset();
    ::close(wake_);
    ::close(stop_);
    // The connections still waiting to be accepted are refused with it.
    ::close(listening_);
}

void PracticeServer::serve(World& world) {
    world_ = &world;
    thread_ = std::thread([this] { answerUntilStopped(); });
}

void PracticeServer::answerUntilStopped() {
    const Serving serving{.world = *world_, .hash = hash_, .workers = *workers_, .wake = wake_};
    constexpr std::size_t fixedWatches = 3;  // the stop, the listening socket and the wake
    Connections connections;
    std::vector<pollfd> watched;
    for (;;) {
        watched = {{.fd = stop_, .events = POLLIN, .revents = 0},
                   {.fd = listening_, .events = POLLIN, .revents = 0},
                   {.fd = wake_, .events = POLLIN, .revents = 0}};
        for (const auto& connection : connections) watched.push_back(connection->watched());
        if (::poll(watched.data(), watched.size(), waitFor(connections)) < 0 && errno != EINTR) return;
        if (watched[0].revents) return;
        if (watched[2].revents) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
        }

        for (std::size_t index = 0; index < connections.size(); ++index) {
            connections[index]->progress(watched[index + fixedWatches].revents, serving);
        }
        const auto now = Clock::now();
        std::erase_if(connections, [now](const auto& connection) { return connection->isOver(now); });

        int socket = -1;
        while ((socket = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
            if (connections.size() >= mostConnections && !makeRoom(connections)) {
                ::close(socket);
            } else {
                connections.push_back(std::make_unique<Connection>(socket, now, now + deadline_));
            }
        }
    }
}

}  // namespace taldris::server
