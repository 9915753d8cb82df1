/*
 * Path and file helpers that accept a name in the wrong letter case. ResolvePath walks a path
 * component by component. It keeps each component that exists as written, else takes the single
 * entry CaseVariant finds without regard to case. The public operations resolve their path first,
 * check existence and type, and raise a numbered error on failure. Writes add CR LF and encode
 * UTF-8. WriteLineWhole goes through QSaveFile, so the target is replaced only at commit, and a
 * test hook held in a function-local static can fail it just before. Reads decode UTF-8 and fall
 * back to Latin-1.
 */
#include "platform/forms/Files.h"

#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <sys/stat.h>

namespace forms {

namespace {

// The entry of `folder` named `name` without regard to case; "" when none or more than one.
QString CaseVariant(const QString& folder, const QString& name)
{
    // An empty folder stands for the current directory, for the first component of a relative
    // path. Hidden and system entries count both as matches and for ambiguity.
    const QStringList entries =
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QString match;
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!match.isEmpty())
            return QString();   // ambiguous: "a.txt" and "A.TXT" both exist
        match = entry;
    }
    return match;
}

QString Decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sequence makes the whole content Latin-1, which maps every byte to one
    // character and so cannot fail.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QByteArray ReadAll(const QString& path)
{
    const QString resolved = ResolvePath(path);
    QFileInfo info(resolved);
    // A missing path or a folder raises 53 before any open; a file that exists but will not open
    // raises 70.
    if (!info.exists() || info.isDir())
        vb::Raise(53);
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly))
        vb::Raise(70);
    return file.readAll();
}

} // namespace

QString JoinPath(const QString& a, const QString& b)
{
    // An empty side returns the other unchanged, so JoinPath("", "x") stays the relative "x".
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    QString left = a;
    // Trailing slashes are trimmed but a lone "/" is kept. JoinPath("/a//", "/b") gives "/a/b",
    // and JoinPath("/", "b") gives "/b", not "//b".
    while (left.size() > 1 && left.endsWith(QLatin1Char('/')))
        left.chop(1);
    QString right = b;
    while (right.startsWith(QLatin1Char('/')))
        right.remove(0, 1);
    return left == QLatin1String("/") ? left + right : left + QLatin1Char('/') + right;
}

QString JoinPath(const QStringList& parts)
{
    QString path;
    for (const QString& p : parts)
        path = JoinPath(path, p);
    return path;
}

QString ResolvePath(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    // Doubled slashes give empty parts, which are dropped; an absolute path gets its root back by
    // starting from "/".
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString resolved = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString exact = JoinPath(resolved, parts[i]);
        // "." and ".." are taken as written, with no case search for them.
        if (parts[i] == QLatin1String(".") || parts[i] == QLatin1String("..") || QFileInfo::exists(exact)) {
            resolved = exact;
            continue;
        }
        const QString variant = CaseVariant(resolved, parts[i]);
        if (variant.isEmpty()) {   // nothing to find: the rest as written
            for (int j = i; j < parts.size(); ++j)
                resolved = JoinPath(resolved, parts[j]);
            break;
        }
        resolved = JoinPath(resolved, variant);
    }
    // split() dropped the trailing slash, so it is put back for callers that mark folders with it.
    if (path.endsWith(QLatin1Char('/')) && !resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved;
}

// An empty path is rejected first, because ResolvePath returns it unchanged.
bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(ResolvePath(path)).isFile(); }

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(ResolvePath(path)).isDir(); }

void MkDir(const QString& path)
{
    const QString resolved = ResolvePath(path);
    // The existence check runs after resolution, so "Data" raises 75 when "data" exists.
    if (QFileInfo::exists(resolved))
        vb::Raise(75);
    const QString parent = QFileInfo(resolved).absolutePath();
    if (!QFileInfo(parent).isDir())
        vb::Raise(76);
    // EEXIST here means the folder appeared after the check above, and it still maps to 75.
    if (::mkdir(QFile::encodeName(resolved).constData(), 0777) != 0)
        vb::Raise(errno == EEXIST ? 75 : 70);
}

void Kill(const QString& path)
{
    const QString resolved = ResolvePath(path);
    QFileInfo info(resolved);
    // exists() follows symbolic links, so the isSymLink test lets a link whose target is gone
    // still be removed.
    if (!info.exists() && !info.isSymLink())
        vb::Raise(53);
    if (info.isDir() || !QFile::remove(resolved))
        vb::Raise(70);
}

void WriteTextLine(const QString& path, const QString& line, bool append)
{
    const QString resolved = ResolvePath(path);
    if (!QFileInfo(QFileInfo(resolved).absolutePath()).isDir())
        vb::Raise(76);
    QFile file(resolved);
    // Append creates a missing file; Truncate empties an existing one before the write.
    const auto mode = QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!file.open(mode))
        vb::Raise(70);
    const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
    if (file.write(bytes) != bytes.size())
        vb::Raise(70);
}

namespace {

std::function<int(const QString&)>& WriteFault()
{
    static std::function<int(const QString&)> fault;
    return fault;
}

// The error number of a failed write, from the system's reason.
[[noreturn]] void RaiseWriteError(int err)
{
    // EDQUOT is not defined everywhere and is counted as a full disk when it is. Anything
    // unlisted, errno 0 included, raises 75.
    switch (err) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        vb::Raise(61);
    case ENAMETOOLONG:
        vb::Raise(64);
    case ENOENT:
    case ENOTDIR:
        vb::Raise(76);
    case EACCES:
    case EPERM:
    case EROFS:
        vb::Raise(70);
    default:
        vb::Raise(75);
    }
}

} // namespace

bool FileNameTooLong(const QString& fileName)
{
    // Only the last component is measured, in UTF-8 bytes: 200 letters of two bytes each make 400
    // bytes, which is too long.
    return QFileInfo(fileName).fileName().toUtf8().size() > kMaxFileNameBytes;
}

void SetWriteLineWholeFault(std::function<int(const QString& path)> fault) { WriteFault() = std::move(fault); }

void WriteLineWhole(const QString& path, const QString& line)
{
    const QString resolved = ResolvePath(path);
    if (!QFileInfo(QFileInfo(resolved).absolutePath()).isDir())
        vb::Raise(76);
    if (FileNameTooLong(resolved))
        vb::Raise(64);
    if (QFileInfo(resolved).isDir())
        vb::Raise(75);
    QSaveFile file(resolved);
    // errno is cleared before each step so an old value is not read as this step's reason. A
    // failed open that sets no errno is treated as EACCES, giving 70.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        RaiseWriteError(errno != 0 ? errno : EACCES);
    const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // errno is saved first because cancelWriting may change it.
        const int err = errno;
        file.cancelWriting();
        RaiseWriteError(err);
    }
    // The hook runs after the content is flushed and before commit. cancelWriting drops the
    // temporary file, so the old file stays.
    if (WriteFault()) {
        if (const int number = WriteFault()(resolved); number != 0) {
            file.cancelWriting();
            vb::Raise(number);
        }
    }
    errno = 0;
    // commit performs the rename; a failure with errno left at 0 raises 75.
    if (!file.commit())
        RaiseWriteError(errno);
}

QString ReadFirstLine(const QString& path)
{
    const QByteArray bytes = ReadAll(path);
    // Only a file with no bytes raises 62; a file holding just "\r\n" returns an empty string.
    if (bytes.isEmpty())
        vb::Raise(62);
    // end starts at the size, so a file with no line end returns its whole content; "a\r\nb" stops
    // at the CR and gives "a".
    qsizetype end = bytes.size();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            end = i;
            break;
        }
    return Decode(bytes.left(end));
}

// Line ends stay in the result; only the decoding is applied.
QString ReadTextFile(const QString& path) { return Decode(ReadAll(path)); }

} // namespace forms
