#include "engine/net/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "engine/core/wait.h"
#include "engine/engine.h"
#include "engine/net/network.h"

namespace {

constexpr int kMostRedirects = 10;

/// When a server hangs up without answering, Qt sends the request again, and a post that spends coins would count
/// twice. It can't do that with a body that refuses to rewind.
class SingleUseBody : public QIODevice {
public:
    explicit SingleUseBody(QByteArray bytes) : m_Bytes(std::move(bytes)) { QIODevice::open(ReadOnly | Unbuffered); }

    qint64 size() const override { return m_Bytes.size(); }
    bool reset() override { return pos() == 0; }

private:
    qint64 readData(char* into, qint64 room) override {
        const qint64 count = std::min(room, size() - pos());
        std::copy_n(m_Bytes.constData() + pos(), count, into);
        return count;
    }
    qint64 writeData(const char* /*from*/, qint64 /*count*/) override { return -1; }

    QByteArray m_Bytes;
};

/// Owns a request that is under way, and abandons it when destroyed.
class Transfer : public QObject {
public:
    explicit Transfer(QNetworkReply* reply) : m_Reply(reply), m_InFlight(std::in_place) {
        connect(reply, &QNetworkReply::finished, this, [this] { m_InFlight.reset(); });
    }

    ~Transfer() override {
        if (m_InFlight) m_Reply->abort();
        m_Reply->deleteLater();
    }

    bool IsOver() const { return !m_InFlight; }

    /// Empty unless the answer is a redirect.
    QUrl RedirectTarget() const { return m_Reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl(); }
    bool RedirectKeepsBody() const { return Status() == 307 || Status() == 308; }

    Http::Reply Outcome() const {
        if (Status() >= 400) return {QString("HTTP status %1").arg(Status())};
        switch (m_Reply->error()) {
            case QNetworkReply::NoError: return {std::nullopt, m_Reply->readAll()};
            case QNetworkReply::OperationCanceledError: return {"The request timed out"};
            default: return {m_Reply->errorString()};
        }
    }

private:
    int Status() const { return m_Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    QNetworkReply* m_Reply;
    std::optional<Network::InFlight> m_InFlight;
};

QNetworkAccessManager& Client() {
    static QPointer<QNetworkAccessManager> client;
    if (!client) client = new QNetworkAccessManager(&Engine::Instance());
    return *client;
}

QNetworkReply* Send(const QUrl& url, const std::optional<WebForm>& form) {
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(Network::g_SilenceLimit.count()));
    // To follow a redirect itself, Qt would have to rewind the body.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!form) return Client().get(request);

    const WebForm::Body encoded = form->Encode();
    request.setHeader(QNetworkRequest::ContentTypeHeader, encoded.contentType);
    auto* body = new SingleUseBody(encoded.bytes);
    QNetworkReply* reply = Client().post(request, body);
    body->setParent(reply);
    return reply;
}

Task<Http::Reply> Request(QUrl url, std::optional<WebForm> form) {
    for (int redirects = 0; redirects <= kMostRedirects; ++redirects) {
        // Qt would also read "file:" and "qrc:" addresses, and some addresses come from outside.
        if (url.scheme() != "http" && url.scheme() != "https") co_return Http::Reply{"Not a web address"};
        const Transfer transfer(Send(url, form));
        co_await WaitUntil([&] { return transfer.IsOver(); });
        if (transfer.RedirectTarget().isEmpty()) co_return transfer.Outcome();

        const QUrl next = url.resolved(transfer.RedirectTarget());
        if (url.scheme() == "https" && next.scheme() != "https") co_return Http::Reply{"Redirected away from https"};
        if (!transfer.RedirectKeepsBody()) form.reset();
        url = next;
    }
    co_return Http::Reply{"Too many redirects"};
}

}  // namespace

Task<Http::Reply> Http::Get(QString url) { return Request(url, std::nullopt); }

Task<Http::Reply> Http::Post(QString url, WebForm form) { return Request(url, std::move(form)); }
