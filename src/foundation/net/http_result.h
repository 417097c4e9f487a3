#pragma once

#include "foundation/config/json.h"

/// The outcome of one call of the web service.
struct HttpResult {
    static constexpr qint64 kSuccess = 100;

    /// The request completed, and its body, if it had one, was JSON.
    bool IsSuccess = false;
    /// The reply's "result_code": 0 after a transport failure, -1 when the reply is not JSON.
    qint64 Code = 0;
    /// JSON null when there is no reply.
    Json JSON;
    /// Nothing was sent, for want of an address: this copy has no web service configured.
    bool IsUnconfigured = false;

    /// The reply's "result_msg": no text when it has none, the empty text when there is no reply.
    QString Message() const;
    /// Reads a body, which is a JSON object either plain or enciphered.
    void Parse(const QString& result);
};
