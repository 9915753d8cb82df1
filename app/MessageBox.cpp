/*
 * Shows message boxes and restores the mouse pointer for the shared services.
 */
#include "app/MessageBox.h"

#include "app/Globals.h"

#include <QApplication>
#include <QMessageBox>

namespace Utilities {

int ShowBox(const QString& Prompt, int Flags, const QString& Title)
{
    QMessageBox box;
    box.setText(Prompt);
    box.setWindowTitle(Title.isEmpty() ? App::Title : Title);
    // Only the icon bits count: vbExclamation plus 4 is 52, and 52 & 0x70 gives 48, so a Warning
    // icon.
    switch (Flags & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    box.exec();
    // Returns 1 whichever button closed the box.
    return 1;
}

void ResetMousePointer()
{
    // Each restore pops only the top override cursor, so the loop runs until none is left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace Utilities
