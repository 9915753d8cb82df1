/*
 * Answers the logon name and the application folder, each of which a test can replace through a
 * file-level override. A null override QString means none, so an empty but non-null one makes the
 * function return "". AppPath works out ApplicationFolder from the executable's folder on its
 * first call and keeps it for the rest of the run, while the override is checked again on every
 * call.
 */
#include "platform/forms/Os.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace forms {

namespace {
QString gLogonOverride;
QString gAppPathOverride;

QString AccountName()
{
    // sysconf returns -1 when the system sets no limit, so 16384 bytes are used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A successful call can still leave found null when the account has no entry; USER, then
    // LOGNAME, are tried next.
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
    // Worked out once: setting TESSAMERE_HOME after the first call changes nothing.
    static const QString folder = ApplicationFolder(QCoreApplication::applicationDirPath());
    return folder;
}

QString ApplicationFolder(const QString& executableFolder)
{
    const auto clean = [](const QString& path) {
        QString folder = QDir::cleanPath(QDir(path).absolutePath());
        // Strips trailing slashes but keeps the root "/" itself.
        while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        return folder;
    };
    const QString home = qEnvironmentVariable("TESSAMERE_HOME");
    if (!home.isEmpty())
        return clean(home);
    // Name filters match without regard to case unless told otherwise.
    if (!QDir(executableFolder).entryList({QStringLiteral("TOV.mdb")}, QDir::Files).isEmpty())
        return clean(executableFolder);
    // The XDG rule: a relative XDG_DATA_HOME is ignored.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME falls back to ~/.local/share.
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return clean(data + QStringLiteral("/tessamere"));
}

void setAppPathOverride(const QString& folder) { gAppPathOverride = folder; }

} // namespace forms
