// String functions, 1-based as in the original; a bad start or length raises 5.
#include "Error.h"
#include "Variant.h"

namespace vb {

namespace {

// Every argument check in this file raises 5 through here.
void RequireArgument(bool ok)
{
    if (!ok)
        Raise(5);
}

} // namespace

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString Trim(const QString& s)
{
    // Blanks only: a tab or a line end stays, as in the original.
    return LTrim(RTrim(s));
}

QString Mid(const QString& s, int start)
{
    RequireArgument(start >= 1);
    // A start past the end is no error: Mid("abc", 5) gives "".
    return start > s.size() ? QString() : s.mid(start - 1);
}

QString Mid(const QString& s, int start, int length)
{
    RequireArgument(start >= 1 && length >= 0);
    // QString::mid cuts a length that runs past the end: Mid("abc", 2, 10) is "bc".
    return start > s.size() ? QString() : s.mid(start - 1, length);
}

QString Left(const QString& s, int n)
{
    // An n larger than the string returns the whole string.
    RequireArgument(n >= 0);
    return s.left(n);
}

QString Right(const QString& s, int n)
{
    RequireArgument(n >= 0);
    return s.right(n);
}

int InStr(const QString& s, const QString& find)
{
    return InStr(1, s, find);
}

int InStr(int start, const QString& s, const QString& find)
{
    // Returns a 1-based position, or 0. InStr(2, "abcabc", "a") searches from index 1, finds index
    // 3 and returns 4; when nothing is found, indexOf's -1 becomes 0. An empty s gives 0 even when
    // find is empty.
    RequireArgument(start >= 1);
    if (s.isEmpty() || start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    return static_cast<int>(s.indexOf(find, start - 1, Qt::CaseSensitive)) + 1;
}

QString UCase(const QString& s)
{
    return s.toUpper();
}

QString LCase(const QString& s)
{
    return s.toLower();
}

int Len(const QString& s)
{
    return static_cast<int>(s.size());
}

QString Chr(int code)
{
    // QChar takes the code as one UTF-16 unit, so 0..255 are the Latin-1 characters.
    RequireArgument(code >= 0 && code <= 255);
    return QString(QChar(code));
}

} // namespace vb
