#pragma once

// What a measured program does when the bench asks it: each line on standard input names a number of seconds, and the
// program answers with "idle P", the share of one core in percent that the whole process used over that much real
// time. The bench asks two programs at once, so that both are measured under the same load.

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <ctime>

class CpuMeter : public QObject {
public:
    CpuMeter() : m_Input(STDIN_FILENO, QSocketNotifier::Read) {
        connect(&m_Input, &QSocketNotifier::activated, this, &CpuMeter::Read);
        std::printf("ready\n");
        std::fflush(stdout);
    }

private:
    static double ProcessSeconds() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

    void Read() {
        char line[32] = {};
        const ssize_t length = read(STDIN_FILENO, line, sizeof line - 1);
        if (length <= 0) return QCoreApplication::exit(0);
        const double seconds = std::atof(line);
        const double before = ProcessSeconds();
        m_RealTime.start();
        QTimer::singleShot(static_cast<int>(seconds * 1000), this, [this, before] {
            const double real = static_cast<double>(m_RealTime.nsecsElapsed()) / 1e9;
            std::printf("idle %.2f\n", 100 * (ProcessSeconds() - before) / real);
            std::fflush(stdout);
        });
    }

    QSocketNotifier m_Input;
    QElapsedTimer m_RealTime;
};
