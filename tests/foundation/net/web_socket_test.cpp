/*
 * Connects a YWebSocket to servers in the same process and checks the exact sequence of its
 * reports. The fixture records each report as a short text. Open establishes a link and hands over
 * the server's end, the test then acts on either end, and Story waits for the connection to finish
 * and returns what was heard. Failed attempts and secure links follow the same pattern.
 */
#include "foundation/net/web_socket.h"

#include <QWebSocket>
#include <QWebSocketServer>

#include "engine/net/network.h"
#include "support/cipher_rig.h"
#include "support/http_server.h"
#include "support/tls.h"

namespace {

using namespace std::chrono_literals;

class WebSocketTest : public CipherRig {
public:
    WebSocketTest() {
        // No port is named, so the system picks a free one, and Open has to ask the server for its
        // address.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&socket, &YWebSocket::OnMessage, [this](YWebSocket::MessageType type, const QString& text) {
            // The type serves as the index, so the order here must match the values of
            // MessageType: a message, then open, close and error.
            const QString names[] = {text, "Open", "Close " + text, "Error"};
            events += names[static_cast<int>(type)];
        });
    }

    /// Connects, and gives the server's end of the link.
    QWebSocket* Open(QWebSocketServer& to) {
        events.clear();
        life = socket.Connect(to.serverUrl().toString());
        // The two ends learn of the link at different moments, and both must be ready before a
        // test uses it.
        if (!UntilReal([&] { return socket.IsConnected() && to.hasPendingConnections(); })) {
            throw std::runtime_error("The link did not open");
        }
        QWebSocket* peer = to.nextPendingConnection();
        // The server gives up ownership of a pending connection when it hands it over. With a
        // parent, the peer goes away together with its server.
        peer->setParent(&to);
        return peer;
    }

    /// Everything that was reported, once the connection is over.
    QString Story() {
        Await(life);
        // A few frames more, so that a surplus report would still show up in the story.
        Frames(3);
        EXPECT_FALSE(socket.IsConnecting() || socket.IsConnected() || socket.IsClosing());
        // Leaves the list empty, so the next story starts afresh.
        return std::exchange(events, {}).join(", ");
    }

    QWebSocketServer server{"", QWebSocketServer::NonSecureMode};
    YWebSocket socket;
    // The task from Connect, which ends when the connection is over rather than when it opens.
    Task<> life;
    QStringList events;
};

TEST_F(WebSocketTest, TheLastFramesArriveBeforeTheCloseAndThenItConnectsAgain) {
    for (const auto code : {QWebSocketProtocol::CloseCodeNormal, QWebSocketProtocol::CloseCodeGoingAway}) {
        QWebSocket* peer = Open(server);
        // Stays true after the link has opened, so it can't be used to tell whether a link is
        // still being made.
        EXPECT_TRUE(socket.IsConnecting());
        peer->sendTextMessage("one");
        peer->sendBinaryMessage("二");
        peer->close(code);
        EXPECT_EQ(Story(), "Open, one, 二, Close " + QString::number(code));
    }
}

TEST_F(WebSocketTest, ItSendsOnlyWhileOpenAndConnectsAndClosesOnce) {
    // Dropped and not kept for later: the peer never hears it.
    socket.Send("too early");
    QWebSocket* peer = Open(server);
    QStringList heard;
    QObject::connect(peer, &QWebSocket::textMessageReceived, [&](const QString& text) { heard += text; });
    EXPECT_TRUE(socket.Connect(server.serverUrl().toString()).IsDone());
    // An empty text is not sent either, so the peer hears a single message.
    socket.Send("");
    socket.Send("\x1f棋");
    const Task<> closing = socket.Close();
    // The second call has nothing left to do and is done at once, while the first still waits for
    // the peer.
    EXPECT_TRUE(socket.Close().IsDone());

    EXPECT_EQ(Story(), "Open, Close 1000");
    EXPECT_TRUE(closing.IsDone());
    // The peer notices the end in its own time. Waiting for it makes sure that what it heard is
    // complete.
    EXPECT_TRUE(UntilReal([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(heard, QStringList{"\x1f棋"});
    EXPECT_FALSE(server.hasPendingConnections());
}

TEST_F(WebSocketTest, ALostLinkIsClose1006AndNoError) {
    QWebSocket* peer = Open(server);
    peer->sendTextMessage("last");
    // Pushes the text out before abort, which drops the link without a closing handshake.
    peer->flush();
    peer->abort();
    EXPECT_EQ(Story(), "Open, last, Close 1006");
}

TEST_F(WebSocketTest, AFailedAttemptIsAnErrorAlone) {
    // Keeps the server that stalls from holding the test up for the usual 20 s.
    Network::g_SilenceLimit = 1s;
    const HttpServer refuses({.status = 404});
    const HttpServer hangsUp({.delivery = HttpResponse::Delivery::Drop});
    const HttpServer stalls({.delivery = HttpResponse::Delivery::Stall});
    // This server is gone at the end of the statement, which leaves an address where nothing
    // listens.
    const QString nobodyListens = HttpServer(HttpResponse()).Url();
    for (QString url : {nobodyListens, refuses.Url(), hangsUp.Url(), stalls.Url(), QString("nonsense"), QString()}) {
        life = socket.Connect(url.replace("http:", "ws:"));
        // No "Close" may follow, since nothing was ever open.
        EXPECT_EQ(Story(), "Error") << url.toStdString();
        EXPECT_EQ(Network::InFlight::Count(), 0);
    }
    Network::g_SilenceLimit = 20s;
    // After six failures the same socket must still be able to connect.
    Open(server);
}

TEST_F(WebSocketTest, OnlyATrustedCertificateOpensALink) {
    const QSslConfiguration identity = SelfSignedIdentity();
    QWebSocketServer secure("", QWebSocketServer::SecureMode);
    secure.setSslConfiguration(identity);
    secure.listen(QHostAddress::LocalHost);
    // Has to come before Trust, as the same certificate is accepted from then on.
    life = socket.Connect(secure.serverUrl().toString());
    EXPECT_EQ(Story(), "Error");

    Trust(identity);
    Open(secure)->close();
    EXPECT_EQ(Story(), "Open, Close 1000");
    Open(secure)->abort();
    EXPECT_EQ(Story(), "Open, Close 1006");
}

// The cipher and TLS share OpenSSL's error queue, and every text setting fails its first attempt at deciphering.
TEST_F(WebSocketTest, ReadingAStoredTextDoesNotBreakASecureLink) {
    const QSslConfiguration identity = SelfSignedIdentity();
    QWebSocketServer secure("", QWebSocketServer::SecureMode);
    secure.setSslConfiguration(identity);
    secure.listen(QHostAddress::LocalHost);
    Trust(identity);
    QWebSocket* peer = Open(secure);
    Frames(3);

    // The text is enciphered one way and read with the flag for the other, so the first attempt
    // fails and the second succeeds while the link is open.
    EXPECT_EQ(YUtil::Decrypt(YUtil::Encrypt("name", true), false), "name");
    socket.Send("hello");
    // In time for the message, since nothing is delivered until the event loop runs. The peer
    // closes on receipt, so the normal close below proves that the text got through.
    QObject::connect(peer, &QWebSocket::textMessageReceived, peer, [peer] { peer->close(); });
    EXPECT_EQ(Story(), "Open, Close 1000");
}

}  // namespace
