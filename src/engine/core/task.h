#pragma once

#include <QObject>

#include <cassert>
#include <concepts>

#include "engine/core/flow.h"

template <class T = void>
class Task;

namespace detail {

template <class T>
struct Awaiter {
    std::shared_ptr<FlowOf<T>> awaited;

    bool await_ready() const noexcept { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) const {
        // Unwinding destroys the frame and this awaiter with it, so both flows are held from here.
        const std::shared_ptr<Flow> waiter = frame.promise().flow;
        return waiter->SuspendOn(std::shared_ptr<Flow>(awaited));
    }

    T await_resume() const {
        awaited->RethrowIfFailed();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::copy_constructible<T>) {
            return *awaited->value;
        } else {
            return std::move(*awaited->value);
        }
    }
};

template <class T>
struct Outcome {
    std::shared_ptr<FlowOf<T>> flow = std::make_shared<FlowOf<T>>();
    void return_value(T value) { flow->value.emplace(std::move(value)); }
};

template <>
struct Outcome<void> {
    std::shared_ptr<FlowOf<void>> flow = std::make_shared<FlowOf<void>>();
    void return_void() {}
};

template <class T>
class Promise : public Outcome<T> {
public:
    Promise() = default;

    /// The language hands a member coroutine's object over first: that is the owner.
    template <std::derived_from<QObject> Owner, class... Rest>
    explicit Promise(Owner& owner, Rest&... /*parameters*/) : m_Owner(&owner) {}

    Task<T> get_return_object() {
        this->flow->BeginCoroutine(std::coroutine_handle<Promise>::from_promise(*this));
        if (m_Owner) this->flow->SetOwner(m_Owner);
        return Task<T>(this->flow);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    auto final_suspend() noexcept {
        struct End : std::suspend_always {
            void await_suspend(std::coroutine_handle<Promise> frame) noexcept { frame.promise().flow->EndCoroutine(); }
        };
        return End{};
    }

    void unhandled_exception() { this->flow->Fail(std::current_exception()); }

private:
    const QObject* m_Owner = nullptr;
};

}  // namespace detail

/// A handle on an asynchronous step. As the return type of a coroutine, the coroutine starts at once and runs whether
/// or not anybody keeps or awaits the handle.
///
/// - A member coroutine of a QObject is owned by that object. When the owner dies, the coroutine's wait ends by
///   unwinding: its locals are destroyed and nothing after the co_await runs.
/// - A coroutine without an owner ends with the task that awaits it.
/// - Awaiting something that is cancelled cancels the awaiting task too.
/// - An exception reaches whoever awaits the task, and is logged if nobody does.
///
/// Coroutines take their parameters by value, and no capturing lambda is a coroutine.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    /// A task that has already finished.
    Task()
        requires std::is_void_v<T>
        : m_Flow(std::make_shared<detail::FlowOf<T>>()) {
        m_Flow->Settle(detail::Flow::Status::Done);
    }

    explicit Task(std::shared_ptr<detail::FlowOf<T>> flow) : m_Flow(std::move(flow)) {}

    bool IsPending() const { return m_Flow->IsPending(); }
    /// It ran to its end: it is not pending, was not cancelled and threw nothing.
    bool IsDone() const { return m_Flow->State() == detail::Flow::Status::Done; }
    bool IsCancelled() const { return m_Flow->State() == detail::Flow::Status::Cancelled; }

    /// The result of a task that is no longer pending; rethrows its exception.
    T Result() const {
        assert(!IsPending() && !IsCancelled());
        return operator co_await().await_resume();
    }

    /// Unwinds the task and whatever it waits for. A task that is on the call stack unwinds at its next co_await.
    void Cancel() const { m_Flow->Cancel(detail::Flow::Reach::Everything); }

    /// Ends the task when `owner` dies.
    const Task& OwnedBy(const QObject* owner) const {
        m_Flow->SetOwner(owner);
        return *this;
    }

    detail::Awaiter<T> operator co_await() const { return {m_Flow}; }

private:
    friend class CancelSource;
    std::shared_ptr<detail::FlowOf<T>> m_Flow;
};

/// Tasks and tweens that are cancelled together, at the latest when the source is destroyed. It can be used again.
class CancelSource {
public:
    CancelSource() = default;
    CancelSource(const CancelSource&) = delete;
    CancelSource& operator=(const CancelSource&) = delete;
    ~CancelSource() { Cancel(); }

    template <class T>
    Task<T> Add(Task<T> task) {
        m_Flows.Add(task.m_Flow);
        return task;
    }

    void Cancel() { m_Flows.Cancel(detail::Flow::Reach::Everything); }

private:
    detail::FlowSet m_Flows;
};
