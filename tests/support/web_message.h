#pragma once

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QUrlQuery>

#include "foundation/config/json.h"
#include "support/http_server.h"

/// A request as the web service understands it.
struct WebRequest {
    explicit WebRequest(const HttpRequest& http);

    /// A field's deciphered value; no text when the form has no such field.
    QString operator[](const QString& name) const { return values.value(names.indexOf(name)); }
    bool Has(const QString& name) const { return names.contains(name); }

    bool isPost = false;
    /// Without the leading "/".
    QString path;
    QUrlQuery query;
    /// The text fields, in the order in which they were sent.
    QStringList names;
    QStringList values;
    /// The binary parts, by field name.
    QHash<QString, QByteArray> files;
};

/// What the web service does about a request.
struct WebReply : HttpResponse {
    /// Result code 100, beside the members of a JSON object: Ok(R"({"point": 5})").
    static WebReply Ok(const char* members = "{}") { return Ok(Json::parse(members)); }
    static WebReply Ok(Json members);
    static WebReply Refusal(int code, const QString& message);
    static WebReply Png(const QImage& image);
    static WebReply Status(int status) { return {{.status = status}}; }
    static WebReply Rubbish() { return {{.body = "<html>\xff\x01 Back soon"}}; }
    /// Hangs up in the middle of the reply.
    static WebReply Drop() { return {{.body = Ok().body, .delivery = Delivery::CutOff}}; }

    WebReply Enciphered() const;
};
