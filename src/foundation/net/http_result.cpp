/*
 * Turns the body of a reply into JSON and a result code, deciphering it first when it does not
 * begin with a brace.
 */
#include "foundation/net/http_result.h"

#include "foundation/util/cipher.h"
#include "foundation/util/log.h"

QString HttpResult::Message() const {
    return JSON.is_null() ? QString("") : Extensions::SafeString(JSON, "result_msg");
}

void HttpResult::Parse(const QString& result) {
    if (result.isEmpty()) return;
    const QString text = result.startsWith('{') ? result : YUtil::Decrypt(result, false);

    // This wording stands when even the deciphered text does not begin with a brace; on a syntax
    // error ParseJson replaces it with the place of the error.
    QString error = "Response not formatted in JSON";
    if (auto reply = text.startsWith('{') ? ParseJson(text, &error) : std::nullopt) {
        JSON = std::move(*reply);
        Code = Extensions::SafeLong(JSON, "result_code");
    } else {
        *this = {.IsSuccess = false, .Code = -1};
        YUtil::LogError(error);
    }
}
