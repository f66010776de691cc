#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

#include "engine/services.h"

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace taldris {

struct HttpLimits {
    // A server that is silent for this long counts as unreachable.
    int silenceMilliseconds = 30'000;
    // And so does one whose reply, however steady, is not whole by then.
    int replyMilliseconds = 60'000;
    // No reply of the game comes near this. A longer one is not the game's server.
    qint64 replyBytes = 4 * 1024 * 1024;
};

// Form posts over HTTPS with verified certificates. Transfers finish in Qt's event loop.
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
    QNetworkAccessManager& manager();
    void addPending(int change);

    void watch(QNetworkReply& reply, const QUrl& address, const std::shared_ptr<Transfer>& transfer) const;

    HttpLimits limits_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    int pendingCount_ = 0;
};

}  // namespace taldris
