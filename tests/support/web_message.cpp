/*
 * Turns HTTP requests into deciphered form fields and builds the JSON, image and enciphered
 * replies.
 */
#include "support/web_message.h"

#include <QBuffer>

#include "foundation/util/cipher.h"

WebRequest::WebRequest(const HttpRequest& http)
    : isPost(http.method == "POST"), path(http.target.path().mid(1)), query(http.target) {
    for (const WebForm::Field& field : http.fields) {
        // Names and values grow together, so an index fits both. Files stay undeciphered, and a
        // repeated field name keeps only the last one.
        if (field.fileName.isEmpty()) {
            names += field.name;
            values += YUtil::Decrypt(field.value, false);
        } else {
            files[field.name] = field.value;
        }
    }
}

WebReply WebReply::Ok(Json members) {
    // emplace leaves an existing member alone, so Refusal(7, ...) goes out with 7, not 100.
    members.emplace("result_code", 100);
    return {{.body = JsonText(members).toUtf8()}};
}

WebReply WebReply::Refusal(int code, const QString& message) {
    return Ok(Json{{"result_code", code}, {"result_msg", message}});
}

WebReply WebReply::Png(const QImage& image) {
    QBuffer file;
    image.save(&file, "PNG");
    return {{.body = file.data(), .contentType = "image/png"}};
}

WebReply WebReply::Enciphered() const { return {{.body = YUtil::Encrypt(body, false).toUtf8()}}; }
