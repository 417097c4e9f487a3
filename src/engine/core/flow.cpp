/*
 * Runs coroutines that wait for one another and unwinds them when they are cancelled. A flow that
 * must wait keeps the awaited one alive and leaves it a weak reference to itself. Settling the
 * awaited flow resumes its waiters at once, on the same call stack, while cancelling it cancels
 * them too. Two registries support this: one ties flows to the QObject that owns them, the other
 * holds each coroutine from its beginning until its frame is destroyed.
 */
#include "engine/core/flow.h"

#include <QObject>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/log.h"

namespace detail {
namespace {

struct Owner {
    FlowSet flows;
    bool isDead = false;
};

// Both registries outlive every static object, since those may still hold tasks when the process ends.
std::unordered_map<const QObject*, Owner>& Owners() {
    static auto* owners = new std::unordered_map<const QObject*, Owner>;
    return *owners;
}

std::unordered_set<Flow*>& Coroutines() {
    static auto* coroutines = new std::unordered_set<Flow*>;
    return *coroutines;
}

// The first call for an object also connects to its destruction. The entry is erased only after
// its flows are cancelled, so that a later object at the same address starts afresh.
Owner& OwnerOf(const QObject* object) {
    const auto [entry, isNew] = Owners().try_emplace(object);
    if (isNew) {
        QObject::connect(object, &QObject::destroyed, [object] {
            Flow::CancelOwnedBy(object);
            Owners().erase(object);
        });
    }
    return entry->second;
}

bool IsLive(const std::weak_ptr<Flow>& reference) {
    const auto flow = reference.lock();
    return flow && flow->IsPending();
}

}  // namespace

Flow::~Flow() {
    if (m_Error && !m_isErrorSeen) LogUnhandled(m_Error);
}

void Flow::Settle(Status status) {
    if (!IsPending()) return;
    m_Status = status;
    for (const auto& waiter : std::exchange(m_Waiters, {})) {
        if (const auto flow = waiter.lock()) flow->Wake();
    }
}

void Flow::Cancel(Reach reach) {
    if (!IsPending()) return;
    if (m_isRunning) {
        // The wider reach wins: Ownerless followed by Everything leaves Everything.
        m_Doom = std::max(reach, m_Doom.value_or(reach));
        return;
    }
    // Destroying the frame may release the last other reference to this flow. The status changes
    // before that, so a nested Cancel returns at once and HasWaiters no longer counts this flow.
    const auto self = shared_from_this();
    m_Status = Status::Cancelled;

    // Innermost first, as a stack would unwind.
    if (const auto awaited = std::exchange(m_Awaited, nullptr)) {
        const bool isReached = reach == Reach::Everything || !awaited->m_hasOwner;
        if (isReached && !awaited->m_isShared && !awaited->HasWaiters()) awaited->Cancel(reach);
    }
    DestroyFrame();
    for (const auto& waiter : std::exchange(m_Waiters, {})) {
        if (const auto flow = waiter.lock()) flow->Wake();
    }
}

void Flow::SetOwner(const QObject* owner) {
    m_hasOwner = true;
    Owner& record = OwnerOf(owner);
    if (record.isDead) {
        Cancel(Reach::Ownerless);
    } else {
        record.flows.Add(shared_from_this());
    }
}

void Flow::BeginCoroutine(std::coroutine_handle<> frame) {
    m_Frame = frame;
    m_isRunning = true;
    Coroutines().insert(this);
}

bool Flow::SuspendOn(const std::shared_ptr<Flow>& awaited) {
    const bool mustUnwind = m_Doom || awaited->m_Status == Status::Cancelled;
    if (!mustUnwind && !awaited->IsPending()) return false;

    // Cleared before Cancel, which would otherwise only note the doom again and leave the frame
    // standing.
    m_isRunning = false;
    m_Awaited = awaited;
    if (mustUnwind) {
        Cancel(m_Doom.value_or(Reach::Ownerless));
    } else {
        awaited->m_Waiters.push_back(weak_from_this());
    }
    return true;
}

void Flow::EndCoroutine() {
    const auto self = shared_from_this();
    // The coroutine's locals are gone before any waiter resumes.
    DestroyFrame();
    m_isRunning = false;
    Settle(m_Error ? Status::Failed : Status::Done);
}

void Flow::RethrowIfFailed() {
    if (m_Status != Status::Failed) return;
    m_isErrorSeen = true;
    std::rethrow_exception(m_Error);
}

void Flow::Wake() {
    if (!IsPending()) return;
    if (m_Doom || m_Awaited->m_Status == Status::Cancelled) return Cancel(m_Doom.value_or(Reach::Ownerless));
    m_Awaited = nullptr;
    m_isRunning = true;
    m_Frame.resume();
}

void Flow::DestroyFrame() {
    if (!m_Frame) return;
    Coroutines().erase(this);
    std::exchange(m_Frame, nullptr).destroy();
}

bool Flow::HasWaiters() const { return std::ranges::any_of(m_Waiters, IsLive); }

void Flow::CancelOwnedBy(const QObject* owner) {
    Owner& record = OwnerOf(owner);
    // Set first, so that a flow given to this owner during the unwinding is cancelled too.
    record.isDead = true;
    record.flows.Cancel(Reach::Ownerless);
}

void Flow::CancelAll() {
    FlowSet all;
    // Copied first, as each cancelled coroutine erases itself from the registry.
    for (Flow* flow : Coroutines()) all.Add(flow->shared_from_this());
    all.Cancel(Reach::Everything);
}

void FlowSet::Add(const std::shared_ptr<Flow>& flow) {
    // Sweeping only when full spares most calls the search: with four entries, three finished, one
    // stays and the new one needs no reallocation.
    if (m_Flows.size() == m_Flows.capacity()) std::erase_if(m_Flows, std::not_fn(IsLive));
    m_Flows.push_back(flow);
}

void FlowSet::Cancel(Flow::Reach reach) {
    // Newest first, so that a task unwinds before the one that started it.
    const auto flows = std::exchange(m_Flows, {});
    for (auto reference = flows.rbegin(); reference != flows.rend(); ++reference) {
        if (const auto flow = reference->lock()) flow->Cancel(reach);
    }
}

}  // namespace detail
