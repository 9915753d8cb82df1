// String functions: 1-based positions, blanks-only trimming, binary comparison, error 5.
#include "RuntimeTestSupport.h"
#include "platform/runtime/Variant.h"

using namespace vb;

TEST(Strings, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    // Only spaces are trimmed. Tabs, carriage returns and line feeds stay, so " \r\n" keeps its
    // "\r\n".
    EXPECT_EQ(Trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    EXPECT_EQ(Trim(QStringLiteral(" \r\n")), QStringLiteral("\r\n"));
    EXPECT_EQ(LTrim(QStringLiteral("  x  ")), QStringLiteral("x  "));
    EXPECT_EQ(RTrim(QStringLiteral("  x  ")), QStringLiteral("  x"));
    // An all-blank text trims to an empty text.
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
}

TEST(Strings, MidLeftRight)
{
    const QString s = QStringLiteral("abcdef");
    // Positions are 1-based: start 2 with length 3 of "abcdef" is "bcd". A length running past the
    // end is cut to what is left.
    EXPECT_EQ(Mid(s, 2, 3), QStringLiteral("bcd"));
    EXPECT_EQ(Mid(s, 4), QStringLiteral("def"));
    EXPECT_EQ(Mid(s, 5, 10), QStringLiteral("ef"));
    EXPECT_EQ(Mid(s, 6, 1), QStringLiteral("f"));   // a start at the last character
    EXPECT_EQ(Mid(s, 6, 9), QStringLiteral("f"));
    // A start one past the end gives empty text instead of an error, and a length of 0 does too.
    EXPECT_EQ(Mid(s, 7), QString());
    EXPECT_EQ(Mid(s, 3, 0), QString());
    EXPECT_EQ(Left(s, 2), QStringLiteral("ab"));
    EXPECT_EQ(Left(s, 10), s);
    EXPECT_EQ(Right(s, 3), QStringLiteral("def"));
    EXPECT_EQ(Right(QStringLiteral("Mallard.TOV"), 3), QStringLiteral("TOV"));
    EXPECT_EQ(Left(QString(), 0), QString());
}

TEST(Strings, BadPositionsRaiseInvalidArgument)
{
    const QString s = QStringLiteral("abc");
    // A start of 0, a negative length or count, and an InStr start of 0 each raise 5 instead of
    // being clamped.
    EXPECT_TRUE(RaisesError(5, [&] { Mid(s, 0); }));
    EXPECT_TRUE(RaisesError(5, [&] { Mid(s, 0, 1); }));
    EXPECT_TRUE(RaisesError(5, [&] { Mid(s, 1, -1); }));
    EXPECT_TRUE(RaisesError(5, [&] { Right(s, -1); }));
    EXPECT_TRUE(RaisesError(5, [&] { InStr(0, s, QStringLiteral("a")); }));
    // A grid caption with its last character cut: Left(caption, Len(caption) - 1) on "".
    const QString caption;
    // Len of an empty caption is 0, so the count becomes -1 and Left raises 5 instead of returning
    // empty text.
    EXPECT_TRUE(RaisesError(5, [&] { Left(caption, Len(caption) - 1); }));
}

TEST(Strings, InStrFindsOneBasedPositions)
{
    const QString line = QStringLiteral("Scenario ID: 12, File Name: MALLARD.TOV,");
    // InStr gives 1-based positions: the colon is at 12 and the comma at 16, so Mid from 13 for 16
    // - 12 - 1 = 3 characters gives " 12", which trims to 12.
    int colon = InStr(line, QStringLiteral(":"));
    int comma = InStr(line, QStringLiteral(","));
    EXPECT_EQ(colon, 12);
    EXPECT_EQ(comma, 16);
    EXPECT_EQ(CLng(Trim(Mid(line, colon + 1, comma - colon - 1))), 12);
    // Searching from 13 skips the first colon and finds the second one at 27.
    EXPECT_EQ(InStr(13, line, QStringLiteral(":")), 27);
    EXPECT_EQ(InStr(QStringLiteral("abc"), QStringLiteral("x")), 0);
    EXPECT_EQ(InStr(QStringLiteral("Abc"), QStringLiteral("a")), 0);  // binary comparison
    // An empty search text is found at the start position (1 or 2), except inside an empty text,
    // which gives 0. A start past the length also gives 0.
    EXPECT_EQ(InStr(QStringLiteral("abc"), QString()), 1);
    EXPECT_EQ(InStr(2, QStringLiteral("abc"), QString()), 2);
    EXPECT_EQ(InStr(QString(), QString()), 0);
    EXPECT_EQ(InStr(5, QStringLiteral("abc"), QStringLiteral("a")), 0);
}

TEST(Strings, CaseAndLength)
{
    EXPECT_EQ(UCase(QStringLiteral("Mallard.tov")), QStringLiteral("MALLARD.TOV"));
    EXPECT_EQ(LCase(QStringLiteral("TOV")), QStringLiteral("tov"));
    EXPECT_EQ(Len(QString()), 0);
    // vbCrLf counts as two characters, so 3 + 2 = 5.
    EXPECT_EQ(Len(QStringLiteral("abc") + vbCrLf), 5);
    EXPECT_EQ(vbTab, QStringLiteral("\t"));
    EXPECT_EQ(Chr(13) + Chr(10), vbCrLf);
    // Codes just outside 0 to 255, here -1 and 256, raise 5.
    EXPECT_TRUE(RaisesError(5, [] { Chr(-1); }));
    EXPECT_TRUE(RaisesError(5, [] { Chr(256); }));
}
