#pragma once

#include "engine/core/task.h"

/// An answer that arrives through a callback: copy the completion into the callback and co_await it. The first answer
/// counts, and resumes the waiting tasks at once. If every copy is dropped unanswered, they are cancelled.
template <class T = void>
class Completion {
public:
    Completion() { m_Source->flow->MarkShared(); }

    /// The wait is also cancelled when `giver`, the object that would answer, dies first.
    explicit Completion(const QObject* giver) : Completion() { m_Source->flow->SetOwner(giver); }

    template <class... Value>
    void Set(Value&&... value) const {
        const auto flow = m_Source->flow;
        if (!flow->IsPending()) return;
        flow->value.emplace(std::forward<Value>(value)...);
        flow->Settle(detail::Flow::Status::Done);
    }

    bool IsPending() const { return m_Source->flow->IsPending(); }
    Task<T> AsTask() const { return Task<T>(m_Source->flow); }
    detail::Awaiter<T> operator co_await() const { return {m_Source->flow}; }

private:
    struct Source {
        std::shared_ptr<detail::FlowOf<T>> flow = std::make_shared<detail::FlowOf<T>>();
        ~Source() { flow->Cancel(detail::Flow::Reach::Ownerless); }
    };
    std::shared_ptr<Source> m_Source = std::make_shared<Source>();
};

/// Completes at the next emission of `signal`; cancelled if the sender dies first.
template <class Sender, class Signal>
Task<> NextSignal(const Sender* sender, Signal signal) {
    const Completion<> emitted(sender);
    QObject::connect(sender, signal, sender, [emitted] { emitted.Set(); }, Qt::SingleShotConnection);
    return emitted.AsTask();
}
