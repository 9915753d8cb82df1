#include "platform/forms/Application.h"

#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>
#include <QWidget>

namespace forms {

namespace {
QPointer<QWidget> gMainWindow;
QPointer<QMdiArea> gMdiArea;
bool gEnding = false;
bool gClosing = false;
std::function<void()> gTerminator;
ErrorReporter gReporter;
} // namespace

QString AppTitle() { return QStringLiteral("Tessamere"); }

void setMainWindow(QWidget* mainWindow, QMdiArea* area)
{
    gMainWindow = mainWindow;
    gMdiArea = area;
}
QWidget* mainWindow() { return gMainWindow; }
QMdiArea* mdiArea() { return gMdiArea; }

void End()
{
    gEnding = true;
    if (gTerminator)
        gTerminator();
    else
        QCoreApplication::exit(0);
}
bool IsEnding() { return gEnding; }
std::function<void()> setTerminator(std::function<void()> terminator)
{
    std::swap(gTerminator, terminator);
    return terminator;
}

bool IsClosing() { return gClosing; }
void setClosing(bool closing) { gClosing = closing; }

void DoEvents() { QCoreApplication::processEvents(); }

bool Guard(const QString& routine, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const vb::Error& e) {
        if (gReporter)
            gReporter(routine, e.Number(), e.Description());
    } catch (const std::exception& e) {
        if (gReporter)
            gReporter(routine, 0, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

ErrorReporter setErrorReporter(ErrorReporter reporter)
{
    std::swap(gReporter, reporter);
    return reporter;
}

void ResetApplicationState()
{
    gEnding = false;
    gClosing = false;
    gTerminator = nullptr;
}

} // namespace forms
