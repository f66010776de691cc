#include "server/practice_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/world.h"

namespace taldris::server {
namespace {

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t largestForm = 256 * 1024;
constexpr std::size_t workerThreads = 4;

enum HttpStatus { BadRequest = 400, NotFound = 404, InternalError = 500 };

// The library's own form reader stops at 8 KB, which the records of a war update can pass.
std::optional<Form> readForm(const httplib::Request& request, const httplib::ContentReader& reader) {
    std::string body;
    const auto append = [&](const char* data, std::size_t size) {
        return body.append(data, size).size() <= largestForm;
    };
    if (request.is_multipart_form_data() || !reader(append)) return std::nullopt;
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    return Form(fields.begin(), fields.end());
}

void serve(World& world, const httplib::Request& request, httplib::Response& response,
           const httplib::ContentReader& reader) try {
    const auto form = readForm(request, reader);
    if (!form) {
        response.status = BadRequest;
    } else if (const auto body = world.handle(actionOf(request.path), *form)) {
        // With the charset named, httplib does not spend time and memory on compressing for loopback.
        response.set_content(*body, "application/json; charset=utf-8");
    } else {
        response.status = NotFound;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "The practice world failed on {}: {}\n", actionOf(request.path), error.what());
    response.status = InternalError;
}

}  // namespace

PracticeServer::PracticeServer(World& world, int port) : http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(workerThreads); };
    // A connection that is kept open would hold up the shutdown.
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(1);
    http_->set_tcp_nodelay(true);
    // By default the library shares a port that is taken, and two worlds would split the requests.
    http_->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http_->Post(".*", [&world](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) { serve(world, request, response, reader); });

    const int bound =
        port == anyFreePort ? http_->bind_to_any_port(loopback) : (http_->bind_to_port(loopback, port) ? port : -1);
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", loopback, port));
    address_ = fmt::format("http://{}:{}/", loopback, bound);

    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // A server that is not yet running would miss its stop.
    while (!http_->is_running()) std::this_thread::yield();
}

PracticeServer::~PracticeServer() {
    http_->stop();
    listener_.join();
}

}  // namespace taldris::server
