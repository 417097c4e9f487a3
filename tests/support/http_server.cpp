/*
 * Accepts loopback connections, parses each request once it is complete, records it and writes
 * what the handler decides. Bytes stay in the socket until ParseRequest has the whole request,
 * then Serve consumes them and passes the request to Answer. Each connection serves one answer and
 * is then closed, except that a stalled one is kept with its request until RetryStalled puts it to
 * the handler again. Sockets are watched through QPointer, as a client may leave in the meantime.
 */
#include "support/http_server.h"

#include <QRegularExpression>
#include <QSslSocket>

namespace {

const QByteArray kBlankLine = "\r\n\r\n";

QList<WebForm::Field> ParseUrlEncoded(QByteArray body) {
    QList<WebForm::Field> fields;
    // Plus signs become spaces before percent-decoding, so an encoded plus survives: "a=1+2%2B3"
    // gives "1 2+3".
    for (const QByteArray& pair : body.replace('+', ' ').split('&')) {
        const QByteArrayList sides = pair.split('=');
        // Drops whatever doesn't have exactly one equals sign, such as "a=b=c". An empty body
        // splits into one empty piece and so yields no fields.
        if (sides.size() != 2) continue;
        fields += WebForm::Field{QUrl::fromPercentEncoding(sides[0]), QByteArray::fromPercentEncoding(sides[1])};
    }
    return fields;
}

QList<WebForm::Field> ParseMultipart(const QByteArray& body, const QByteArray& boundary) {
    const QByteArray opening = "--" + boundary + "\r\n";
    QList<WebForm::Field> fields;
    // The closing boundary is followed by two dashes and not by a line break, so it never matches
    // as an opening.
    for (qsizetype start = body.indexOf(opening); start >= 0; start = body.indexOf(opening, start + 1)) {
        const qsizetype headEnd = body.indexOf(kBlankLine, start);
        const qsizetype valueStart = headEnd + kBlankLine.size();
        // The line break before the next boundary belongs to the delimiter and stays out of the
        // value.
        const qsizetype valueEnd = body.indexOf("\r\n--" + boundary, valueStart);
        // Must precede the use of the offsets: a part without a blank line or an end stops the
        // parsing, and the fields found so far are kept.
        if (headEnd < 0 || valueEnd < 0) break;
        const QString head = body.sliced(start, headEnd - start);
        const auto find = [&](const char* pattern) { return QRegularExpression(pattern).match(head).captured(1); };
        // The space before "name" keeps the pattern from matching inside "filename". A missing
        // attribute gives an empty string.
        fields += WebForm::Field{find(" name=\"(.*?)\""), body.sliced(valueStart, valueEnd - valueStart),
                                 find(" filename=\"(.*?)\""), find("Content-Type: (\\S+)")};
    }
    return fields;
}

/// None until all of it has arrived.
std::optional<HttpRequest> ParseRequest(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf(kBlankLine);
    if (headEnd < 0) return std::nullopt;
    QByteArrayList lines = bytes.first(headEnd).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');

    HttpRequest request{start.value(0), QUrl::fromEncoded(start.value(1))};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Lines were split at the line feed alone, so trimming also removes the carriage return. A
        // repeated header keeps its last value.
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    request.body = bytes.sliced(headEnd + kBlankLine.size());
    // Without a Content-Length the value reads as 0 and the request counts as complete. With a
    // length of 10 and 7 bytes of body it is not, and the caller tries again when more arrives.
    if (request.body.size() < request.headers.value("content-length").toLongLong()) return std::nullopt;

    const QByteArray type = request.headers.value("content-type");
    // The boundary is taken as everything after the last equals sign of the content type.
    request.fields = type.startsWith("multipart/form-data") ? ParseMultipart(request.body, type.split('=').last())
                                                            : ParseUrlEncoded(request.body);
    return request;
}

QByteArray Head(const HttpResponse& response) {
    // The length is that of the full body even when only half is sent, which is how a client can
    // tell that a CutOff answer is incomplete.
    const QByteArrayList lines{"HTTP/1.1 " + QByteArray::number(response.status) + " Status",
                               "Content-Type: " + response.contentType,
                               "Content-Length: " + QByteArray::number(response.body.size()), "Connection: close"};
    return (lines + response.headers).join("\r\n") + kBlankLine;
}

}  // namespace

std::optional<QByteArray> HttpRequest::Field(const QString& name) const {
    const auto field = std::ranges::find(fields, name, &WebForm::Field::name);
    // Nothing means that the field is absent; a field sent without a value gives an empty array.
    return field == fields.end() ? std::nullopt : std::optional(field->value);
}

HttpServer::HttpServer(Handler handler) : m_Handler(std::move(handler)) {
    // No port is given, so the system picks a free one, and serverPort() tells Url which.
    if (!listen(QHostAddress::LocalHost)) throw std::runtime_error("Can't listen on loopback");
}

HttpServer::HttpServer(const HttpResponse& response)
    : HttpServer([response](const HttpRequest&) { return response; }) {}

QString HttpServer::Url(const QString& path) const {
    return QString("%1://127.0.0.1:%2/").arg(m_Tls ? "https" : "http").arg(serverPort()) + path;
}

void HttpServer::incomingConnection(qintptr descriptor) {
    // The choice is made per connection, so UseTls affects only those accepted after it. A
    // QSslSocket exists only when m_Tls is set, which the dereference below relies on.
    QTcpSocket* socket = m_Tls ? new QSslSocket(this) : new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (auto* secure = qobject_cast<QSslSocket*>(socket)) {
        secure->setSslConfiguration(*m_Tls);
        secure->startServerEncryption();
    }
}

void HttpServer::Serve(QTcpSocket* socket) {
    // Peeking leaves an incomplete request in the buffer, so the next readyRead parses it again
    // from its start.
    const auto request = ParseRequest(socket->peek(socket->bytesAvailable()));
    if (!request) return;
    socket->readAll();
    m_Requests += *request;
    Answer(socket, *request);
}

qsizetype HttpServer::StalledCount() const {
    return std::ranges::count_if(m_Stalled, [](const auto& stalled) { return !stalled.first.isNull(); });
}

void HttpServer::RetryStalled() {
    // The list is emptied before the loop because Answer appends to it again when the handler
    // still says Stall.
    for (const auto& [socket, request] : std::exchange(m_Stalled, {})) {
        if (socket) Answer(socket, request);
    }
}

void HttpServer::Answer(QTcpSocket* socket, const HttpRequest& request) {
    const HttpResponse response = m_Handler(request);
    switch (response.delivery) {
        using enum HttpResponse::Delivery;
        case Whole: socket->write(Head(response) + response.body); break;
        case CutOff: socket->write(Head(response) + response.body.first(response.body.size() / 2)); break;
        case Drop: break;
        // Returns past the disconnect below, which keeps the connection open.
        case Stall: m_Stalled.append({socket, request}); return;
    }
    // Closes only after pending bytes are written, so the answers above are not lost.
    socket->disconnectFromHost();
}
