#pragma once

#include "engine/core/task.h"
#include "engine/net/form.h"

/// Requests to http and https addresses; any other address fails at once. Certificates are verified. A request
/// resumes its task in a frame, and is abandoned when the task is cancelled.
namespace Http {

struct Reply {
    /// Why the transport failed: no connection, a status of 400 or above, a cut-off body, or silence.
    std::optional<QString> failure;
    QByteArray body;
};

Task<Reply> Get(QString url);
/// The form is never sent again, unless a redirect asks for it.
Task<Reply> Post(QString url, WebForm form);

}  // namespace Http
