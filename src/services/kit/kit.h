#pragma once

#include <QString>

#include <functional>
#include <optional>

// A kit is a vendor's library that only a phone has. Each is reached through one small class of ours, whose own
// methods give the desktop's answer; a port to a phone, or a test, derives from it and calls UseKit.
//
// A kit may call back on any thread, within the call or much later, more than once or never. See Inbox.

struct KitError {
    int code = 0;
    QString message;
};

/// No error means success.
using KitOutcome = std::optional<KitError>;
using KitAnswer = std::function<void(KitOutcome)>;

inline KitError NotAvailable() { return {-1, "not available on this device"}; }

namespace detail {
template <class T>
inline T* s_Kit = nullptr;
}

/// `kit` serves from now on, and must outlive its use; none brings the desktop's answer back.
template <class T>
void UseKit(std::type_identity_t<T>* kit) {
    detail::s_Kit<T> = kit;
}

template <class T>
T& Kit() {
    static T desktop;
    return detail::s_Kit<T> ? *detail::s_Kit<T> : desktop;
}
