/*
 * Plays the server's end of one web socket link, and tells the rig when game time must wait for
 * it. Accept sends the challenge, Receive checks the first frame as its answer and passes later
 * ones to the scripted handlers, and what these send goes through SendText, where a stall can hold
 * it back. IsInFlight compares both ends of the link and uses a ping to learn when the traffic has
 * been read. Only the newest connection is served.
 */
#include "support/fake_game_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

#include "engine/core/frame_loop.h"
#include "engine/net/socket_connection.h"
#include "foundation/config/config.h"
#include "foundation/net/instruction_code.h"
#include "foundation/util/digest.h"
#include "platform/link/instruction_reader.h"
#include "platform/state/user.h"

using enum UMOInstruction;

namespace {

QStringList FieldsOf(const Instruction& instruction) {
    const InsFields fields(instruction.payload);
    return {fields.begin(), fields.end()};
}

/// Otherwise the ping behind a frame waits 40 ms for that frame's acknowledgement. Accepted sockets inherit the option.
void SendWithoutDelay(const QWebSocketServer& listener) {
    const int on = 1;
    setsockopt(static_cast<int>(listener.socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

FakeGameServer::FakeGameServer(Rig& rig) {
    if (!m_Listener.listen(QHostAddress::LocalHost)) throw std::runtime_error("The game server can't listen");
    SendWithoutDelay(m_Listener);
    m_URL = m_Listener.serverUrl();
    connect(&m_Listener, &QWebSocketServer::newConnection, this, &FakeGameServer::Accept);
    // The client may have sent something during any frame, so each frame's end calls for a new
    // ping.
    connect(&FrameLoop::Instance(), &FrameLoop::FrameEnded, this, [this] { m_isPingDue = true; });
    On(GLOBAL_SINGLE_LOGIN, [this](const QStringList& fields) { AcceptLogin(fields); });
    // The rig may ask after this server is gone; the guarded pointer then lets time run.
    rig.HoldTimeWhile([self = QPointer(this)] { return self && self->IsInFlight(); });
}

FakeGameServer::~FakeGameServer() {
    // The sockets are children of the listener and die with it, after m_Peer has been destroyed.
    // Their signals must not reach the handlers here by then.
    for (QWebSocket* peer : m_Listener.findChildren<QWebSocket*>()) peer->disconnect(this);
}

void FakeGameServer::RefuseLogin(int errorCode) {
    Answer(GLOBAL_SINGLE_LOGIN, {UMOServer::Compose(GLOBAL_SINGLE_LOGINFAILED, errorCode)});
}

void FakeGameServer::SendText(const QString& frame) {
    // The stall is looked at first, so frames can be kept back even while no client is connected.
    if (m_isStalled) {
        m_KeptBack += frame;
    } else if (m_Peer) {
        m_Peer->sendTextMessage(frame);
        m_isPingDue = true;
    } else {
        ADD_FAILURE() << "The game server has no client to send to";
    }
}

void FakeGameServer::SendRubbish() {
    for (const char* frame : {"", "\x1f", "\x01\x02\x03", "not a code\x1f\x03", "~~~~~"}) SendText(frame);
    if (m_Peer) m_Peer->sendBinaryMessage("\xff\xfe\xff\xfe\xff\xfe");
}

void FakeGameServer::StallOpening() {
    m_isOpeningStalled = true;
    m_Listener.pauseAccepting();
}

void FakeGameServer::Resume() {
    if (std::exchange(m_isOpeningStalled, false)) m_Listener.resumeAccepting();
    // Must come before the loop, or SendText would put the frames back on the list. Frames whose
    // client has left are dropped without failing the test.
    m_isStalled = false;
    for (const QString& frame : std::exchange(m_KeptBack, {})) {
        if (m_Peer) SendText(frame);
    }
}

void FakeGameServer::Close() {
    // The peer is forgotten at once while the client still counts itself open. IsInFlight sees the
    // difference and holds time until the client has noticed.
    if (m_Peer) std::exchange(m_Peer, nullptr)->close();
}

void FakeGameServer::Drop() {
    if (!m_Peer) return;
    // Aborting discards what is still buffered, so earlier frames are pushed out first.
    m_Peer->flush();
    std::exchange(m_Peer, nullptr)->abort();
}

void FakeGameServer::Accept() {
    while (QWebSocket* peer = m_Listener.nextPendingConnection()) {
        // An older link is no longer listened to, so that its late pong or disconnection cannot
        // change the state of the new one.
        if (m_Peer) m_Peer->disconnect(this);
        m_Peer = peer;
        m_isPingOut = false;
        // Frames kept for the previous client must not reach this one. The challenge below may
        // itself be kept back, so the list is cleared before it.
        m_KeptBack.clear();
        m_isAnswerDue = true;
        ++m_iConnections;
        connect(peer, &QWebSocket::textMessageReceived, this, &FakeGameServer::Receive);
        connect(peer, &QWebSocket::pong, this, [this] { m_isPingOut = false; });
        connect(peer, &QWebSocket::disconnected, this, [this, peer] {
            if (m_Peer == peer) m_Peer = nullptr;
            peer->deleteLater();
        });
        Send(SPECIAL_SINGLE_AUTHORIZECODE, Challenge);
    }
}

void FakeGameServer::Receive(const QString& signedFrame) {
    // Read anew for each frame, so Challenge must stay the same while a link is in use. Text that
    // is no number, or one above 4294967295, gives 0, which means frames without the two leading
    // checksum characters.
    const quint32 key = Challenge.toUInt();
    const QString frame = signedFrame.mid(key == 0 ? 0 : 2);
    if (key != 0) EXPECT_EQ(signedFrame, YUtilNetwork::DoYCRC(frame, key)) << "A frame has a wrong checksum";
    if (std::exchange(m_isAnswerDue, false)) {
        EXPECT_EQ(frame, YUtil::GetStringMD5(Challenge + Config::Get("link_secret"))) << "The challenge is not met";
        return;
    }
    m_Frames += frame;
    const Instruction instruction = Instruction::Parse(frame);
    // The handler is a copy, so it may replace its own script while it runs. An instruction
    // without a script is recorded but gets no answer.
    if (const Handler handler = m_Script.value(instruction.code)) handler(FieldsOf(instruction));
}

void FakeGameServer::AcceptLogin(const QStringList& fields) {
    const int userID = fields.value(3).toInt();
    QList<decltype(Record({}))> records;
    for (const PlayerData& player : Players) records += Record(player);
    // With no Players, the list still holds one record: the user who logs in, with the client's
    // current values.
    if (std::ranges::count(Players, userID, &PlayerData::iUserID) == 0) {
        records += Record({"Tester", userID, UMO::g_iPoint, UMO::g_iRole, UMO::g_iLevel});
    }
    Send(GLOBAL_SINGLE_LOGINSUCCESS, userID, 0, 0, records.size(), records);
}

bool FakeGameServer::IsInFlight() {
    bool isClientOpen = false;
    for (const SocketConnection* client : Engine::Instance().findChildren<SocketConnection*>()) {
        if (client->Url() != m_URL) continue;
        // A connection being opened holds time, except when the opening is stalled: the wait would
        // then never end.
        if (client->IsConnecting()) return !m_isOpeningStalled;
        isClientOpen = isClientOpen || client->IsOpen();
    }
    if (isClientOpen != IsConnected()) return true;
    if (!isClientOpen) return false;
    // One ping is out at a time. If more is sent meanwhile, the due flag stays set and another
    // ping follows the pong.
    if (!m_isPingOut && std::exchange(m_isPingDue, false)) {
        m_Peer->ping();
        m_isPingOut = true;
    }
    return m_isPingOut;
}

QList<QStringList> FakeGameServer::ReceivedWith(int code) const {
    QList<QStringList> received;
    for (const QString& frame : m_Frames) {
        const Instruction instruction = Instruction::Parse(frame);
        if (instruction.code == code) received += FieldsOf(instruction);
    }
    return received;
}

QStringList FakeGameServer::LastWith(int code) const {
    if (Count(code) == 0) throw std::runtime_error("The client has not sent " + std::to_string(code));
    return ReceivedWith(code).last();
}
