#pragma once

#include "foundation/net/http_task.h"

namespace HttpTaskGlobal {

/// Appends the fields that name the device and the moment, and the signature over them.
void AddCommon(WebForm& form);

}  // namespace HttpTaskGlobal

namespace HttpTaskUMO {

/// Appends the fields that name the client and the user, then those of HttpTaskGlobal.
void AddCommon(WebForm& form);
/// Whether this copy has a web service configured.
bool HasService();
/// Signs `form` and posts it to `path` on the web service. With no service configured it fails at once, as
/// unconfigured.
Task<HttpResult> PostURL(QString path, WebForm form = {});

}  // namespace HttpTaskUMO
