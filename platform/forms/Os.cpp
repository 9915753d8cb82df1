#include "platform/forms/Os.h"

#include <QCoreApplication>

namespace forms {
namespace {
QString gLogonOverride;
QString gAppPathOverride;
}
QString LogonName() { return gLogonOverride.isNull() ? QString::fromLocal8Bit(qgetenv("USER")) : gLogonOverride; }
void setLogonNameOverride(const QString& name) { gLogonOverride = name; }
QString AppPath() { return gAppPathOverride.isNull() ? QCoreApplication::applicationDirPath() : gAppPathOverride; }
void setAppPathOverride(const QString& folder) { gAppPathOverride = folder; }
} // namespace forms
