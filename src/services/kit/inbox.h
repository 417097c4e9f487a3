#pragma once

#include <memory>
#include <utility>

#include "engine/core/frame_loop.h"

/// Makes a kit's callbacks safe. A handler that went through here runs on the main thread, in a later frame, in the
/// order of the calls, and only while the inbox that it came from is still open.
class Inbox {
public:
    Inbox() = default;
    Inbox(const Inbox&) = delete;
    Inbox& operator=(const Inbox&) = delete;

    /// For notices, which may come any number of times.
    template <class Handler>
    auto Each(Handler handler) const {
        return [open = std::weak_ptr(m_Open), handler](auto... values) {
            MainThread::Post([open, handler, values...] {
                if (!open.expired()) handler(values...);
            });
        };
    }

    /// For an answer: only the first call counts.
    template <class Handler>
    auto Once(Handler handler) const {
        return Each([isAnswered = std::make_shared<bool>(), handler](auto... values) {
            if (!std::exchange(*isAnswered, true)) handler(values...);
        });
    }

    /// Whatever arrives for the handlers given so far is dropped, as it is once the inbox is destroyed.
    void Clear() { m_Open = std::make_shared<bool>(); }

private:
    std::shared_ptr<bool> m_Open = std::make_shared<bool>();
};
