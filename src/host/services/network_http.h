#pragma once

#include <functional>
#include <memory>

#include "engine/services.h"

class QNetworkAccessManager;

namespace taldris {

// Form posts over HTTPS with verified certificates. Transfers finish in Qt's event loop.
class NetworkHttp : public Http {
public:
    NetworkHttp();
    ~NetworkHttp() override;

    // HTTPS goes anywhere, plain HTTP only to this machine. A post or a redirect to anything else fails to connect.
    static bool isPermitted(const std::string& url);

    std::shared_ptr<const Transfer> post(const std::string& url, const Form& form) override;

    int pendingCount() const { return pendingCount_; }
    // Called when a post has left, and when its transfer is done.
    std::function<void()> onPendingChanged;

private:
    QNetworkAccessManager& manager();
    void addPending(int change);

    std::unique_ptr<QNetworkAccessManager> manager_;
    int pendingCount_ = 0;
};

}  // namespace taldris
