#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include "System/NetworkFetch.h"

namespace kestrivalon {

namespace {

// A fetch on a network manager of its own: a check runs seldom (once a day at most), so nothing
// of the network stays between two of them.
class QtNetworkFetch final : public NetworkFetch {
public:
    QtNetworkFetch(const Request& request, Handlers handlers)
        : m_handlers(std::move(handlers))
    {
        QNetworkRequest networkRequest(request.url);
        networkRequest.setTransferTimeout(request.transferTimeout);
        // Every redirect is judged by the caller before it is followed.
        networkRequest.setAttribute(
            QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        networkRequest.setMaximumRedirectsAllowed(request.maximumRedirects);
        networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        networkRequest.setHeader(QNetworkRequest::UserAgentHeader, request.userAgent);
        QNetworkReply* reply = m_manager->get(networkRequest);
        m_reply = reply;
        reply->setReadBufferSize(request.readBufferSize);
        QObject::connect(reply, &QNetworkReply::redirected, reply, [this, reply](const QUrl& target) {
            if (m_handlers.redirect(reply->url(), target)) {
                Q_EMIT reply->redirectAllowed();
            } else {
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply,
            [this, reply] { m_handlers.received(reply->read(m_handlers.readLimit())); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
            Ending ending{
                .error = reply->error() != QNetworkReply::NoError ? reply->errorString() : QString(),
                .url = reply->url(),
                .httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                .rest = reply->read(m_handlers.readLimit()),
            };
            reply->disconnect();
            m_handlers.finished(std::move(ending));
        });
    }

    // Never called from inside a handler: the owner lets a fetch go on a later turn of the loop.
    ~QtNetworkFetch() override
    {
        if (QNetworkReply* reply = m_reply.data()) {
            reply->disconnect();
            reply->abort();
        }
    }

    QtNetworkFetch(const QtNetworkFetch&) = delete;
    QtNetworkFetch& operator=(const QtNetworkFetch&) = delete;

    void abort() override
    {
        if (QNetworkReply* reply = m_reply.data()) {
            reply->abort();
        }
    }

private:
    Handlers m_handlers;
    // The reply is the manager's child and goes with it.
    std::unique_ptr<QNetworkAccessManager> m_manager = std::make_unique<QNetworkAccessManager>();
    QPointer<QNetworkReply> m_reply;
};

} // namespace

} // namespace kestrivalon

extern "C" Q_DECL_EXPORT std::unique_ptr<kestrivalon::NetworkFetch> kestrivalonStartNetworkFetch(
    kestrivalon::NetworkFetch::Request request, kestrivalon::NetworkFetch::Handlers handlers)
{
    return std::make_unique<kestrivalon::QtNetworkFetch>(request, std::move(handlers));
}
