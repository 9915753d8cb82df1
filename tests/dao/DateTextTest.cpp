// Stored date texts read back as local dates and times: the same value whether a text is read for
// the first time or again, under any time zone, and the zone asked once for a text read in
// every row.
#include "DaoFixture.h"

#include "platform/dao/Connection.h"
#include "platform/dao/Recordset.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using namespace daotest;

// Sets TZ for the life of the object (and the C library's idea of the zone with it).
class ZoneScope {
public:
    explicit ZoneScope(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            old_ = old, hadOld_ = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope()
    {
        if (hadOld_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string old_;
    bool hadOld_ = false;
};

struct DateCase {
    const char* text;
    QDateTime expected;   // built directly in local time; invalid for a text that is no date
};

// The texts the program stores and a few that are none, with what a direct conversion gives under
// the zone in force now.
std::vector<DateCase> Cases()
{
    return {
        {"2024-03-05", QDate(2024, 3, 5).startOfDay()},
        {"2024-03-05 14:07:09", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
        {"2024-03-05T14:07", QDateTime(QDate(2024, 3, 5), QTime(14, 7))},
        {"2024-03-05 14:07", QDateTime(QDate(2024, 3, 5), QTime(14, 7))},
        // Spring forward in New York (02:00 -> 03:00) and Berlin's on the 31st.
        {"2024-03-10", QDate(2024, 3, 10).startOfDay()},
        {"2024-03-10 01:59:59", QDateTime(QDate(2024, 3, 10), QTime(1, 59, 59))},
        {"2024-03-10 02:30:00", QDateTime(QDate(2024, 3, 10), QTime(2, 30))},
        {"2024-03-10 03:00:00", QDateTime(QDate(2024, 3, 10), QTime(3, 0))},
        {"2024-03-31 02:30:00", QDateTime(QDate(2024, 3, 31), QTime(2, 30))},
        {"2024-11-03 01:30:00", QDateTime(QDate(2024, 11, 3), QTime(1, 30))},
        {"2024-02-30", QDateTime()},
        {"2024-03-05 25:00", QDateTime()},
        {"2024-03-05X14:07", QDateTime()},
        {"05/03/2024", QDateTime()},
    };
}

void ExpectSameDate(const QDateTime& got, const QDateTime& expected, const QString& what)
{
    EXPECT_EQ(got.isValid(), expected.isValid()) << qPrintable(what);
    if (!expected.isValid())
        return;
    EXPECT_EQ(got.timeSpec(), Qt::LocalTime) << qPrintable(what);
    EXPECT_EQ(got.date(), expected.date()) << qPrintable(what);
    EXPECT_EQ(got.time(), expected.time()) << qPrintable(what);
    EXPECT_EQ(got.offsetFromUtc(), expected.offsetFromUtc()) << qPrintable(what);
    EXPECT_EQ(got.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch()) << qPrintable(what);
}

// Each zone in turn, each text read twice: the second reading (remembered) is the first's, and
// both are the direct conversion under the zone in force, also after the zone changed.
TEST(DateTextTest, TextsGiveTheDirectConversionUnderEveryZone)
{
    for (const char* zone : {"America/New_York", "Europe/Berlin", "UTC", "America/New_York"}) {
        ZoneScope scope(zone);
        for (const DateCase& c : Cases()) {
            const QString text = QString::fromLatin1(c.text);
            for (int reading = 1; reading <= 2; ++reading)
                ExpectSameDate(dao::IsoToDate(text), c.expected,
                               QStringLiteral("%1 in %2, reading %3").arg(text, QString::fromLatin1(zone)).arg(reading));
        }
    }
}

TEST(DateTextTest, DaylightSavingDayKeepsItsOffsets)
{
    ZoneScope scope("America/New_York");
    EXPECT_EQ(dao::IsoToDate(QStringLiteral("2024-03-10 01:59:59")).offsetFromUtc(), -5 * 3600);
    EXPECT_EQ(dao::IsoToDate(QStringLiteral("2024-03-10 03:00:00")).offsetFromUtc(), -4 * 3600);
    EXPECT_EQ(dao::IsoToDate(QStringLiteral("2024-03-10")).offsetFromUtc(), -5 * 3600);
}

// A date read in every row of a long list asks the zone once, not once per row.
TEST_F(DaoTest, DateReadInEveryRowIsConvertedOnce)
{
    RawExec(db->handle(), "WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 509)"
                          " INSERT INTO tblSpecies (SpeciesID, Name, Added, Saved)"
                          " SELECT i, 'Bird ' || i, '2019-07-01', '2019-07-01 08:15:00' FROM n");
    const std::uint64_t before = dao::LocalTimeConversions();
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Added, Saved FROM tblSpecies WHERE SpeciesID >= 10"),
                                dao::RecordsetType::Snapshot);
    int rows = 0;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext(), ++rows) {
        EXPECT_EQ(Render(rs->Fields("Added")), "2019-07-01 00:00:00");
        EXPECT_EQ(Render(rs->Fields("Saved")), "2019-07-01 08:15:00");
    }
    EXPECT_EQ(rows, 500);
    EXPECT_LE(dao::LocalTimeConversions() - before, 2u) << "one conversion for each distinct text";
}

} // namespace
