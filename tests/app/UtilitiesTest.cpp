// The shared service procedures: lookups, new rows, one-line files, control state, record
// position, data-source texts and colours, and the diagnostic log.
#include "support/ProgramState.h"
#include "app/Functions.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MousePointer.h"
#include "platform/runtime/Error.h"
#include "support/FormsHarness.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Each test starts from reset program globals and a fresh test database opened as the program's
// gDB. Two data-source rows are added: code 6 is unlocked with colour 255, and code 4 is locked
// with colour 16711680.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals are reset before the database is opened, so every test starts from the same
        // program state. The silent-log test relies on the diagnostic level this leaves.
        apptest::ResetGlobals();
        gDBPath = db.dbPath();
        gDB = dao::Database::Open(gDBPath);
        // Code 6's Description is what the lookup and text tests expect. The two colours are the
        // values the label test reads back as red and as blue.
        db.exec("INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES "
                "(6, 'User Modified', 255, 0), (4, 'Vetted', 16711680, 1)");
    }
    // Stops the program's state after each test, so the next SetUp finds nothing left open.
    void TearDown() override { apptest::StopProgram(); }

    // Files go in the test database's folder, the same folder the forms harness is given.
    QString Path(const QString& name) const { return db.folder() + QLatin1Char('/') + name; }
    QByteArray Content(const QString& name) const
    {
        QFile f(Path(name));
        // An unopenable file reads as "<missing>", so a comparison with an expected empty content
        // still fails.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(Path(name));
        // An ASSERT inside a void helper returns only from the helper; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    tovtest::TestDatabase db;
    // Members are built in declaration order, so db exists before its folder is handed to the
    // harness.
    tovtest::FormsHarness ui{db.folder()};
};

// ---- Lookup and the data-source texts

TEST_F(ServicesTest, LookupReturnsTheValueOrNotFound)
{
    // A row whose field is NULL gives the same "not found" as a row that does not exist.
    db.exec("INSERT INTO tblReferences (ReferenceID, fldRef_Author) VALUES (3, NULL)");
    EXPECT_EQ(Utilities::Lookup("tblDataSource", "Description", "DataSourceID = 6").text(), "User Modified");
    EXPECT_EQ(Utilities::Lookup("tblDataSource", "Description", "DataSourceID = 99").text(), "not found");
    EXPECT_EQ(Utilities::Lookup("tblReferences", "fldRef_Author", "ReferenceID = 3").text(), "not found");
}

TEST_F(ServicesTest, LookupOnABadFieldShowsItsBoxAndReturnsEmpty)
{
    // The expected box is registered before the call. On a bad field Lookup reports "Error in
    // routine Lookup" plus two CRLFs, and returns an empty value rather than "not found".
    ui.expectBoxStartingWith("Error in routine Lookup\r\n\r\n", forms::vbCritical);
    EXPECT_TRUE(Utilities::Lookup("tblDataSource", "NoSuchField", "DataSourceID = 6").isEmpty());
}

TEST_F(ServicesTest, DataSourceTextsForAKnownAndAnUnknownCode)
{
    EXPECT_EQ(Functions::GetDataSourceText(6), "User Modified");
    EXPECT_EQ(Functions::GetDataSourceText(99), "not found");
    // The description carries two trailing spaces. An unknown code shows an exclamation box and
    // gives "unknown", where GetDataSourceText gives "not found" with no box expected.
    EXPECT_EQ(Functions::GetDataSourceDescription(6), "User Modified  ");
    ui.expectBox("Error Data Flag: 99 could not be found in the database.", forms::vbExclamation);
    EXPECT_EQ(Functions::GetDataSourceDescription(99), "unknown");
}

TEST_F(ServicesTest, SetDataQualityColoursAndCaptionsTheLabelOnlyForAKnownCode)
{
    QLabel label(QStringLiteral("before"));
    // An unknown code leaves both the caption and the colour as they were.
    Functions::SetDataQuality(&label, 99);
    EXPECT_EQ(label.text(), "before");
    Functions::SetDataQuality(&label, 6);
    EXPECT_EQ(label.text(), "Data Source: User Modified  ");
    EXPECT_EQ(forms::foreColor(&label), 255);
    // ColorFromVb reads the VB colour with red in its low byte, so 255 becomes (255, 0, 0).
    EXPECT_EQ(forms::ColorFromVb(forms::foreColor(&label)), QColor(255, 0, 0));
    Functions::SetDataQuality(&label, 4);   // &HFF0000 is blue
    EXPECT_EQ(forms::ColorFromVb(forms::foreColor(&label)), QColor(0, 0, 255));
}

// Without the data-source table each procedure reports in its own shape and gives nothing.
TEST_F(ServicesTest, DataSourceProceduresReportTheirErrorsInTheirOwnBoxes)
{
    // With the table renamed, every data-source query fails and each procedure takes its error
    // path.
    db.exec("ALTER TABLE tblDataSource RENAME TO tblDataSourceGone");
    QLabel label(QStringLiteral("before"));
    // The empty prefix accepts any prompt. Its shape is checked afterwards: a number, a tab, some
    // text, then "Error in code routine SetDataQuality", under the title "System Developer
    // Message".
    ui.expectBoxStartingWith("", forms::vbCritical);
    Functions::SetDataQuality(&label, 6);
    EXPECT_EQ(label.text(), "before");
    const QString quality = ui.boxes().back().prompt;
    EXPECT_TRUE(QRegularExpression("^\\d+\\t.+Error in code routine SetDataQuality$").match(quality).hasMatch())
        << quality.toStdString();
    EXPECT_EQ(ui.boxes().back().title, "System Developer Message");

    // GetDataSourceDescription reports under its own routine name and gives an empty string.
    ui.expectBoxStartingWith("Error in routine GetDataSourceDescription\r\n\r\n", forms::vbCritical);
    EXPECT_EQ(Functions::GetDataSourceDescription(6), "");
    // GetDataSourceText reports through Lookup's box, so the message names Lookup rather than
    // GetDataSourceText.
    ui.expectBoxStartingWith("Error in routine Lookup\r\n\r\n", forms::vbCritical);
    EXPECT_EQ(Functions::GetDataSourceText(6), "");
}

// ---- New rows

TEST_F(ServicesTest, AddNewRecordSetsOnlyTheGivenColumnsAndReturnsTheKey)
{
    // The fourth argument is stored into the parent column given as the third; the new key is
    // returned.
    const int32_t diet = Utilities::AddNewRecord("tblDiet", "DietID", "SpeciesID", 45, 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SpeciesID FROM tblDiet WHERE DietID = %1").arg(diet)), "45");

    // With an empty parent column no parent is set. Two calls in a row give consecutive keys, and
    // the untouched columns stay NULL.
    const int32_t first = Utilities::AddNewRecord("tblReferences", "ReferenceID", "", 0, 0);
    const int32_t second = Utilities::AddNewRecord("tblReferences", "ReferenceID", "", 0, 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT fldRef_Author FROM tblReferences WHERE ReferenceID = %1").arg(first))
                    .isNull());

    // A table whose parent and intake type are required gets both in the one row.
    const int32_t intake = Utilities::AddNewRecord("tblIntakeTOV", "IntakeTOVID", "ScenarioID", 12, 3);
    // One query reads three columns. The fifth argument landed in IntakeTypeID, and DataSourceID
    // reads back as 6 although no source was passed.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT ScenarioID || '/' || IntakeTypeID || '/' || DataSourceID FROM "
                                       "tblIntakeTOV WHERE IntakeTOVID = %1").arg(intake)),
              "12/3/6");
}

TEST_F(ServicesTest, AddNewRecordSetsTheDataSourceWhenGiven)
{
    // Passing kUserDataSource stores 2 in DataSourceID beside the parent value 3.
    const int32_t weight = Utilities::AddNewRecord("tblWeight", "WeightID", "SpeciesID", 3, 0, Utilities::kUserDataSource);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SpeciesID || '/' || DataSourceID FROM tblWeight WHERE WeightID = %1").arg(weight)),
              "3/2");
}

// A row New added goes again when its window closes without anything stored into it; whatever a
// Save, a closing write-back, another program or a row naming it did to it keeps it.
struct DiscardCase {
    // Shown by SCOPED_TRACE so a failure names its case.
    const char* name;
    const char* after;     // statement run on the new species row (?1 = its key) before the close
    bool keep;             // a Save kept the row
    bool gone;             // the row is deleted at the close
};

// Every case follows the same sequence: add a row, optionally run a statement on it, optionally
// Save, then close. It then checks what the close returned and whether the row is still there.
TEST_F(ServicesTest, ANewRowIsDiscardedOnlyWhileNothingWasStoredIntoIt)
{
    const DiscardCase cases[] = {
        {"nothing typed", "", false, true},
        {"a value stored by the closing write-back", "UPDATE tblSpecies SET Common = 'Heron' WHERE SpeciesID = ?1", false, false},
        {"a value stored and emptied again", "UPDATE tblSpecies SET Common = NULL WHERE SpeciesID = ?1", false, true},
        {"a weight names it", "INSERT INTO tblWeight (SpeciesID) VALUES (?1)", false, false},
        {"Save without typing", "", true, false},
    };
    // These are the tables and columns that can name a species row. The "a weight names it" case
    // shows a row named in one of them is kept.
    const std::vector<Utilities::NewRecordUse> uses = {{"tblWeight", "SpeciesID"}, {"tblDiet", "SpeciesID"}};
    for (const DiscardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds its own row, so one case's leftovers cannot decide another's result.
        const int32_t key = Utilities::AddNewRecord("tblSpecies", "SpeciesID", "", 0, 0, Utilities::kUserDataSource);
        EXPECT_TRUE(Utilities::IsNewRecord("tblSpecies", key));
        // The ?1 placeholder is bound to the case's key, and dbFailOnError makes a failing
        // statement throw.
        if (*c.after)
            gDB->Execute(QString::fromUtf8(c.after), {vb::Variant(key)}, dao::dbFailOnError);
        if (c.keep)
            Utilities::KeepNewRecord("tblSpecies", key);
        // DiscardNewRecord answers whether it deleted the row. The "stored and emptied again" case
        // shows it judges by the row's current contents, not by whether a write ever happened.
        EXPECT_EQ(Utilities::DiscardNewRecord("tblSpecies", key, uses), c.gone);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM tblSpecies WHERE SpeciesID = %1").arg(key)), c.gone ? "0" : "1");
        // After a close the key is no longer tracked as new, whether the row was deleted or kept.
        EXPECT_FALSE(Utilities::IsNewRecord("tblSpecies", key)) << "forgotten either way";
    }
    // A row that was never new is never removed by a close.
    db.exec("INSERT INTO tblSpecies (SpeciesID) VALUES (900)");
    // Key 900 never came from AddNewRecord, so even without the uses list the close leaves it
    // alone.
    EXPECT_FALSE(Utilities::DiscardNewRecord("tblSpecies", 900));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblSpecies WHERE SpeciesID = 900"), "1");
}

TEST_F(ServicesTest, AddNewRecordLetsItsErrorsReachTheCaller)
{
    // AddNewRecord registers no box; its failure reaches the caller as a thrown vb::Error.
    EXPECT_THROW(Utilities::AddNewRecord("tblNoSuchTable", "ID", "", 0, 0), vb::Error);
}

// ---- One-line files

TEST_F(ServicesTest, WriteFileOverwritesAppendsAndRefusesEmptyText)
{
    // Empty text is refused with false, and no file is created.
    EXPECT_FALSE(Utilities::WriteFile(Path("empty.txt"), "", ""));
    EXPECT_FALSE(QFile::exists(Path("empty.txt")));

    // With "Overwrite" the second write replaces the first; every write ends its line with CRLF.
    EXPECT_TRUE(Utilities::WriteFile(Path("over.txt"), "A", "Overwrite"));
    EXPECT_TRUE(Utilities::WriteFile(Path("over.txt"), "B", "Overwrite"));
    EXPECT_EQ(Content("over.txt"), "B\r\n");

    // Any other mode, here an empty string, appends a line to what is already there.
    EXPECT_TRUE(Utilities::WriteFile(Path("log.txt"), "A", ""));
    EXPECT_TRUE(Utilities::WriteFile(Path("log.txt"), "B", ""));
    EXPECT_EQ(Content("log.txt"), "A\r\nB\r\n");
}

TEST_F(ServicesTest, WriteFileThatFailsShowsItsBoxAndAnswersFalse)
{
    // On a failing write exactly one box is shown, titled "Error Number <n> Occurred", and
    // WriteFile answers false.
    ui.expectBoxStartingWith("", forms::vbCritical);
    EXPECT_FALSE(Utilities::WriteFile(Path("no/such/folder/file.txt"), "A", "Overwrite"));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_TRUE(QRegularExpression("^Error Number \\d+ Occurred$").match(ui.boxes()[0].title).hasMatch())
        << ui.boxes()[0].title.toStdString();
}

TEST_F(ServicesTest, GetFileContentReadsTheFirstLine)
{
    Write("crlf.txt", "line1\r\nline2\r\n");
    Write("lf.txt", "line1\nline2\n");
    Write("single.txt", "only line");
    // Only the first line is returned, without its terminator, whether the file uses CRLF, LF or
    // no final newline at all; an empty path gives an empty string.
    EXPECT_EQ(Utilities::GF_GetFileContent(""), "");
    EXPECT_EQ(Utilities::GF_GetFileContent(Path("crlf.txt")), "line1");
    EXPECT_EQ(Utilities::GF_GetFileContent(Path("lf.txt")), "line1");
    EXPECT_EQ(Utilities::GF_GetFileContent(Path("single.txt")), "only line");
}

TEST_F(ServicesTest, GetFileContentOfAMissingFileShowsItsBox)
{
    // A missing file shows a critical box naming GF_GetFileContent and gives an empty string.
    ui.expectBoxStartingWith("Error in routine GF_GetFileContent\r\n\r\n", forms::vbCritical);
    EXPECT_EQ(Utilities::GF_GetFileContent(Path("missing.TOV")), "");
}

// ---- Record position

TEST_F(ServicesTest, ShowRecordPositionCaptionsTheDataControl)
{
    QWidget window;
    // The data control is parented to the window, so it is destroyed with it.
    auto* dc = new forms::DataControl(&window);
    dc->setDatabaseName(gDBPath);
    dc->setRecordSource("Select * From tblDescriptor");
    dc->Refresh();
    Utilities::ShowRecordPosition(*dc);
    // An empty recordset is captioned "Record: 0 of 0", with a single space before the count.
    EXPECT_EQ(dc->Caption(), "Record: 0 of 0");

    for (int i = 1; i <= 12; ++i)
        db.exec(QStringLiteral("INSERT INTO tblDescriptor (fldDescriptor) VALUES ('d%1')").arg(i));
    dc->Refresh();
    // Moving to the last row and back before stepping twice leaves the third of 12 rows current.
    // The caption then has two spaces before the count: "Record: 3 of  12".
    dc->Recordset().MoveLast();
    dc->Recordset().MoveFirst();
    dc->Recordset().MoveNext();
    dc->Recordset().MoveNext();
    Utilities::ShowRecordPosition(*dc);
    EXPECT_EQ(dc->Caption(), "Record: 3 of  12");
}

// ---- Control state

// A window with one control of each kind the control walk must tell apart.
class frmWalk : public forms::Form {
public:
    // The form name passed here is the one forms::Default looks the window up by.
    frmWalk() : Form(QStringLiteral("frmWalk")) {}
    // Four options with indexes 0 to 3, for GetSelectedOption.
    forms::ControlArray<QRadioButton> optChoice;
    // Seven buttons with indexes 0 to 6, switched by SetCommandButtons.
    forms::ControlArray<QPushButton> cmdControl;

protected:
    void buildWidgets(QWidget* top) override
    {
        auto* layout = new QVBoxLayout(top);
        // Names each plain control and lays it out; control-array members are named and laid out
        // in the loops below.
        auto add = [&](QWidget* w, const QString& name) {
            forms::setControlName(w, name);
            layout->addWidget(w);
        };
        add(new QLineEdit(QStringLiteral("a"), top), QStringLiteral("txtA"));
        auto* cbo = new QComboBox(top);
        cbo->setEditable(true);
        cbo->setEditText(QStringLiteral("b"));
        add(cbo, QStringLiteral("cboB"));
        auto* chk = new QCheckBox(QStringLiteral("c"), top);
        chk->setChecked(true);
        add(chk, QStringLiteral("chkC"));
        auto* fra = new QGroupBox(QStringLiteral("d"), top);
        add(fra, QStringLiteral("fraD"));
        // "TxtE" differs from "txtA" only in its capital letter; the test expects the walk to
        // leave it alone.
        add(new QLineEdit(QStringLiteral("e"), top), QStringLiteral("TxtE"));
        // The frame whose enabled state SetCommandButtons switches opposite to browsing.
        add(new QGroupBox(QStringLiteral("main"), top), QStringLiteral("fraMain"));
        for (int i : {0, 1, 2, 3})
            layout->addWidget(optChoice.add(i, new QRadioButton(top), QStringLiteral("optChoice")));
        for (int i : {0, 1, 2, 3, 4, 5, 6})
            layout->addWidget(cmdControl.add(i, new QPushButton(top), QStringLiteral("cmdControl")));
    }
};

TEST_F(ServicesTest, SetControlInfoClearsAndLocksOnlyTxtAndCboControls)
{
    auto& w = forms::Default<frmWalk>();
    w.Load();
    QWidget* top = w.widget();
    auto control = [&](const char* name) { return forms::FindControl(top, name); };

    // "clear" empties only the lower-case txt and cbo controls. TxtE keeps "e", and the checkbox
    // stays at 1.
    Utilities::SetControlInfo(w, "clear", false);
    EXPECT_EQ(forms::ControlText(control("txtA")), "");
    EXPECT_EQ(forms::ControlText(control("cboB")), "");
    EXPECT_EQ(forms::ControlText(control("TxtE")), "e");
    EXPECT_EQ(forms::ControlValue(control("chkC")), 1);

    // Locking sets txt and cbo controls locked with appearance 0. The checkbox and the frame stay
    // enabled.
    Utilities::SetControlInfo(w, "lock", true);
    for (const char* name : {"txtA", "cboB"}) {
        EXPECT_TRUE(forms::isLocked(control(name))) << name;
        EXPECT_EQ(forms::appearance(control(name)), 0) << name;
    }
    EXPECT_FALSE(forms::isLocked(control("TxtE")));
    EXPECT_TRUE(control("chkC")->isEnabled());
    EXPECT_TRUE(control("fraD")->isEnabled());

    // Unlocking clears the lock and puts the appearance back to 1.
    Utilities::SetControlInfo(w, "lock", false);
    EXPECT_FALSE(forms::isLocked(control("txtA")));
    EXPECT_EQ(forms::appearance(control("txtA")), 1);
}

TEST_F(ServicesTest, GetSelectedOptionGivesTheIndexOfTheChosenOption)
{
    auto& w = forms::Default<frmWalk>();
    w.Load();
    // With no option checked the answer is -1.
    EXPECT_EQ(Utilities::GetSelectedOption(w.optChoice), -1);
    w.optChoice(2)->setChecked(true);
    EXPECT_EQ(Utilities::GetSelectedOption(w.optChoice), 2);
}

TEST_F(ServicesTest, SetCommandButtonsSwitchesBetweenBrowsingAndEditing)
{
    auto& w = forms::Default<frmWalk>();
    w.Load();
    QWidget* fraMain = forms::FindControl(w.widget(), "fraMain");
    const struct {
        int16_t mode;
        bool browsing;
    } cases[] = {{1, true}, {2, false}, {0, false}};
    for (const auto& c : cases) {
        Utilities::SetCommandButtons(w.widget(), c.mode);
        for (int i : {0, 3, 4, 6})
            EXPECT_EQ(w.cmdControl(i)->isEnabled(), c.browsing) << "mode " << c.mode << " button " << i;
        for (int i : {1, 2})
            EXPECT_EQ(w.cmdControl(i)->isEnabled(), !c.browsing) << "mode " << c.mode << " button " << i;
        EXPECT_EQ(fraMain->isEnabled(), !c.browsing) << "mode " << c.mode;
    }
}

// ---- Diagnostic log

TEST_F(ServicesTest, DiagnosticLogIsSilentAtLevelZero)
{
    // At level zero none of the three calls creates the diagnostic file.
    Utilities::LogSuccess("frmSearch_File.Load");
    Utilities::LogError("frmSearch_File.Load", 76, "Path not found");
    Utilities::LogSetFormParameters("frmDE_AE", true);
    EXPECT_FALSE(QFile::exists(Utilities::DiagFile()));
}

TEST_F(ServicesTest, DiagnosticLogWritesTheLinesOfItsLevel)
{
    // Level 1 writes the success and error lines; the form-parameter line needs level 2.
    gDiagLevel = 1;
    Utilities::LogSuccess("frmSearch_File.Load");
    Utilities::LogError("modDiet.UpdateDS", 3021, "No current record.");
    Utilities::LogSetFormParameters("frmDE_AE", true);   // level 2: not yet
    gDiagLevel = 2;
    Utilities::LogSetFormParameters("frmDE_AE", false);

    const QString log = QString::fromUtf8(Content("diag.txt"));
    // A month/day/year date, optionally a 12-hour time with AM or PM, then a tab.
    const QString stamp = QStringLiteral("\\d{1,2}/\\d{1,2}/\\d{4}( \\d{1,2}:\\d{2}:\\d{2} [AP]M)?\\t");
    // The success line ends with ":) " and a trailing space. The error number runs straight into
    // its text with no separator. The parameter entry takes three lines: its heading, "bTo =
    // False", and a blank line.
    const QRegularExpression expected(
        "^" + stamp + "frmSearch_File\\.Load successful :\\) \\r\\n"
        + stamp + "modDiet\\.UpdateDS Error :\\( 3021No current record\\.\\r\\n"
        + stamp + "frmDE_AE\\.SetForm parameters: \\r\\nbTo = False\\r\\n\\r\\n$");
    EXPECT_TRUE(expected.match(log).hasMatch()) << log.toStdString();
}

} // namespace
