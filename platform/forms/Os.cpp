#include "platform/forms/Os.h"

#include <QCoreApplication>

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace forms {

namespace {
QString gLogonOverride;
QString gAppPathOverride;

QString AccountName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    for (const char* variable : {"USER", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return QString();
}
} // namespace

QString LogonName() { return gLogonOverride.isNull() ? AccountName() : gLogonOverride; }

void setLogonNameOverride(const QString& name) { gLogonOverride = name; }

QString AppPath()
{
    if (!gAppPathOverride.isNull())
        return gAppPathOverride;
    QString path = QCoreApplication::applicationDirPath();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

void setAppPathOverride(const QString& folder) { gAppPathOverride = folder; }

} // namespace forms
