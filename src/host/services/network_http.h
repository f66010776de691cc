#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

#include "engine/services.h"

class QObject;
class QThread;

namespace taldris {

struct HttpLimits {
    // A server that is silent for this long counts as unreachable.
    int silenceMilliseconds = 30'000;
    // And so does one whose reply, however steady, is not whole by then.
    int replyMilliseconds = 60'000;
    // No reply of the game comes near this. A longer one is not the game's server.
    qint64 replyBytes = 4 * 1024 * 1024;
};

// Form posts over HTTPS with verified certificates. Transfers run on a thread of their own, started with the first
// post, so that a reply is read, measured and stopped as it comes even while the game's thread is busy: Qt would
// otherwise keep every byte that arrived meanwhile for that thread. They finish in the event loop of the thread that
// posted them.
class NetworkHttp : public Http {
public:
    explicit NetworkHttp(HttpLimits limits = {});
    ~NetworkHttp() override;

    // HTTPS goes anywhere, plain HTTP only to this machine. A post or a redirect to anything else fails to connect.
    static bool isPermitted(const std::string& url);
    // A redirect goes to plain HTTP only from a server that is itself on this machine.
    static bool isPermittedRedirect(const std::string& from, const std::string& to);

    std::shared_ptr<const Transfer> post(const std::string& url, const Form& form) override;

    int pendingCount() const { return pendingCount_; }
    // Called when a post has left, and when its transfer is done.
    std::function<void()> onPendingChanged;

private:
    class Transfers;

    Transfers& transfers();
    void addPending(int change);

    HttpLimits limits_;
    // Where the transfer thread reports a finished transfer. Reports still queued when it goes are dropped.
    std::unique_ptr<QObject> reports_;
    std::unique_ptr<QThread> thread_;
    Transfers* transfers_ = nullptr;  // lives on thread_
    int pendingCount_ = 0;
};

}  // namespace taldris
