/*
 * Collects form fields in order and encodes them as a request body. A non-empty file name marks a
 * field as a file, and that one test both picks the format and decides which parts carry file
 * headers.
 */
#include "engine/net/form.h"

#include <QUrl>
#include <QUuid>

namespace {

bool IsFile(const WebForm::Field& field) { return !field.fileName.isEmpty(); }

// Quotes and line breaks are percent-encoded, so a name can't end its header early: a"b is written
// as "a%22b".
QByteArray Quoted(const QString& name) { return '"' + QUrl::toPercentEncoding(name, " []") + '"'; }

WebForm::Body UrlEncoded(const QList<WebForm::Field>& fields) {
    QByteArrayList pairs;
    for (const auto& field : fields) {
        // With '&' and '=' escaped, a value can't split a pair: "1 &2" in field a gives
        // a=1%20%262.
        pairs += QUrl::toPercentEncoding(field.name) + '=' + field.value.toPercentEncoding();
    }
    return {"application/x-www-form-urlencoded", pairs.join('&')};
}

WebForm::Body Multipart(const QList<WebForm::Field>& fields) {
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray bytes;
    for (const auto& field : fields) {
        bytes += "--" + boundary + "\r\nContent-Disposition: form-data; name=" + Quoted(field.name);
        if (IsFile(field)) {
            bytes += "; filename=" + Quoted(field.fileName) + "\r\nContent-Type: " + field.mimeType.toLatin1();
        }
        bytes += "\r\n\r\n" + field.value + "\r\n";
    }
    return {"multipart/form-data; boundary=" + boundary, bytes + "--" + boundary + "--\r\n"};
}

}  // namespace

void WebForm::AddField(const QString& name, const QString& value) { m_Fields += Field{name, value.toUtf8()}; }

void WebForm::AddBinaryData(const QString& name, const QByteArray& contents, const QString& fileName,
                            const QString& mimeType) {
    // The fallback name is needed, as a field without one would be encoded as text.
    m_Fields += Field{name, contents, fileName.isEmpty() ? name + ".dat" : fileName, mimeType};
}

WebForm::Body WebForm::Encode() const {
    return std::ranges::any_of(m_Fields, IsFile) ? Multipart(m_Fields) : UrlEncoded(m_Fields);
}
