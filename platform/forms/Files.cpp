#include "platform/forms/Files.h"

#include <QDir>
#include <QFileInfo>

namespace forms {
QString JoinPath(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    QString left = a;
    while (left.size() > 1 && left.endsWith('/'))
        left.chop(1);
    QString right = b;
    while (right.startsWith('/'))
        right.remove(0, 1);
    return left == QLatin1String("/") ? left + right : left + '/' + right;
}
QString JoinPath(const QStringList& parts)
{
    QString path;
    for (const QString& p : parts)
        path = JoinPath(path, p);
    return path;
}
QString ResolvePath(const QString& path) { return path; }
bool FileExists(const QString& path) { return QFileInfo(ResolvePath(path)).isFile(); }
bool FolderExists(const QString& path) { return QFileInfo(ResolvePath(path)).isDir(); }
void MkDir(const QString&) {}
void Kill(const QString&) {}
void WriteTextLine(const QString&, const QString&, bool) {}
QString ReadFirstLine(const QString&) { return QString(); }
QString ReadTextFile(const QString&) { return QString(); }
} // namespace forms
