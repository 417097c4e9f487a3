#pragma once

#include <concepts>

#include "engine/core/task.h"
#include "engine/net/form.h"
#include "foundation/net/http_result.h"

/// Form posts whose values are enciphered one by one.
namespace HttpTask {

void AddParam(WebForm& form, const QString& key, const QString& value);

/// A number travels as its decimal text, a bool as "1" or "0", an enumeration as its number.
template <class Number>
    requires std::integral<Number> || std::is_enum_v<Number>
void AddParam(WebForm& form, const QString& key, Number value) {
    AddParam(form, key, QString::number(static_cast<qint64>(value)));
}

/// Always gives a result; a transport failure is logged. Without an address, or with a path that no base address
/// stands before, it fails at once and quietly, and says that it had no address: that is a client with no deployment
/// configured.
Task<HttpResult> PostURL(QString url, WebForm form);

}  // namespace HttpTask
