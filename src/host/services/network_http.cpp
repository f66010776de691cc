#include "host/services/network_http.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrl>

namespace taldris {
namespace {

// A server that is silent for this long counts as unreachable.
constexpr int silenceLimitMilliseconds = 30'000;
constexpr int firstErrorStatus = 400;
constexpr auto notPermitted = "The address is neither HTTPS nor on this machine";

bool isLoopback(const QString& host) {
    return host == "localhost" || QHostAddress(host).isLoopback();
}

bool isPermittedUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopback(url.host()));
}

class SystemProxiesBeyondLoopback : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (isLoopback(query.peerHostName())) return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

// Not QUrlQuery: it leaves a '+' as it is, which the server would read as a blank.
QByteArray encode(const Form& form) {
    const auto escape = [](const std::string& text) { return QByteArray::fromStdString(text).toPercentEncoding(); };
    QByteArrayList fields;
    for (const auto& [name, value] : form) fields.append(escape(name) + '=' + escape(value));
    return fields.join('&');
}

QNetworkRequest formRequest(const QUrl& url) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(silenceLimitMilliseconds);
    // A connection that is kept open saves nothing here, and keeps a thread of the practice world polling.
    if (isLoopback(url.host())) request.setRawHeader("Connection", "close");
    return request;
}

// Qt reports an error status as an error too, with a code above those of the network itself.
bool wasAnswered(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError ||
           (status >= firstErrorStatus && reply.error() > QNetworkReply::UnknownNetworkError);
}

void finish(Transfer& transfer, QNetworkReply& reply) {
    if (wasAnswered(reply)) {
        transfer.body = reply.readAll().toStdString();
    } else if (!transfer.connectionError) {
        transfer.connectionError = reply.errorString().toStdString();
    }
    transfer.done = true;
}

}  // namespace

NetworkHttp::NetworkHttp() = default;

NetworkHttp::~NetworkHttp() {
    onPendingChanged = {};
}

bool NetworkHttp::isPermitted(const std::string& url) {
    return isPermittedUrl(QUrl(QString::fromStdString(url)));
}

std::shared_ptr<const Transfer> NetworkHttp::post(const std::string& url, const Form& form) {
    const QUrl address(QString::fromStdString(url));
    if (!isPermittedUrl(address)) return std::make_shared<Transfer>(true, notPermitted);

    const auto transfer = std::make_shared<Transfer>();
    QNetworkReply* reply = manager().post(formRequest(address), encode(form));
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, transfer](const QUrl& target) {
        if (isPermittedUrl(target)) return reply->redirectAllowed();
        transfer->connectionError = notPermitted;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, transfer] {
        finish(*transfer, *reply);
        reply->deleteLater();
        addPending(-1);
    });
    addPending(1);
    return transfer;
}

QNetworkAccessManager& NetworkHttp::manager() {
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        manager_->setProxyFactory(new SystemProxiesBeyondLoopback);
    }
    return *manager_;
}

void NetworkHttp::addPending(int change) {
    pendingCount_ += change;
    if (onPendingChanged) onPendingChanged();
}

}  // namespace taldris
