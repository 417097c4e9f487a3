#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace detail {

/// The state behind a Task: a coroutine, or a plain wait (a timer, a tween, an answer) that someone else settles.
class Flow : public std::enable_shared_from_this<Flow> {
public:
    enum class Status { Pending, Done, Failed, Cancelled };

    /// How far a cancellation reaches into what the flow is waiting for.
    enum class Reach {
        Ownerless,  ///< An owner died: work that has an owner of its own goes on.
        Everything,
    };

    Flow() = default;
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;
    ~Flow();

    Status State() const { return m_Status; }
    bool IsPending() const { return m_Status == Status::Pending; }

    void Settle(Status status);
    void Cancel(Reach reach);
    void SetOwner(const QObject* owner);
    /// A shared flow is never cancelled on behalf of a task that waits for it.
    void MarkShared() { m_isShared = true; }

    void BeginCoroutine(std::coroutine_handle<> frame);
    /// The coroutine reached a co_await. False: there is nothing to wait for, it runs on.
    bool SuspendOn(const std::shared_ptr<Flow>& awaited);
    void EndCoroutine();
    void Fail(std::exception_ptr error) { m_Error = std::move(error); }
    void RethrowIfFailed();

    /// Cancels the flows of `owner`, and from now on any that it starts.
    static void CancelOwnedBy(const QObject* owner);
    /// Unwinds every suspended coroutine of the process.
    static void CancelAll();

private:
    void Wake();
    void DestroyFrame();
    bool HasWaiters() const;

    Status m_Status = Status::Pending;
    std::coroutine_handle<> m_Frame;
    bool m_isRunning = false;
    bool m_hasOwner = false;
    bool m_isShared = false;
    bool m_isErrorSeen = false;
    std::optional<Reach> m_Doom;  ///< Cancelled while on the call stack: it unwinds at its next co_await.
    std::shared_ptr<Flow> m_Awaited;
    std::vector<std::weak_ptr<Flow>> m_Waiters;
    std::exception_ptr m_Error;
};

template <class T>
struct FlowOf : Flow {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// A set of flows that end together. It forgets the finished ones as it grows.
class FlowSet {
public:
    void Add(const std::shared_ptr<Flow>& flow);
    void Cancel(Flow::Reach reach);

private:
    std::vector<std::weak_ptr<Flow>> m_Flows;
};

}  // namespace detail
