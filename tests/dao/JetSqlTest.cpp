// Each construct of the original dialect run against a real database, compared with the rows
// the original would give.
#include "DaoFixture.h"

#include "platform/dao/JetSql.h"

using namespace daotest;

namespace {

// One SELECT in the dialect and the text its rows should give; the expected strings join fields
// with "|" and rows with ";", an empty string means no rows, and "Null" shows a Null value.
struct SelectCase {
    const char* what;
    const char* sql;
    const char* rows;
};

// Runs each SelectCase as its own test, with the DaoTest fixture supplying the database the
// statements read.
class JetSelect : public DaoTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(JetSelect, GivesTheOriginalsRows)
{
    const SelectCase& c = GetParam();
    // On a mismatch the message also prints what TranslateJetSql made of the statement, so a wrong
    // row can be traced to the rewrite SQLite was given rather than to the data.
    EXPECT_EQ(Rows(QString::fromUtf8(c.sql)), QString::fromUtf8(c.rows))
        << c.what << "\n  translated: " << dao::TranslateJetSql(QString::fromUtf8(c.sql)).toStdString();
}

// In the arithmetic cases, real division decides the numbers: 75*1/100 gives 0.75, not 0, and 10 -
// 6 / 4 * 2 works out as 10 - 1.5 * 2 = 7, where integer division would give 8. DISTINCTROW over
// one table keeps repeated values ("1;2;2;2"). NOT LIKE '*a*' gives no rows because all four names
// hold an "a", and the "%" case gives none because no name is literally "%" or "Mallar_".
const SelectCase kSelectCases[] = {
    {"bang between brackets", "SELECT [tblAE]![Mean] FROM tblAE WHERE tblAE!AEID = 1", "80"},
    {"bang as sort key", "SELECT ConsumerName FROM tblAE ORDER BY tblAE!ConsumerName", "duck;Robin"},
    {"& with numbers by CStr", "SELECT ConsumerName & ' eating ' & Mean FROM tblAE WHERE AEID = 1", "duck eating 80"},
    {"& with a fraction", "SELECT 'w=' & Weight FROM tblSpecies WHERE SpeciesID = 2", "w=0.077"},
    {"& with Null counts as empty", "SELECT Name & '/' & Weight & '/' FROM tblSpecies WHERE SpeciesID = 3", "Zebra finch//"},
    {"Null & Null is Null", "SELECT Weight & Added FROM tblSpecies WHERE SpeciesID = 3", "Null"},
    {"& binds looser than +", "SELECT 'n' & 1 + 2 FROM tblUnits WHERE UnitsID = 1", "n3"},
    {"& binds tighter than =", "SELECT Name FROM tblSpecies WHERE Name & 'x' = 'Mallardx'", "Mallard"},
    {"& inside a function call", "SELECT UCase(Description & '-' & UnitsID) FROM tblUnits WHERE UnitsID = 2", "KG-2"},
    {"& of Boolean columns prints True and False",
     "SELECT Name & ': ' & IsModel & '/' & [Flag] FROM tblSpecies WHERE SpeciesID IN (1, 2, 3) ORDER BY SpeciesID",
     "Mallard: True/True;american robin: False/False;Zebra finch: False/"},
    {"& of date columns prints the general date",
     "SELECT 'Added ' & Added & ', saved ' & tblSpecies.Saved FROM tblSpecies WHERE SpeciesID = 1",
     "Added 3/5/2024, saved 3/5/2024 2:07:09 PM"},
    {"& of a column named by its table's alias",
     "SELECT s.Name & ' ' & [s].[IsModel] & ' ' & u.Description FROM tblSpecies AS s INNER JOIN tblUnits u ON "
     "u.UnitsID = s.UnitsID WHERE s.SpeciesID = 2",
     "american robin False kg"},
    {"& of a Null date alone is Null", "SELECT Added & Saved FROM tblSpecies WHERE SpeciesID = 2", "Null"},
    {"& of a path", "SELECT [Description] & '\\' & [Factor] FROM tblUnits WHERE UnitsID = 3", "mg\\0.001"},
    {"= True tests nonzero", "SELECT Name FROM tblSpecies WHERE IsModel = True ORDER BY Name", "beaver;Mallard"},
    {"= True on a -1 value", "SELECT Name FROM tblSpecies WHERE Flag = True ORDER BY Name", "beaver;Mallard"},
    {"= False", "SELECT Name FROM tblSpecies WHERE IsModel = False ORDER BY Name", "american robin;Zebra finch"},
    {"<> True", "SELECT Name FROM tblSpecies WHERE Flag <> True", "american robin"},
    {"True on the left", "SELECT Name FROM tblSpecies WHERE True = IsModel ORDER BY SpeciesID", "Mallard;beaver"},
    {"True and False as values", "SELECT True, False FROM tblUnits WHERE UnitsID = 1", "1|0"},
    {"#date# literal", "SELECT Name FROM tblSpecies WHERE Added = #3/5/2024#", "Mallard"},
    {"#date# range", "SELECT Name FROM tblSpecies WHERE Added < #1/1/2024# ", "beaver"},
    {"LIKE with *", "SELECT Name FROM tblSpecies WHERE Name LIKE '*RO*'", "american robin"},
    {"LIKE with ?", "SELECT Name FROM tblSpecies WHERE Name LIKE 'm?llard'", "Mallard"},
    {"LIKE with a range", "SELECT Name FROM tblSpecies WHERE Name LIKE '[a-c]*' ORDER BY Name", "american robin;beaver"},
    {"LIKE with a negated range", "SELECT Name FROM tblSpecies WHERE Name LIKE '[!a-c]*' ORDER BY Name",
     "Mallard;Zebra finch"},
    {"NOT LIKE", "SELECT Name FROM tblSpecies WHERE Name NOT LIKE '*a*'", ""},
    {"% and _ are literal in LIKE", "SELECT Name FROM tblSpecies WHERE Name LIKE '%' OR Name LIKE 'Mallar_'", ""},
    {"LIKE with #", "SELECT Description FROM tblUnits WHERE Description & UnitsID LIKE 'k?#'", "kg"},
    {"DISTINCTROW", "SELECT DISTINCTROW UnitsID FROM tblSpecies ORDER BY UnitsID", "1;2;2;2"},
    {"TOP n", "SELECT TOP 2 Name FROM tblSpecies ORDER BY Name;", "american robin;beaver"},
    {"TOP n in a subquery",
     "SELECT Name FROM tblSpecies WHERE SpeciesID IN (SELECT TOP 1 SpeciesID FROM tblSpecies ORDER BY Weight DESC)",
     "beaver"},
    {"bracketed names", "SELECT [Name] FROM [tblSpecies] WHERE [SpeciesID] = 2", "american robin"},
    {"text compares without case", "SELECT Name FROM tblSpecies WHERE Name = 'MALLARD'", "Mallard"},
    {"text sorts without case", "SELECT Name FROM tblSpecies ORDER BY Name",
     "american robin;beaver;Mallard;Zebra finch"},
    {"double-quoted text", "SELECT Name FROM tblSpecies WHERE Name = \"mallard\"", "Mallard"},
    {"string literals are never rewritten", "SELECT 'a!b & c * ? True #1/1/2000# / DELETE *' FROM tblUnits WHERE UnitsID = 1",
     "a!b & c * ? True #1/1/2000# / DELETE *"},
    {"real division of integers", "SELECT 75*1/100 FROM tblUnits WHERE UnitsID = 1", "0.75"},
    {"division by a REAL column", "SELECT Factor/4 FROM tblUnits WHERE UnitsID = 2", "250"},
    {"division keeps precedence", "SELECT 10 - 6 / 4 * 2 FROM tblUnits WHERE UnitsID = 1", "7"},
    {"IIf", "SELECT Name, IIf(Weight > 1, 'big', 'small') FROM tblSpecies WHERE SpeciesID IN (1, 2)",
     "Mallard|big;american robin|small"},
    {"IIf with Null", "SELECT IIf(Weight > 1, 'big', 'small') FROM tblSpecies WHERE SpeciesID = 3", "small"},
    {"Nz", "SELECT Nz(Weight, 0), Nz(Name, '-') FROM tblSpecies WHERE SpeciesID = 3", "0|Zebra finch"},
    {"Format", "SELECT Format(Weight, '#0.00'), Format(Added, 'dd-mmm-yyyy') FROM tblSpecies WHERE SpeciesID = 1",
     "1.10|05-Mar-2024"},
    {"Trim and UCase", "SELECT Trim('  a b  '), UCase(Name) FROM tblSpecies WHERE SpeciesID = 4", "a b|BEAVER"},
    {"Val", "SELECT Val('2.5 g'), Val('abc') FROM tblUnits WHERE UnitsID = 1", "2.5|0"},
    {"RIGHT JOIN nested in parentheses",
     "SELECT tblSpecies.Name, tblUnits.Description FROM tblUnits RIGHT JOIN (tblSpecies LEFT JOIN tblAE ON "
     "tblSpecies.SpeciesID = tblAE.AEID) ON tblUnits.UnitsID = tblSpecies.UnitsID ORDER BY tblSpecies.SpeciesID",
     "Mallard|kg;american robin|kg;Zebra finch|g;beaver|kg"},
    {"Not (x) Is Null", "SELECT Name FROM tblSpecies WHERE Not (Weight) Is Null AND SpeciesID < 3", "Mallard;american robin"},
    {"CR LF, double blanks and a trailing ;", "SELECT  Name\r\nFROM tblSpecies\r\n WHERE  SpeciesID = 4;\r\n", "beaver"},
    {"ORDER BY a column alias", "SELECT Description AS Units FROM tblUnits ORDER BY Units DESC", "mg;kg;g"},
    {"HAVING without aggregate",
     "SELECT UnitsID, Count(*) FROM tblSpecies GROUP BY UnitsID HAVING UnitsID = 2", "2|3"},
    {"a view as a source", "SELECT Label FROM qryUnits WHERE UnitsID = 1", "g x1.0"},
};

// Each entry of kSelectCases becomes one test of the Constructs instantiation.
INSTANTIATE_TEST_SUITE_P(Constructs, JetSelect, ::testing::ValuesIn(kSelectCases));

// One action statement, the number of rows it must report changed, and a check query read
// afterwards to show what it changed.
struct ActionCase {
    const char* what;
    const char* sql;
    int affected;
    const char* check;   // a query whose rows show the result
    const char* rows;
};

// Runs each ActionCase as its own test on the DaoTest fixture's database.
class JetAction : public DaoTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(JetAction, ChangesWhatTheOriginalChanges)
{
    const ActionCase& c = GetParam();
    // The count is checked twice: as the value Execute returns and, on the next line, as
    // RecordsAffected read after it, so both report the same statement.
    EXPECT_EQ(db->Execute(QString::fromUtf8(c.sql), dao::dbFailOnError), c.affected) << c.what;
    EXPECT_EQ(db->RecordsAffected(), c.affected) << c.what;
    EXPECT_EQ(Rows(QString::fromUtf8(c.check)), QString::fromUtf8(c.rows)) << c.what;
}

// The expected rows follow from the data the check queries read: the WHERE on True matches the two
// model species (Mallard and beaver), so 2 rows change. Halving Mean where AEID = 2 turns 75 into
// 37.5 and leaves AEID 1 at 80. The inserted date reads back as text, and the lookup by 'ant'
// finds 'Ant' because text compares without case.
const ActionCase kActionCases[] = {
    {"DELETE *", "DELETE * FROM jtblLink WHERE ProjectID = 1", 2, "SELECT ProjectID FROM jtblLink", "2"},
    {"DELETE t.* FROM t", "DELETE jtblLink.* FROM jtblLink WHERE ScenarioID = 10", 2, "SELECT ScenarioID FROM jtblLink",
     "11"},
    {"SET x = True assigns 1", "UPDATE tblSpecies SET IsModel = True WHERE SpeciesID = 2", 1,
     "SELECT IsModel FROM tblSpecies WHERE SpeciesID = 2", "True"},
    {"SET with a WHERE on True", "UPDATE tblSpecies SET IsModel = False WHERE IsModel = True", 2,
     "SELECT Count(*) FROM tblSpecies WHERE IsModel <> 0", "0"},
    {"SET with &", "UPDATE tblUnits SET Description = Description & '_' & UnitsID WHERE UnitsID < 3", 2,
     "SELECT Description FROM tblUnits", "g_1;kg_2;mg"},
    {"INSERT with a date literal", "INSERT INTO tblSpecies (Name, Added) VALUES ('Ant', #12/1/2020#)", 1,
     "SELECT Added FROM tblSpecies WHERE Name = 'ant'", "2020-12-01 00:00:00"},
    {"SET with & of a Boolean column", "UPDATE tblSpecies SET Name = Name & ' ' & IsModel WHERE SpeciesID < 3", 2,
     "SELECT Name FROM tblSpecies WHERE SpeciesID < 3", "Mallard True;american robin False"},
    {"table-qualified WHERE of an UPDATE", "UPDATE tblAE SET Mean = Mean / 2 WHERE tblAE.AEID = 2", 1,
     "SELECT Mean FROM tblAE", "80;37.5"},
};

// Each entry of kActionCases becomes one test of the Constructs instantiation.
INSTANTIATE_TEST_SUITE_P(Constructs, JetAction, ::testing::ValuesIn(kActionCases));

// Both columns must read back under the one name both share, as the dialect names them, not under
// the name SQLite gives the second.
TEST_F(DaoTest, DuplicateColumnNamesKeepTheOriginalsNames)
{
    // A nested join makes SQLite call the second Mean "Mean:1".
    auto rs = db->OpenRecordset(
        "SELECT tblAE.Mean, tblWater.Mean FROM tblAE RIGHT JOIN (tblUnits LEFT JOIN tblWater ON "
        "tblUnits.UnitsID = tblWater.WaterID) ON tblAE.AEID = tblUnits.UnitsID ORDER BY tblUnits.UnitsID");
    ASSERT_EQ(rs->FieldCount(), 2);
    EXPECT_EQ(rs->FieldName(0), "Mean");
    EXPECT_EQ(rs->FieldName(1), "Mean");
    // A table-qualified name reaches the second column (80.5), while the bare name reads the first
    // (80).
    EXPECT_EQ(Render(rs->Fields("tblWater.Mean").Value()), "80.5");
    EXPECT_EQ(Render(rs->Fields("Mean").Value()), "80");
}

// The same table joined twice must be told apart by the qualifier each column came through.
TEST_F(DaoTest, FieldsNamedByTableAliasTellATableJoinedTwiceApart)
{
    // tblUnits joined as the species' units (kg) and, under an alias, by the species key (g).
    const char* joins = " FROM (tblSpecies LEFT JOIN tblUnits ON tblSpecies.UnitsID = tblUnits.UnitsID) LEFT JOIN "
                        "tblUnits AS tblUnits_1 ON tblUnits_1.UnitsID = tblSpecies.SpeciesID WHERE SpeciesID = 1";
    // Three select lists put the two Description columns in different orders, named outright,
    // bracketed, or brought in by table.*, so the lookup cannot depend on the column's position.
    for (const char* select : {"SELECT tblUnits_1.Description, tblUnits.Description", "SELECT tblUnits.Description, [tblUnits_1].[Description]",
                               "SELECT tblSpecies.Name, tblUnits.*, tblUnits_1.*"}) {
        auto rs = db->OpenRecordset(QString::fromUtf8(select) + QString::fromUtf8(joins));
        // A qualifier matches both plain and bracketed: "tblUnits_1.Description" and
        // "[tblUnits].[Description]" each find their own join.
        EXPECT_EQ(Render(rs->Fields("tblUnits_1.Description").Value()), "g") << select;
        EXPECT_EQ(Render(rs->Fields("[tblUnits].[Description]").Value()), "kg") << select;
        // FindFirst takes a qualified field in its criterion too; 'G' finds 'g' because text
        // compares without case.
        rs->FindFirst("tblUnits_1.Description = 'G'");
        EXPECT_FALSE(rs->NoMatch()) << select;
    }
    auto rs = db->OpenRecordset(QStringLiteral("SELECT tblUnits.*, tblUnits_1.*") + QString::fromUtf8(joins));
    EXPECT_EQ(Render(rs->Fields("tblUnits_1.Factor").Value()), "1");
    // The aliased join sits on gram units (Factor 1) and the plain one on kilograms (Factor 1000);
    // a qualifier naming no joined table raises 3265.
    EXPECT_EQ(Render(rs->Fields("tblUnits.Factor").Value()), "1000");
    EXPECT_EQ(ErrorOf([&] { rs->Fields("tblUnits_2.Factor"); }), 3265);
    // A computed column of a view has no base table; the statement's qualifier still names it.
    auto view = db->OpenRecordset("SELECT tblUnits.*, qryUnits.Label FROM tblUnits INNER JOIN qryUnits ON "
                                  "qryUnits.UnitsID = tblUnits.UnitsID WHERE tblUnits.UnitsID = 2");
    // The Label column is computed inside qryUnits, so only the statement's own qualifier can name
    // it; here it reads "kg x1000.0".
    EXPECT_EQ(Render(view->Fields("qryUnits.Label").Value()), "kg x1000.0");
}

// An alias written with no AS right after a concatenation must name the column and not be read as
// part of the expression.
TEST_F(DaoTest, AliasAfterAConcatenationStaysAnAlias)
{
    auto rs = db->OpenRecordset("SELECT Name & '!' Label, Name & '?' AS Other FROM tblSpecies WHERE SpeciesID = 1");
    EXPECT_EQ(rs->FieldName(0), "Label");
    // Looking it up as "label" finds "Label", so field names match without case.
    EXPECT_EQ(Render(rs->Fields("label").Value()), "Mallard!");
    EXPECT_EQ(Render(rs->Fields("Other").Value()), "Mallard?");
}

// Each pair shows the rewrite leaving the text inside quotes alone while it rewrites the SQL
// around it.
TEST(JetTranslate, RewritesOnlyOutsideLiterals)
{
    EXPECT_EQ(dao::TranslateJetSql("DELETE * FROM t WHERE a = 'x & y'"), "DELETE FROM t WHERE a = 'x & y'");
    EXPECT_EQ(dao::TranslateJetSql("SELECT a & b FROM t"), "SELECT vbcat(a, b) FROM t");
    EXPECT_EQ(dao::TranslateJetSql("SELECT [a]![b] FROM [a]"), "SELECT [a].[b] FROM [a]");
    EXPECT_EQ(dao::TranslateJetSql("SELECT x FROM t WHERE d = #2024-03-05#"), "SELECT x FROM t WHERE d = '2024-03-05'");
    // A double-quoted string becomes a single-quoted one, with its doubled double quotes turned
    // back into single ones.
    EXPECT_EQ(dao::TranslateJetSql("SELECT 'it''s' FROM t WHERE n = \"say \"\"hi\"\"\""),
              "SELECT 'it''s' FROM t WHERE n = 'say \"hi\"'");
}

// A value, a pattern in the dialect's wildcards, and whether LikeMatch must find the value in it.
struct LikeCase {
    const char* value;
    const char* pattern;
    bool match;
};

TEST(JetLike, MatchesTheOriginalsWildcards)
{
    // Among these: a bracket holding * matches a literal star, % is plain text, an empty pattern
    // matches nothing while * matches even an empty value, and an unclosed "[" is taken literally.
    // "*LAR*" finds "Mallard" without case, but "ÄB" must not match "äb".
    const LikeCase cases[] = {
        {"Mallard", "*LAR*", true},   {"Mallard", "M*d", true},     {"Mallard", "M*x", false},
        {"abc", "a?c", true},         {"ac", "a?c", false},         {"a1c", "a#c", true},
        {"abc", "a#c", false},        {"b", "[a-c]", true},         {"d", "[a-c]", false},
        {"d", "[!a-c]", true},        {"*x", "[*]*", true},         {"ax", "[*]*", false},
        {"50%", "50%", true},         {"505", "50%", false},        {"", "*", true},
        {"a[b", "a[b", true},         {"ÄB", "äb", false},          {"x", "", false},
    };
    // Each case is checked on its own, and a failure names the value and the pattern.
    for (const LikeCase& c : cases)
        EXPECT_EQ(dao::jet::LikeMatch(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern)), c.match)
            << c.value << " LIKE " << c.pattern;
}

TEST_F(DaoTest, LikeLiteralMatchesTypedTextLiterally)
{
    // The stored comment holds every wildcard character of the dialect, so a search for it is
    // found only if those characters are matched literally.
    db->Execute("INSERT INTO tblComments (UserID, Comment) VALUES (9, 'rate *[x]? #1 100%')");
    const QString typed = QStringLiteral("*[x]? #1");
    // LikeLiteral turns the typed text into a pattern that matches it literally; the * added at
    // each end turns the search into a "contains", and Quote makes the whole of it a string
    // literal in the statement.
    const QString sql = QStringLiteral("SELECT Comment FROM tblComments WHERE Comment LIKE ")
                        + dao::Quote(QStringLiteral("*") + dao::LikeLiteral(typed) + QStringLiteral("*"));
    EXPECT_EQ(Rows(sql), "rate *[x]? #1 100%");
    // The same pattern works as a bound parameter, where "100%" has to match the literal percent
    // sign.
    auto rs = db->OpenRecordset("SELECT Comment FROM tblComments WHERE Comment LIKE ?",
                                {vb::Variant(QStringLiteral("*") + dao::LikeLiteral(QStringLiteral("100%")))});
    EXPECT_EQ(RowsText(*rs), "rate *[x]? #1 100%");
}

} // namespace

// A function of the program called from a statement gets the row's values as the layer reads
// them, and its result is stored as it returned it; an error it raises fails the whole statement
// and reaches the caller with its own number. A second definition of the name keeps the first.
TEST_F(DaoTest, ProgramFunctionsComputeInsideAStatement)
{
    // Halved maps a Null argument to -1, raises error 6 for values over 50, and halves anything
    // else.
    db->DefineFunction("Halved", 1, [](const std::vector<vb::Variant>& a) {
        if (a[0].isNull())
            return vb::Variant(-1.0);
        if (vb::CDbl(a[0]) > 50)
            vb::Raise(6);
        return vb::Variant(vb::CDbl(a[0]) / 2);
    });
    // If this definition replaced the first, the weights read below would come back as 0 instead
    // of 0.55 and -1.
    db->DefineFunction("Halved", 1, [](const std::vector<vb::Variant>&) { return vb::Variant(0.0); });

    // Species 1 weighs 1.1 and becomes 0.55; species 3 has a Null weight and becomes -1, so 2 rows
    // are changed.
    EXPECT_EQ(db->Execute("UPDATE tblSpecies SET Weight = Halved(Weight) WHERE SpeciesID IN (1, 3)"), 2);
    auto rs = db->OpenRecordset("SELECT Weight FROM tblSpecies WHERE SpeciesID IN (1, 3) ORDER BY SpeciesID");
    EXPECT_EQ(Render(rs->Fields("Weight").Value()), "0.55");
    rs->MoveNext();
    EXPECT_EQ(Render(rs->Fields("Weight").Value()), "-1");
    rs->Close();

    // A weight of 60 is over 50, so Halved will raise on species 4 during the next statement.
    db->Execute("UPDATE tblSpecies SET Weight = 60 WHERE SpeciesID = 4");
    try {
        // Species 2 (0.077) is in the same statement, so what the test checks is that the error
        // undoes its change as well.
        db->Execute("UPDATE tblSpecies SET Weight = Halved(Weight) WHERE SpeciesID IN (2, 4)");
        FAIL() << "the overflow must fail the statement";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 6);
    }
    auto after = db->OpenRecordset("SELECT Weight FROM tblSpecies WHERE SpeciesID IN (2, 4) ORDER BY SpeciesID");
    EXPECT_EQ(Render(after->Fields("Weight").Value()), "0.077");   // rolled back with the statement
    after->MoveNext();
    // Species 4 keeps the 60 it had before the failing statement.
    EXPECT_EQ(Render(after->Fields("Weight").Value()), "60");
}
