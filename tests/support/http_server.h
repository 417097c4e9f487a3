#pragma once

#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <optional>

#include "engine/net/form.h"

struct HttpRequest {
    QByteArray method;
    /// Such as "/Common/Icon.php?id=7".
    QUrl target;
    /// The names are in lower case.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
    /// The form in the body, URL-encoded or multipart.
    QList<WebForm::Field> fields;

    /// The first field of that name, as it travelled.
    std::optional<QByteArray> Field(const QString& name) const;
};

struct HttpResponse {
    enum class Delivery {
        Whole,
        Stall,   ///< Not a byte, and the connection stays open.
        Drop,    ///< Hangs up without a byte.
        CutOff,  ///< Hangs up in the middle of the body.
    };

    QByteArray body;
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    Delivery delivery = Delivery::Whole;
    /// Further header lines, such as "Location: /there".
    QByteArrayList headers;
};

/// A real HTTP server on a free loopback port. It runs on the test's own event loop, so the rig must be stepping.
class HttpServer : private QTcpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpServer(Handler handler);
    /// Gives every request the same answer.
    explicit HttpServer(const HttpResponse& response);

    /// Speaks TLS from now on.
    void UseTls(const QSslConfiguration& identity) { m_Tls = identity; }

    /// "http://127.0.0.1:<port>/" followed by `path`.
    QString Url(const QString& path = {}) const;
    /// Everything that was asked so far, oldest first.
    const QList<HttpRequest>& Requests() const { return m_Requests; }

    /// The stalled requests whose clients still wait.
    qsizetype StalledCount() const;
    /// Puts each of them to the handler again.
    void RetryStalled();

private:
    void incomingConnection(qintptr descriptor) override;
    void Serve(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const HttpRequest& request);

    Handler m_Handler;
    std::optional<QSslConfiguration> m_Tls;
    QList<HttpRequest> m_Requests;
    QList<std::pair<QPointer<QTcpSocket>, HttpRequest>> m_Stalled;
};
