// Dates (today, now, general and short texts) and the error table with its per-statement skips.
#include "RuntimeTestSupport.h"
#include "platform/runtime/Variant.h"

#include <vector>

using namespace vb;

TEST(Dates, GeneralAndShortDateTexts)
{
    // Each row pairs a date-time with its General Date text.
    const struct {
        QDateTime value;
        const char* general;
    } table[] = {
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "3/5/2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "3/5/2024 2:07:09 PM"},
        {QDateTime(QDate(2024, 12, 25), QTime(0, 30)), "12/25/2024 12:30:00 AM"},
        {QDateTime(QDate(2024, 12, 25), QTime(12, 0)), "12/25/2024 12:00:00 PM"},
        {QDateTime(QDate(2024, 1, 9), QTime(9, 5, 0)), "1/9/2024 9:05:00 AM"},
    };
    // GeneralDate leaves the time off only at exactly midnight. Otherwise the hour is unpadded
    // while minutes and seconds are padded, 00:30 prints as 12:30 AM and noon as 12:00 PM. CStr of
    // a date-time gives the same text.
    for (const auto& c : table) {
        EXPECT_EQ(GeneralDate(c.value), QString::fromLatin1(c.general));
        EXPECT_EQ(CStr(c.value), QString::fromLatin1(c.general));
    }
    // ShortDate drops the time even when there is one.
    EXPECT_EQ(ShortDate(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), QStringLiteral("3/5/2024"));
}

TEST(Dates, TodayHasNoTimeAndNowWholeSeconds)
{
    // Today is called first, so Now can only be the same or a later instant.
    QDateTime today = Today();
    QDateTime now = Now();
    EXPECT_EQ(today.time(), QTime(0, 0));
    // Now drops milliseconds and keeps whole seconds.
    EXPECT_EQ(now.time().msec(), 0);
    EXPECT_GE(now, today);
    EXPECT_LE(now.date(), today.date().addDays(1));  // midnight may pass between the calls
    EXPECT_EQ(CStr(today), ShortDate(today));       // a date without time prints no time
}

TEST(Errors, StandardDescriptions)
{
    // Descriptions must match letter for letter, including the trailing period some numbers carry
    // and others lack.
    const std::vector<std::pair<int, const char*>> table = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {53, "File not found"},
        {62, "Input past end of file"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {380, "Invalid property value"},
        {400, "Form already displayed; can't show modally"},
        {401, "Can't show non-modal form when modal form is displayed"},
        {438, "Object doesn't support this property or method"},
        {3020, "Update or CancelUpdate without AddNew or Edit."},
        {3021, "No current record."},
        {3022, "The changes you requested to the table were not successful because they would "
               "create duplicate values in the index, primary key, or relationship. Change the "
               "data in the field or fields that contain duplicate data, remove the index, or "
               "redefine the index to permit duplicate entries and try again."},
        {3027, "Cannot update. Database or object is read-only."},
        {3034, "You tried to commit or rollback a transaction without first beginning a transaction."},
        {3077, "Syntax error (missing operator) in expression."},
        {3164, "Field cannot be updated."},
        {3167, "Record is deleted."},
        {3218, "Could not update; currently locked."},
        {3265, "Item not found in this collection."},
        {3421, "Data type conversion error."},
        {32755, "Cancel was selected."},
    };
    for (const auto& [number, text] : table)
        EXPECT_EQ(ErrorText(number), QString::fromLatin1(text)) << number;
    // A number missing from the table gives an empty description.
    EXPECT_EQ(ErrorText(12345), QString());
}

TEST(Errors, DescriptionsWithAName)
{
    // For these numbers the second argument is put into the message.
    EXPECT_EQ(ErrorText(3024, QStringLiteral("/home/u/TOV.mdb")),
              QStringLiteral("Could not find file '/home/u/TOV.mdb'."));
    EXPECT_EQ(ErrorText(3044, QStringLiteral("/nowhere/x.mdb")),
              QStringLiteral("'/nowhere/x.mdb' is not a valid path. Make sure that the path name is "
                             "spelled correctly and that you are connected to the server on which "
                             "the file resides."));
    EXPECT_EQ(ErrorText(3061, QStringLiteral("1")), QStringLiteral("Too few parameters. Expected 1."));
    EXPECT_EQ(ErrorText(3070, QStringLiteral("Nme")),
              QStringLiteral("The Microsoft Jet database engine does not recognize 'Nme' as a valid "
                             "field name or expression."));
    EXPECT_EQ(ErrorText(3075, QStringLiteral("ID = not found")),
              QStringLiteral("Syntax error (missing operator) in query expression 'ID = not found'."));
    EXPECT_EQ(ErrorText(3078, QStringLiteral("qryReference")),
              QStringLiteral("The Microsoft Jet database engine cannot find the input table or query "
                             "'qryReference'. Make sure it exists and that its name is spelled "
                             "correctly."));
    // A number whose message has no place for a name ignores the extra argument.
    EXPECT_EQ(ErrorText(13, QStringLiteral("x")), QStringLiteral("Type mismatch"));
}

TEST(Errors, RaiseCarriesNumberAndDescription)
{
    // Raise throws a vb::Error; FAIL is reached only if it returns.
    try {
        Raise(13);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 13);
        EXPECT_EQ(e.Description(), QStringLiteral("Type mismatch"));
        // what() carries the same text as Description.
        EXPECT_STREQ(e.what(), "Type mismatch");
    }
    // The third argument also makes RaisesError compare the description, here one built with
    // ErrorText and passed to Raise explicitly.
    EXPECT_TRUE(RaisesError(3024, [] { Raise(3024, ErrorText(3024, QStringLiteral("/a/TOV.mdb"))); },
                            QStringLiteral("Could not find file '/a/TOV.mdb'.")));
    // The third constructor argument becomes Source.
    Error withSource(5, QStringLiteral("x"), QStringLiteral("GF_GetFileContent"));
    EXPECT_EQ(withSource.Source(), QStringLiteral("GF_GetFileContent"));
}

TEST(Errors, ResumeNextSwallowsOnlyTheListedNumbers)
{
    int steps = 0;
    // ResumeNext returns 0 when the work raises nothing, or the number of a listed error it
    // caught.
    EXPECT_EQ(ResumeNext({75}, [&] { ++steps; }), 0);
    EXPECT_EQ(ResumeNext({75, 76}, [&] { ++steps; Raise(76); }), 76);
    EXPECT_EQ(steps, 2);  // the work before the error stays done
    // A number that is not listed, here 53, passes through ResumeNext to the caller.
    EXPECT_TRUE(RaisesError(53, [] { ResumeNext({75}, [] { Raise(53); }); }));
    // The form without a list swallows any number and returns it.
    EXPECT_EQ(ResumeNext([] { Raise(3021); }), 3021);
    EXPECT_EQ(ResumeNext([] {}), 0);
}
