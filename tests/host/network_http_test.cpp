/*
 * Drives NetworkHttp against real servers on the loopback interface and checks how a post ends:
 * with a body, or with a connection error and its cause. The servers answer on threads of their
 * own, while a transfer is marked done only when the test's thread processes Qt events. Tests that
 * must wait therefore run the event loop, and those that imitate a busy game hold it back on
 * purpose. The rules on permitted addresses are checked as plain functions and through posts.
 */
#include "host/services/network_http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace taldris {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;
using testing::Optional;

// Answers every post on a free loopback port for as long as it lives.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server::Handler handler,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)), port_(server_->bind_to_any_port("127.0.0.1")) {
        server_->Post(".*", std::move(handler));
        // The constructor waits for the loop to run, so that neither a post nor the stop() of a
        // short-lived server comes before it.
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() { server_->stop(); }

    std::string url(const std::string& origin = "http://127.0.0.1") const {
        return origin + ":" + std::to_string(port_) + "/";
    }

private:
    // The order of the members matters: the port comes from binding this server, and at the end
    // the thread, declared last, is joined first, while the server it runs still exists.
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::jthread thread_;
};

// Its certificate is in date and for the right host: all that it lacks is an authority.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-signed. Signing comes
    // last because the signature covers the fields set before it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// Sends a reply of `size` bytes, a `pieceSize` at a time and `pause` apart, until the client hangs up.
httplib::Server::Handler slowReply(std::size_t size, std::size_t pieceSize, std::chrono::milliseconds pause,
                                   bool announcesLength) {
    // The providers run after the handler has returned, so everything they need is captured by
    // value.
    return [=](const Request&, Response& response) {
        const auto provide = [=](std::size_t offset, httplib::DataSink& sink) {
            std::this_thread::sleep_for(pause);
            const std::string piece(std::min(pieceSize, size - offset), 'x');
            const bool written = sink.write(piece.data(), piece.size());
            // A chunked reply has no announced end and stays open until done() is called; with a
            // length, the byte count ends it.
            if (written && offset + piece.size() == size && !announcesLength) sink.done();
            return written;
        };
        if (announcesLength) {
            response.set_content_provider(
                size, "text/plain", [=](std::size_t offset, std::size_t, auto& sink) { return provide(offset, sink); });
        } else {
            response.set_chunked_content_provider("text/plain",
                                                  [=, sent = std::size_t{0}](std::size_t, auto& sink) mutable {
                                                      const bool written = provide(sent, sink);
                                                      sent += pieceSize;
                                                      return written;
                                                  });
        }
    };
}

struct Posts : testing::Test {
    // Small limits keep the tests short: one second without a byte, one and a half for the whole
    // reply, and 64 KiB of body.
    NetworkHttp http{{.silenceMilliseconds = 1000, .replyMilliseconds = 1500, .replyBytes = 64 * 1024}};
    // Atomic because the servers' threads count while the test's thread reads.
    std::atomic<int> served = 0;
    httplib::Server::Handler echo = [this](const Request& request, Response& response) {
        ++served;
        response.set_content(request.body, "text/plain");
    };

    Transfer post(const std::string& url, const Form& form = {{"worldID", "100"}}) {
        const auto transfer = http.post(url, form);
        while (!transfer->done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return *transfer;
    }
};

TEST_F(Posts, AFormIsEscapedAsUtf8AndKeepsItsOrder) {
    const LoopbackServer server(echo);
    const Transfer reply = post(server.url(), {{"key", "a+b/c=="}, {"text", "1 & 2%\n"}, {"é", "ж"}, {"empty", ""}});
    EXPECT_EQ(reply.connectionError, std::nullopt);
    // A space becomes %20 rather than a plus sign, letters outside ASCII are escaped byte by byte
    // (é is C3 A9), and an empty value keeps its name and equals sign.
    EXPECT_EQ(reply.body, "key=a%2Bb%2Fc%3D%3D&text=1%20%26%202%25%0A&%C3%A9=%D0%B6&empty=");
}

TEST_F(Posts, AnErrorStatusIsAReply) {
    const LoopbackServer server([](const Request& request, Response& response) {
        response.status = std::stoi(request.get_param_value("status"));
        response.set_content("sorry", "text/plain");
    });
    for (const char* status : {"400", "401", "404", "500", "503"}) {
        const Transfer reply = post(server.url(), {{"status", status}});
        EXPECT_EQ(reply.connectionError, std::nullopt) << status;
        EXPECT_EQ(reply.body, "sorry") << status;
    }
}

TEST_F(Posts, AReplyThatBreaksOffIsAConnectionFailure) {
    const LoopbackServer server([](const Request&, Response& response) {
        // A hundred bytes are announced and four sent before the connection closes. The partial
        // body must not pass for a reply.
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    });
    EXPECT_TRUE(post(server.url()).connectionError);
}

TEST_F(Posts, AReplyThatIsTooSlowOrTooLongFailsInPlainWords) {
    using std::chrono_literals::operator""ms;
    constexpr std::size_t overLimit = 1024 * 1024;
    // The trickling reply sends a byte every 100 ms, so it is never silent for a second, but its
    // 100 bytes would take 10 s and the total limit of 1.5 s ends it. Without an announced length,
    // the 17th piece of 4096 bytes is the first to pass 64 KiB.
    const struct {
        const char* what;
        httplib::Server::Handler handler;
        const char* error;
        FailureCause cause;
    } cases[] = {
        {"silent", slowReply(1, 1, 3000ms, true), "took too long", FailureCause::TooSlow},
        {"trickling", slowReply(100, 1, 100ms, true), "took too long", FailureCause::TooSlow},
        {"long, announced", slowReply(overLimit, overLimit, 0ms, true), "too long to take", FailureCause::TooLong},
        {"long, in pieces", slowReply(overLimit, 4096, 0ms, false), "too long to take", FailureCause::TooLong},
    };
    for (const auto& [what, handler, error, cause] : cases) {
        const LoopbackServer server(handler);
        QElapsedTimer clock;
        clock.start();
        const Transfer reply = post(server.url());
        EXPECT_THAT(reply.connectionError, Optional(HasSubstr(error))) << what;
        EXPECT_EQ(reply.cause, cause) << what;
        // Less than the 3000 ms pause of the silent server, so it is the client that gave up.
        EXPECT_LT(clock.elapsed(), 2500) << what;
    }
    EXPECT_EQ(http.pendingCount(), 0);
}

// The most memory that this process has held so far, in kB.
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
}

// The game's thread is often busy for a while: a reply that floods in meanwhile is still stopped at its limit.
TEST_F(Posts, AFloodIsStoppedWhileTheGameIsBusy) {
    using std::chrono_literals::operator""ms;
    constexpr long mostGrowthKilobytes = 64 * 1024;
    // Neither a length nor chunks: the reply ends when the server hangs up.
    const LoopbackServer server([](const Request&, Response& response) {
        response.set_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            static const std::string piece(256 * 1024, 'x');
            return sink.write(piece.data(), piece.size());
        });
    });
    const long before = peakKilobytes();
    const auto transfer = http.post(server.url(), {});
    // One pass of the event loop gets the post under way; then the thread sleeps as a busy game
    // would. The 700 ms stay below both time limits, so TooLong is the expected cause and not
    // TooSlow.
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(700ms);
    while (!transfer->done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(transfer->cause, FailureCause::TooLong);
    EXPECT_LT(peakKilobytes() - before, mostGrowthKilobytes);
}

TEST_F(Posts, APostIsPendingUntilItIsDoneEvenWhenNobodyListens) {
    // The temporary server is gone at the end of this statement, which leaves a port that nobody
    // listens on.
    const std::string closedPort = LoopbackServer(echo).url();
    std::vector<int> counts;
    http.onPendingChanged = [&] { counts.push_back(http.pendingCount()); };
    EXPECT_TRUE(post(closedPort).connectionError);
    EXPECT_EQ(counts, (std::vector{1, 0}));
}

// A transfer still on its way, and one whose report waits for the game's thread, go with the service: neither is
// touched afterwards, which the address sanitizer would report.
TEST_F(Posts, TransfersInFlightEndWithTheService) {
    using std::chrono_literals::operator""ms;
    const LoopbackServer silent(slowReply(1, 1, 1000ms, true));
    const LoopbackServer quick(echo);
    std::shared_ptr<const Transfer> inFlight;
    std::shared_ptr<const Transfer> reported;
    {
        NetworkHttp service;
        inFlight = service.post(silent.url(), {});
        reported = service.post(quick.url(), {});
        while (served == 0) std::this_thread::yield();
        // `served` rises only through the quick server. The pause then lets its reply arrive, but
        // no events are processed, so the report is still queued when the service is destroyed.
        std::this_thread::sleep_for(200ms);
    }
    // Would deliver a report left in the queue. Both transfers must stay as they were; the shared
    // pointers keep them readable.
    QCoreApplication::processEvents();
    EXPECT_FALSE(inFlight->done);
    EXPECT_FALSE(reported->done);
}

TEST_F(Posts, AnUntrustedCertificateIsAConnectionFailure) {
    const LoopbackServer server(echo, selfSignedServer());
    const Transfer reply = post(server.url("https://localhost"));
    EXPECT_THAT(reply.connectionError, Optional(HasSubstr("self-signed")));
    EXPECT_EQ(reply.cause, FailureCause::Other);
    // The handshake fails before the form is sent, so the handler is not reached.
    EXPECT_EQ(served, 0);
}

TEST_F(Posts, PlainHttpGoesOnlyToThisMachine) {
    for (const char* url : {"https://example.org/", "http://localhost:80/", "http://127.0.0.2/", "http://[::1]:8/"}) {
        EXPECT_TRUE(NetworkHttp::isPermitted(url)) << url;
    }
    // The second host merely begins like a loopback address, and in the third `localhost` is a
    // user name in front of the real host. An address in the private network is not this machine
    // either.
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/", "http://localhost@example.org/",
                            "http://192.168.0.1/", "ftp://localhost/", "file:///etc/passwd", "localhost", ""}) {
        EXPECT_FALSE(NetworkHttp::isPermitted(url)) << url;
        EXPECT_THAT(post(url).connectionError, Optional(HasSubstr("neither HTTPS"))) << url;
        EXPECT_EQ(post(url).cause, FailureCause::NotPermitted) << url;
    }
}

TEST_F(Posts, ARedirectIsHeldToTheSameRule) {
    const LoopbackServer target(echo);
    const LoopbackServer server(
        [](const Request& request, Response& response) { response.set_redirect(request.get_param_value("to"), 307); });
    // Status 307 repeats the post with its form, so the target echoes the same field.
    EXPECT_THAT(post(server.url(), {{"to", target.url()}}).body, testing::StartsWith("to=http"));
    const Transfer redirected = post(server.url(), {{"to", "http://example.org/"}});
    EXPECT_THAT(redirected.connectionError, Optional(HasSubstr("neither HTTPS")));
    EXPECT_EQ(redirected.cause, FailureCause::NotPermitted);
    EXPECT_EQ(http.pendingCount(), 0);
}

// A remote server could otherwise have the device's credentials sent in the clear to whatever listens here.
TEST_F(Posts, OnlyAServerOnThisMachineMayRedirectToPlainHttp) {
    // The second and third targets would be permitted on their own; they are refused because the
    // redirect comes from a remote server. Coming from this machine does not help with a remote
    // plain HTTP target, as the last case shows.
    const struct {
        const char* from;
        const char* to;
        bool permitted;
    } cases[] = {
        {"https://example.org/tq/a.php", "https://example.net/tq/a.php", true},
        {"https://example.org/tq/a.php", "http://127.0.0.1:8080/tq/a.php", false},
        {"https://example.org/tq/a.php", "http://localhost/", false},
        {"https://example.org/tq/a.php", "http://example.net/", false},
        {"http://127.0.0.1:8080/tq/a.php", "http://localhost:8081/", true},
        {"https://localhost/tq/a.php", "http://[::1]:8/", true},
        {"http://localhost/tq/a.php", "http://example.net/", false},
    };
    for (const auto& [from, to, permitted] : cases) {
        EXPECT_EQ(NetworkHttp::isPermittedRedirect(from, to), permitted) << from << " to " << to;
    }
}

}  // namespace
}  // namespace taldris
