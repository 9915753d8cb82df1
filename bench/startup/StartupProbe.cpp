// Loaded into a started process (LD_PRELOAD) by the start-up bench, so that the program is timed as
// its user starts it, from its own executable, with nothing of the bench linked into it. At the
// first paint of the widget named by TOV_PROBE_TARGET (or of a widget inside it) and
// TOV_PROBE_REST_MS milliseconds of the event loop after it, the probe writes the resident memory
// of the process (KiB, a 64-bit integer) on the pipe TOV_PROBE_FD and ends the process at once, so
// that the figure is the time to the first window and not the time to tear the process down.
#include "../ResidentMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using tovbench::ResidentKiB;

// The descriptor given, when it is the bench's pipe: a number that names another file (the
// database, say) is never written to.
int ReportPipe()
{
    const char* text = std::getenv("TOV_PROBE_FD");
    if (!text)
        return -1;
    const int fd = std::atoi(text);
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode) ? fd : -1;
}

class FirstPaint : public QObject {
public:
    FirstPaint(QString target, int restMs) : target_(std::move(target)), restMs_(restMs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!reported_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && inTarget(static_cast<QWidget*>(watched))) {
            reported_ = true;
            // The paint itself is part of the wait: report once it has been done.
            QTimer::singleShot(restMs_, [] {
                const long long kib = ResidentKiB();
                const int fd = ReportPipe();
                if (fd < 0 || ::write(fd, &kib, sizeof kib) != sizeof kib)
                    _exit(3);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool inTarget(const QWidget* w) const
    {
        for (const QWidget* p = w; p; p = p->parentWidget())
            if (p->objectName() == target_)
                return true;
        return false;
    }
    QString target_;
    int restMs_;
    bool reported_ = false;
};

void InstallProbe()
{
    const QString target = qEnvironmentVariable("TOV_PROBE_TARGET");
    if (target.isEmpty())
        return;
    auto* probe = new FirstPaint(target, qEnvironmentVariableIntValue("TOV_PROBE_REST_MS"));
    QCoreApplication::instance()->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
