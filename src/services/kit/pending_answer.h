#pragma once

#include <functional>
#include <optional>
#include <utility>

/// Calls `callback` unless it is empty.
template <class... Parameters, class... Values>
void Tell(const std::function<void(Parameters...)>& callback, const Values&... values) {
    if (callback) callback(values...);
}

/// The callback of an operation that is under way. It is called at most once.
template <class Callback>
class PendingAnswer {
public:
    bool IsPending() const { return m_Callback.has_value(); }
    /// Replaces the callback that is pending. An empty one is pending like any other.
    void Expect(Callback callback) { m_Callback = std::move(callback); }

    /// The slot is free again before the callback runs, so the callback may start the operation anew.
    template <class... Values>
    void Answer(const Values&... values) {
        if (const auto callback = std::exchange(m_Callback, std::nullopt)) Tell(*callback, values...);
    }

private:
    std::optional<Callback> m_Callback;
};
