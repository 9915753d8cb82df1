// Dates: today, now, the general and short date texts and date serials. The texts are fixed
// (month/day/year, English names) whatever the locale, so that files and reports read the same
// everywhere.
#include "DecimalText.h"
#include "Error.h"
#include "Variant.h"

#include <QLocale>
#include <QTimeZone>
#include <cmath>

namespace vb {

namespace {

const QDate& SerialEpoch()
{
    static const QDate epoch(1899, 12, 30);
    return epoch;
}

} // namespace

QDateTime Now()
{
    // The original's clock has whole seconds.
    QDateTime now = QDateTime::currentDateTime();
    QTime t = now.time();
    now.setTime(QTime(t.hour(), t.minute(), t.second()));
    return now;
}

QDateTime Today()
{
    return QDate::currentDate().startOfDay();
}

QString ShortDate(const QDateTime& d)
{
    QDate date = d.date();
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

QString GeneralDate(const QDateTime& d)
{
    QTime t = d.time();
    if (t == QTime(0, 0))
        return ShortDate(d);
    int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1 %2:%3:%4 %5")
        .arg(ShortDate(d))
        .arg(hour12)
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

namespace detail {

double DateSerial(const QDateTime& d)
{
    double days = static_cast<double>(SerialEpoch().daysTo(d.date()));
    double fraction = d.time().msecsSinceStartOfDay() / 86400000.0;
    return days + fraction;
}

QDateTime DateFromSerial(double serial)
{
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6)
        Raise(6);
    double days = std::floor(serial);
    // Whole seconds, as the original keeps them.
    auto seconds = static_cast<int>(std::llround((serial - days) * 86400.0));
    QDate date = SerialEpoch().addDays(static_cast<qint64>(days));
    if (seconds >= 86400) {
        date = date.addDays(1);
        seconds -= 86400;
    }
    return QDateTime(date, QTime(0, 0).addSecs(seconds));
}

std::optional<QDateTime> ParseDateText(const QString& text)
{
    static const char* const formats[] = {
        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd", "M/d/yyyy h:mm:ss AP",
        "M/d/yyyy h:mm AP",    "M/d/yyyy H:mm:ss",     "M/d/yyyy",   "MMMM d, yyyy",
        "d-MMM-yyyy",
    };
    const QLocale c = QLocale::c();
    QString trimmed = Trim(text);
    for (const char* format : formats) {
        QDateTime d = c.toDateTime(trimmed, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

} // namespace detail

} // namespace vb
