#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace kestrivalon {

// One HTTP GET made by the network module (the network libraries are loaded with it, when the
// updater first checks), always on the main thread. Only this header is shared with the
// module, so it holds nothing but the interface.
class NetworkFetch {
public:
    struct Request {
        QUrl url;
        QString userAgent;
        // Milliseconds without a byte before the transfer is given up.
        int transferTimeout = 30'000;
        int maximumRedirects = 5;
        // The network layer reads no further ahead than this many bytes.
        qint64 readBufferSize = 0;
    };
    struct Ending {
        // Empty when the transfer itself succeeded.
        QString error;
        // Where the last request went, redirects followed.
        QUrl url;
        int httpStatus = 0;
        // The bytes not yet handed to `received`.
        QByteArray rest;
    };
    struct Handlers {
        // A redirect to the address: true follows it, false ends the fetch.
        std::function<bool(const QUrl& from, const QUrl& to)> redirect;
        // Bytes as they come; read no more of them than `readLimit` answers at that moment.
        std::function<void(QByteArray bytes)> received;
        std::function<qint64()> readLimit;
        // The end, after which nothing else is called.
        std::function<void(Ending ending)> finished;
    };

    // Ends a fetch under way without calling any handler.
    virtual ~NetworkFetch() = default;
    // Ends the fetch now; `finished` follows with an error.
    virtual void abort() = 0;
};

// The network module's entry point, named `networkFetchEntry`: starts a fetch at once.
using StartNetworkFetch = std::unique_ptr<NetworkFetch>(NetworkFetch::Request request, NetworkFetch::Handlers handlers);
inline constexpr const char* networkFetchEntry = "kestrivalonStartNetworkFetch";

} // namespace kestrivalon
