#pragma once
// The one path from the shared services to a message box and the mouse pointer.
#include <QString>

namespace Utilities {

enum BoxFlags { vbOKOnly = 0, vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64 };

// Shows a message box with the original flag values; an empty title shows the application's.
int ShowBox(const QString& Prompt, int Flags, const QString& Title);
// Puts the mouse pointer back to the default arrow.
void ResetMousePointer();

} // namespace Utilities
