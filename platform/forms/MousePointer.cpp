/*
 * Keeps one on/off hourglass flag and sets or restores the application's override cursor only when
 * the flag changes.
 */
#include "platform/forms/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace forms {

namespace {
bool gHourglass = false;
}

void SetHourglass()
{
    if (gHourglass)
        return;
    gHourglass = true;
    // Without a GUI application only the flag changes, so IsHourglass still reports it.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void ResetPointer()
{
    if (!gHourglass)
        return;
    gHourglass = false;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

bool IsHourglass() { return gHourglass; }

} // namespace forms
