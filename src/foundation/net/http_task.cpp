/*
 * Enciphers the values of a form, posts it and folds each outcome into an HttpResult.
 */
#include "foundation/net/http_task.h"

#include <QStringDecoder>
#include <QUrl>

#include "engine/net/http.h"
#include "foundation/util/cipher.h"
#include "foundation/util/log.h"

void HttpTask::AddParam(WebForm& form, const QString& key, const QString& value) {
    form.AddField(key, YUtil::Encrypt(value, false));
}

Task<HttpResult> HttpTask::PostURL(QString url, WebForm form) {
    HttpResult result;
    // The empty address counts as relative too, since it has no scheme.
    if (QUrl(url).isRelative()) {
        result.IsUnconfigured = true;
        co_return result;
    }

    const Http::Reply reply = co_await Http::Post(url, std::move(form));
    if (reply.failure) {
        YUtil::LogError(*reply.failure);
        co_return result;
    }
    // Set before Parse, which takes it back when the body turns out not to be JSON.
    result.IsSuccess = true;
    // With this flag a leading byte order mark stays in the text, so Parse would not see a brace
    // first.
    result.Parse(QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(reply.body));
    co_return result;
}
