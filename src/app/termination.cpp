#include "app/termination.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

namespace {

int s_Wakeup = -1;

/// Next to nothing may be done in a signal handler, so it only wakes the event loop. A second signal ends the process.
void OnSignal(int number) {
    std::signal(number, SIG_DFL);
    eventfd_write(s_Wakeup, 1);
}

}  // namespace

void QuitOnTerminationSignals() {
    s_Wakeup = eventfd(0, EFD_CLOEXEC);
    if (s_Wakeup < 0) return;
    const auto* notifier = new QSocketNotifier(s_Wakeup, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        // One that the parent chose to ignore stays ignored, as nohup and a script's background jobs want.
        struct sigaction before{};
        if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        std::signal(number, OnSignal);
    }
}
