#pragma once

// Shared by the two programs of scripts/bench-startup.sh: once `window` is on screen, prints the
// milliseconds since the launch time the script put in ORBILUNE_LAUNCHED_NS (wall clock,
// nanoseconds) and the resident memory in KiB, then ends the program.

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

inline void ReportWhenOnScreen(QWidget* window)
{
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
        if (window->windowHandle() == nullptr || !window->windowHandle()->isExposed())
            return;
        poll->stop();
        const long long now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const char* launched = std::getenv("ORBILUNE_LAUNCHED_NS");
        const double ms = launched ? static_cast<double>(now - std::atoll(launched)) / 1e6 : -1.0;
        long rss = -1;
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:"))
                    rss = line.mid(6).trimmed().split(' ').first().toLong();
            }
        }
        // For the table of where the memory goes: the resident pages of every mapping, on request.
        if (const char* smaps = std::getenv("ORBILUNE_STARTUP_SMAPS")) {
            QFile in(QStringLiteral("/proc/self/smaps"));
            QFile out(QString::fromLocal8Bit(smaps));
            if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                out.write(in.readAll());
        }
        std::printf("%.1f %ld\n", ms, rss);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    poll->start(1);
}
