#include "host/services/network_http.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace taldris {
namespace {

constexpr int firstErrorStatus = 400;
// A failure of our own: the log's English, and what the game words for the player.
struct Failure {
    const char* text;
    FailureCause cause;
};
constexpr Failure notPermitted{"The address is neither HTTPS nor on this machine", FailureCause::NotPermitted};
// Qt words both of these as if the player had cancelled.
constexpr Failure tooSlow{"The server took too long to answer", FailureCause::TooSlow};
constexpr Failure tooLong{"The server's reply was too long to take", FailureCause::TooLong};

void fail(Transfer& transfer, const Failure& failure) {
    transfer.connectionError = failure.text;
    transfer.cause = failure.cause;
}

bool isLoopback(const QString& host) {
    return host == "localhost" || QHostAddress(host).isLoopback();
}

bool isPermittedUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopback(url.host()));
}

bool isPermittedRedirectUrl(const QUrl& from, const QUrl& to) {
    return isPermittedUrl(to) && (to.scheme() == "https" || isLoopback(from.host()));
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

QNetworkRequest formRequest(const QUrl& url, int silenceMilliseconds) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(silenceMilliseconds);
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

bool timedOut(const QNetworkReply& reply) {
    return reply.error() == QNetworkReply::OperationCanceledError || reply.error() == QNetworkReply::TimeoutError;
}

// What a reply came to; `stopped` when it was stopped here.
Transfer outcome(QNetworkReply& reply, const std::optional<Failure>& stopped) {
    Transfer transfer{.done = true};
    if (stopped) {
        fail(transfer, *stopped);
    } else if (wasAnswered(reply)) {
        transfer.body = reply.readAll().toStdString();
    } else if (timedOut(reply)) {
        // Nothing else cancels a transfer than its silence running out.
        fail(transfer, tooSlow);
    } else {
        transfer.connectionError = reply.errorString().toStdString();
    }
    return transfer;
}

}  // namespace

// The half of NetworkHttp on the transfer thread. It touches no Transfer: it hands each outcome to `report`.
class NetworkHttp::Transfers : public QObject {
public:
    using Report = std::function<void(Transfer)>;

    explicit Transfers(HttpLimits limits) : limits_(limits) {}

    void post(const QUrl& address, const QByteArray& form, Report report) {
        QNetworkReply* reply = manager().post(formRequest(address, limits_.silenceMilliseconds), form);
        const auto stopped = std::make_shared<std::optional<Failure>>();
        watch(*reply, address, stopped);
        connect(reply, &QNetworkReply::finished, reply, [reply, stopped, report = std::move(report)] {
            report(outcome(*reply, *stopped));
            reply->deleteLater();
        });
    }

private:
    QNetworkAccessManager& manager() {
        if (!manager_) {
            manager_ = new QNetworkAccessManager(this);
            manager_->setProxyFactory(new SystemProxiesBeyondLoopback);
        }
        return *manager_;
    }

    // Stops a reply that goes where it may not, or takes too long or too much.
    void watch(QNetworkReply& reply, const QUrl& address, const std::shared_ptr<std::optional<Failure>>& stopped) {
        const auto stop = [&reply, stopped](const Failure& reason) {
            if (reply.isFinished()) return;
            if (!*stopped) *stopped = reason;
            reply.abort();
        };
        connect(&reply, &QNetworkReply::redirected, &reply, [&reply, address, stop](const QUrl& target) {
            if (isPermittedRedirectUrl(address, target)) return reply.redirectAllowed();
            stop(notPermitted);
        });
        const auto checkLength = [&reply, stop, most = limits_.replyBytes] {
            const qint64 announced = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (announced > most || reply.bytesAvailable() > most) stop(tooLong);
        };
        connect(&reply, &QNetworkReply::metaDataChanged, &reply, checkLength);
        connect(&reply, &QNetworkReply::readyRead, &reply, checkLength);

        auto* deadline = new QTimer(&reply);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, &reply, [stop] { stop(tooSlow); });
        deadline->start(limits_.replyMilliseconds);
    }

    HttpLimits limits_;
    QNetworkAccessManager* manager_ = nullptr;
};

NetworkHttp::NetworkHttp(HttpLimits limits) : limits_(limits), reports_(std::make_unique<QObject>()) {}

NetworkHttp::~NetworkHttp() {
    onPendingChanged = {};
    if (!thread_) return;
    // Its replies go with it, on its own thread; what they report meanwhile goes with reports_.
    QMetaObject::invokeMethod(
        transfers_, [transfers = transfers_] { delete transfers; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

bool NetworkHttp::isPermitted(const std::string& url) {
    return isPermittedUrl(QUrl(QString::fromStdString(url)));
}

bool NetworkHttp::isPermittedRedirect(const std::string& from, const std::string& to) {
    return isPermittedRedirectUrl(QUrl(QString::fromStdString(from)), QUrl(QString::fromStdString(to)));
}

std::shared_ptr<const Transfer> NetworkHttp::post(const std::string& url, const Form& form) {
    const QUrl address(QString::fromStdString(url));
    if (!isPermittedUrl(address)) {
        auto refused = std::make_shared<Transfer>(Transfer{.done = true});
        fail(*refused, notPermitted);
        return refused;
    }

    const auto transfer = std::make_shared<Transfer>();
    auto report = [this, transfer, reports = reports_.get()](Transfer outcome) {
        QMetaObject::invokeMethod(reports, [this, transfer, outcome = std::move(outcome)]() mutable {
            *transfer = std::move(outcome);
            addPending(-1);
        });
    };
    Transfers& on = transfers();
    QMetaObject::invokeMethod(&on, [&on, address, body = encode(form), report = std::move(report)]() mutable {
        on.post(address, body, std::move(report));
    });
    addPending(1);
    return transfer;
}

NetworkHttp::Transfers& NetworkHttp::transfers() {
    if (!thread_) {
        thread_ = std::make_unique<QThread>();
        thread_->setObjectName("transfers");
        transfers_ = new Transfers(limits_);
        transfers_->moveToThread(thread_.get());
        thread_->start();
    }
    return *transfers_;
}

void NetworkHttp::addPending(int change) {
    pendingCount_ += change;
    if (onPendingChanged) onPendingChanged();
}

}  // namespace taldris
