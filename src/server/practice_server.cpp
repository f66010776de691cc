#include "server/practice_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <memory>
#include <vector>

#include "server/form_text.h"
#include "server/world.h"

namespace taldris::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t largestHead = 16 * 1024;
constexpr std::size_t largestForm = 256 * 1024;
constexpr std::size_t readChunk = 64 * 1024;
// Past this many open connections a new one is closed at once, so that the descriptors never run out.
constexpr std::size_t mostConnections = 128;
constexpr int listenBacklog = 64;

enum HttpStatus {
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    LengthRequired = 411,
    PayloadTooLarge = 413,
    HeaderTooLarge = 431,
    InternalError = 500,
};

std::string_view reasonOf(int status) {
    switch (status) {
        case Ok:
            return "OK";
        case BadRequest:
            return "Bad Request";
        case NotFound:
            return "Not Found";
        case LengthRequired:
            return "Length Required";
        case PayloadTooLarge:
            return "Payload Too Large";
        case HeaderTooLarge:
            return "Request Header Fields Too Large";
        default:
            return "Internal Server Error";
    }
}

std::string replyOf(int status, std::string_view body = {}) {
    // With the charset named, a client does not look for another.
    const std::string_view type = body.empty() ? "" : "Content-Type: application/json; charset=utf-8\r\n";
    return fmt::format("HTTP/1.1 {} {}\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                       reasonOf(status), type, body.size(), body);
}

bool startsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::ranges::equal(text.substr(0, start.size()), start, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// What a request's head says of its body.
struct Head {
    std::string_view method;
    std::string_view path;
    std::optional<std::size_t> bodySize = 0;  // none when it cannot be told
    bool isChunked = false;
    bool isMultipart = false;
    bool expectsContinue = false;
};

std::optional<Head> parseHead(std::string_view head) {
    const std::size_t lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    const std::size_t methodEnd = requestLine.find(' ');
    const std::size_t pathEnd = requestLine.rfind(' ');
    if (methodEnd == std::string_view::npos || pathEnd <= methodEnd) return std::nullopt;
    Head parsed{.method = requestLine.substr(0, methodEnd),
                .path = requestLine.substr(methodEnd + 1, pathEnd - methodEnd - 1)};
    parsed.path = parsed.path.substr(0, parsed.path.find('?'));

    for (std::size_t start = lineEnd; start < head.size();) {
        start += 2;
        const std::size_t end = std::min(head.find("\r\n", start), head.size());
        const std::string_view field = head.substr(start, end - start);
        std::string_view value = field.substr(std::min(field.find(':') + 1, field.size()));
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        if (startsWithNoCase(field, "content-length:")) {
            std::size_t size = 0;
            const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            parsed.bodySize =
                error == std::errc() && rest == value.data() + value.size() ? std::optional(size) : std::nullopt;
        }
        parsed.isChunked |= startsWithNoCase(field, "transfer-encoding:");
        parsed.isMultipart |= startsWithNoCase(field, "content-type:") && startsWithNoCase(value, "multipart/");
        parsed.expectsContinue |= startsWithNoCase(field, "expect:") && startsWithNoCase(value, "100-continue");
        start = end;
    }
    return parsed;
}

std::string answer(World& world, const Head& head, const std::string& body) try {
    if (head.method != "POST" || head.isMultipart) return replyOf(head.method != "POST" ? NotFound : BadRequest);
    const auto reply = world.handle(actionOf(head.path), parseForm(body));
    return reply ? replyOf(Ok, *reply) : replyOf(NotFound);
} catch (const std::exception& error) {
    fmt::print(stderr, "The practice world failed on {}: {}\n", actionOf(head.path), error.what());
    return replyOf(InternalError);
}

// One request and its reply.
class Connection {
public:
    Connection(int socket, Clock::time_point deadline) : socket_(socket), deadline_(deadline) {}
    Connection(const Connection&) = delete;
    ~Connection() { ::close(socket_); }

    pollfd watched() const {
        return {.fd = socket_, .events = static_cast<short>(reply_.empty() ? POLLIN : POLLOUT), .revents = 0};
    }
    Clock::time_point deadline() const { return deadline_; }
    bool isOver(Clock::time_point now) const { return isDone_ || now >= deadline_; }

    void progress(short events, World& world) {
        if (reply_.empty() && (events & (POLLIN | POLLHUP | POLLERR))) receive(world);
        if (!reply_.empty()) send();
    }

private:
    void receive(World& world) {
        char chunk[readChunk];
        ssize_t count = 0;
        while ((count = ::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) {
            received_.append(chunk, static_cast<std::size_t>(count));
            if (received_.size() > largestHead + largestForm) break;
        }
        reply_ = replyTo(world);
        // A client that has stopped sending gets no reply to half a request.
        if (reply_.empty() && (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))) isDone_ = true;
    }

    // Empty while the request is not whole.
    std::string replyTo(World& world) {
        const std::size_t headEnd = received_.find("\r\n\r\n");
        if (headEnd == std::string::npos) return received_.size() > largestHead ? replyOf(HeaderTooLarge) : "";
        const auto head = parseHead(std::string_view(received_).substr(0, headEnd));
        if (!head || !head->bodySize) return replyOf(BadRequest);
        if (head->isChunked) return replyOf(LengthRequired);
        if (*head->bodySize > largestForm) return replyOf(PayloadTooLarge);
        const std::size_t bodyStart = headEnd + 4;
        if (received_.size() - bodyStart < *head->bodySize) {
            if (head->expectsContinue && !hasContinued_) {
                constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
                hasContinued_ = ::send(socket_, goOn.data(), goOn.size(), MSG_NOSIGNAL) > 0;
            }
            return "";
        }
        return answer(world, *head, received_.substr(bodyStart, *head->bodySize));
    }

    void send() {
        const auto count = ::send(socket_, reply_.data() + sent_, reply_.size() - sent_, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) sent_ += static_cast<std::size_t>(count);
        if (sent_ == reply_.size() || (count < 0 && errno != EAGAIN && errno != EINTR)) {
            ::shutdown(socket_, SHUT_WR);
            isDone_ = true;
        }
    }

    int socket_;
    Clock::time_point deadline_;
    std::string received_;
    std::string reply_;
    std::size_t sent_ = 0;
    bool isDone_ = false;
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

PracticeServer::PracticeServer(int port, std::chrono::milliseconds deadline)
    : deadline_(deadline), listening_(boundSocket(port)), stop_(::eventfd(0, EFD_CLOEXEC)) {
    address_ = fmt::format("http://{}:{}/", loopback, portOf(listening_));
}

PracticeServer::PracticeServer(World& world, int port, std::chrono::milliseconds deadline)
    : PracticeServer(port, deadline) {
    serve(world);
}

PracticeServer::~PracticeServer() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stop_, &one, sizeof one);
        thread_.join();
    }
    ::close(stop_);
    // The connections still waiting to be accepted are refused with it.
    ::close(listening_);
}

void PracticeServer::serve(World& world) {
    world_ = &world;
    thread_ = std::thread([this] { answerUntilStopped(); });
}

void PracticeServer::answerUntilStopped() {
    Connections connections;
    std::vector<pollfd> watched;
    for (;;) {
        watched = {{.fd = stop_, .events = POLLIN, .revents = 0}, {.fd = listening_, .events = POLLIN, .revents = 0}};
        for (const auto& connection : connections) watched.push_back(connection->watched());
        if (::poll(watched.data(), watched.size(), waitFor(connections)) < 0 && errno != EINTR) return;
        if (watched[0].revents) return;

        for (std::size_t index = 0; index < connections.size(); ++index) {
            connections[index]->progress(watched[index + 2].revents, *world_);
        }
        const auto now = Clock::now();
        std::erase_if(connections, [now](const auto& connection) { return connection->isOver(now); });

        int socket = -1;
        while ((socket = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
            if (connections.size() >= mostConnections) {
                ::close(socket);
            } else {
                connections.push_back(std::make_unique<Connection>(socket, now + deadline_));
            }
        }
    }
}

}  // namespace taldris::server
