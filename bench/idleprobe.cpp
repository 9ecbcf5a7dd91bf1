/*
 * Reports the moment a window is first painted and the event loop has nothing left to do. The
 * probe is a child of the window and watches the window's events for a paint. On the first
 * aboutToBlock of the dispatcher after that paint, it calls the windowIdle marker, prints the
 * clock, peak RSS and CPU time, and queues the application's quit.
 */
#include "idleprobe.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

// Marks the end of the measurement for an instruction count:
//   valgrind --tool=callgrind --dump-before=windowIdle PROGRAM
// writes the count up to here into a file of its own.
[[gnu::noipa]] void windowIdle() {}

namespace
{

class IdleProbe : public QObject
{
public:
    explicit IdleProbe(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &IdleProbe::aboutToBlock);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted_ = true;
        // Returning false only observes; the paint still reaches the window.
        return false;
    }

private:
    void aboutToBlock()
    {
        // reported_ keeps any later block before the quit from printing a second line.
        if (!painted_ || reported_)
            return;
        reported_ = true;
        windowIdle();
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto us = [](const timeval &t) { return t.tv_sec * 1000000LL + t.tv_usec; };
        std::printf("idle %lld %ld %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    usage.ru_maxrss, us(usage.ru_utime) + us(usage.ru_stime));
        std::fflush(stdout);
        // The quit is posted through a zero timer rather than called from inside aboutToBlock.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }

    bool painted_ = false;
    bool reported_ = false;
};

} // namespace

void reportWhenIdle(QWidget *window)
{
    // The window owns the probe as its parent.
    new IdleProbe(window);
}
