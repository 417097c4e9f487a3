#include "app/termination.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>

namespace {

int s_Wakeup = -1;

/// When the first signal came, in nanoseconds of the monotonic clock; 0 until one has come.
std::atomic<std::int64_t> s_AskedAt{0};

/// Signals closer to the first than this are one request: a script's `timeout` signals the program and then its
/// process group, a moment apart, and means one close. Only someone who asks again after the close has had its chance
/// means to end the process at once.
constexpr std::int64_t kPatienceNs = 1'000'000'000;

std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Never 0, which stands for "not yet".
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec + 1;
}

/// Next to nothing may be done in a signal handler, so it only wakes the event loop, or ends the process.
void OnSignal(int number) {
    const int saved = errno;
    const std::int64_t now = Now();
    std::int64_t first = 0;
    if (s_AskedAt.compare_exchange_strong(first, now)) {
        eventfd_write(s_Wakeup, 1);
    } else if (now - first >= kPatienceNs) {
        // Asked again, and meant: ended by the signal itself, as if there had been no handler. It is held until this
        // handler returns.
        std::signal(number, SIG_DFL);
        std::raise(number);
    }
    errno = saved;
}

static_assert(std::atomic<std::int64_t>::is_always_lock_free, "a signal handler may only use a lock-free atomic");

}  // namespace

void QuitOnTerminationSignals() {
    s_Wakeup = eventfd(0, EFD_CLOEXEC);
    if (s_Wakeup < 0) return;
    auto* notifier = new QSocketNotifier(s_Wakeup, QSocketNotifier::Read, qApp);
    // One request is enough: the wake-up is not read, and would wake the loop again and again.
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        // One that the parent chose to ignore stays ignored, as nohup and a script's background jobs want.
        struct sigaction before{};
        if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        struct sigaction handling{};
        handling.sa_handler = OnSignal;
        sigemptyset(&handling.sa_mask);
        // A call that the signal breaks goes on, so that the close finds no read or write failed by it.
        handling.sa_flags = SA_RESTART;
        sigaction(number, &handling, nullptr);
    }
}
