/*
 * Builds and drives the database and windows that the scenario editor tests share. SetUp creates
 * the forms harness, makes the tester's project and scenario folders, inserts the user, comment
 * headings, data sources, taxa and species, stores the neighbour scenario and then opens the
 * editor session as user 1. TearDown drops the harness, resets the application state and closes
 * the database, in that order. The builders write rows through SQL text and, when a file name is
 * given, a pointer file. Open puts a key into the global gScenario and shows it in the editor.
 * Answers to a modal dialog are queued with onModal, so they must be queued before the action that
 * opens the dialog.
 */
#include "EditorFixture.h"

#include "app/Globals.h"
#include "support/ProgramState.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/runtime/Variant.h"

#include <QDir>
#include <QFile>

namespace editortest {

// Matches the two comment headings SetUp inserts for the user, each followed by a colon and an
// empty line. Text boxes show it with "\n" line ends, so tests replace "\r\n" before comparing.
const QString D = QStringLiteral("Rationale: \r\n\r\nQuality: \r\n\r\n");

namespace {

// Gives an SQL literal: NULL when there is no value, otherwise 17 significant digits so the stored
// double reads back unchanged.
QString Num(std::optional<double> v)
{
    return v ? QString::number(*v, 'g', 17) : QStringLiteral("NULL");
}

// A null QString becomes SQL NULL, while an empty but non-null string is quoted by dao::Quote.
// This keeps "no comment" apart from an empty comment.
QString SqlText(const QString& v)
{
    return v.isNull() ? QStringLiteral("NULL") : dao::Quote(v);
}

// Default units indexed by intake type − 1 for types 1 to 5. It is the same order the new-scenario
// test expects in the units boxes.
const char* const kUnits[] = {"m3/day", "L/day", "kcal/day", "% dry wt", "g/day"};

// Another child window to switch to.
class frmOther : public forms::Form {
public:
    // An MDI child under its own name, used only to take activation away from the editor.
    frmOther() : Form(QStringLiteral("frmOther"), forms::FormKind::MdiChild) {}

protected:
    // Only sizes its top widget; it holds no controls.
    void buildWidgets(QWidget* top) override { top->resize(100, 100); }
};

} // namespace

// Activating frmOther and then the editor runs the editor's activation again. frmOther is unloaded
// only once the editor is active again.
void EditorTest::Reactivate()
{
    auto& other = forms::Default<frmOther>();
    other.Show();
    ui->activate(other);
    ui->activate(Editor());
    other.Unload();
}

void EditorTest::SetUp()
{
    // The harness is built first, on the database folder; the rest of SetUp and every test drive
    // windows through it.
    ui = std::make_unique<tovtest::FormsHarness>(db.folder());
    // The folders exist before the user row points PathProject and PathScenario at them.
    QDir().mkpath(projectFolder());
    QDir().mkpath(scenarioFolder());
    db.exec(QStringLiteral(
                "INSERT INTO tblUser (UserID, User, Name, PathProject, PathScenario) VALUES (1, 'tester', 'Terry Tester',"
                " %1, %2);"
                "INSERT INTO tblComments (UserID, Comment) VALUES (1, 'Rationale'), (1, 'Quality');"
                "INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES"
                " (2, 'User entered', 16711680, 0), (3, 'Reference', 32768, 1), (6, 'User modified', 255, 0);"
                "INSERT INTO tblTaxon (TaxonID, Description) VALUES (1, 'Birds'), (2, 'Mammals');"
                "INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID) VALUES"
                " (12, 'Mink', 'Mustela vison', 2, 3), (15, 'Otter', 'Lontra canadensis', 2, 3),"
                " (20, 'Vole', 'Microtus', 2, 2);")
                .arg(dao::Quote(projectFolder()), dao::Quote(scenarioFolder())));
    // The neighbour is stored before the editor opens and before any scenario of the test.
    StoreNeighbour();
    // Opens the editor session as "tester", user 1, on this test's database file.
    apptest::OpenScenarioEditorAs(db.dbPath(), QStringLiteral("tester"), 1);
}

void EditorTest::TearDown()
{
    // The harness goes first, then the application state, then the database.
    ui.reset();
    forms::ResetApplicationState();
    apptest::CloseDatabase();
}

void EditorTest::StoreNeighbour()
{
    // A second user, "nell", with a comment heading of her own.
    db.exec(QStringLiteral(
        "INSERT INTO tblUser (UserID, User, Name) VALUES (2, 'nell', 'Nell Neighbour');"
        "INSERT INTO tblComments (UserID, Comment) VALUES (2, 'Her notes');"));
    // Each neighbour intake row uses data source 6, its own category, units and comment, a base
    // rate, and factors 1.5 and 2.5. As a result, no column sits at a default that a test's write
    // could also produce.
    neighbour = StoredScenario(QStringLiteral("Neighbour otter"), 15,
                               {{1, 0.11, 6, 1, QStringLiteral("m3/day"), QStringLiteral("air of the neighbour"), 0.1, 1.5, 2.5},
                                {2, 0.22, 6, 2, QStringLiteral("L/day"), QStringLiteral("water of the neighbour"), 0.2, 1.5, 2.5},
                                {3, 333.0, 6, 3, QStringLiteral("kcal/day"), QStringLiteral("food of the neighbour"), 300.0, 1.5, 2.5},
                                {4, 4.4, 6, 4, QStringLiteral("% dry wt"), QStringLiteral("soil of the neighbour"), 4.0, 1.5, 2.5},
                                {5, 5.5, 6, 5, QStringLiteral("g/day"), QStringLiteral("sediment of the neighbour"), 5.0, 1.5, 2.5}});
    // Sets the neighbour's author, notes, weight (key 77, 8.8, Female) and diet (key 88, Winter,
    // River), and adds a diet row with DietID 88. It also adds two items, the second with NULL
    // comments.
    db.exec(QStringLiteral("UPDATE tblScenario SET Scenario_CreatedBy = 'nell', Scenario_ModifiedBy = 'nell',"
                           " Comments = 'neighbour notes' WHERE ScenarioID = %1;"
                           "UPDATE tblWildlife SET SpeciesDataSourceID = 6, ScenarioComments = 'neighbour scenario notes',"
                           " WeightID = 77, Weight = 8.8, WtStatus = 2, WtSex = 'Female', WtEstimator = 2, WtDataSourceID = 6,"
                           " DietID = 88, DietType = 2, DietSeason = 'Winter', DietHabitat = 'River', DietSex = 'Female',"
                           " DietDataSourceID = 3 WHERE ScenarioID = %1;"
                           "INSERT INTO tblWildlifeDiet (ScenarioID, DietID, SpeciesID, DataSourceID, CollectionNotes, Region)"
                           " VALUES (%1, 88, 15, 3, 'neighbour scats', 'North');"
                           "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion,"
                           " WaterPercent, TrophicLevel, Comments) VALUES"
                           " (%1, 1, 88, 'Crayfish', 0.7, 0.6, 70, 2.5, 'neighbour item'),"
                           " (%1, 2, 88, 'Trout', 0.3, 0.4, 75, 3.5, NULL);")
                .arg(neighbour));
}

// Both folders sit in a folder of the user "tester" under the database folder.
QString EditorTest::scenarioFolder() const { return db.folder() + QStringLiteral("/tester/Scenario"); }
QString EditorTest::projectFolder() const { return db.folder() + QStringLiteral("/tester/Project"); }

int EditorTest::StoredScenario(const QString& common, int speciesID, const std::vector<IntakeRow>& intake,
                               const QString& file)
{
    // Without a file, Scenario_FilePath and Scenario_FileName stay NULL; with one, the path is the
    // scenario folder.
    db.exec(QStringLiteral("INSERT INTO tblScenario (Scenario_Type, Scenario_Identifier_1, Scenario_FilePath,"
                           " Scenario_FileName, Scenario_LastSaved) VALUES ('Wildlife', %1, %2, %3, '2024-03-05')")
                .arg(SqlText(common), file.isEmpty() ? QStringLiteral("NULL") : dao::Quote(scenarioFolder()), SqlText(file.isEmpty() ? QString() : file)));
    // The new key is read back as the largest ScenarioID after the insert.
    const int id = Count(QStringLiteral("SELECT max(ScenarioID) FROM tblScenario"));
    // The wildlife row gets species data source 3 and fixed note texts. `common` is quoted for
    // Common and placed unquoted inside the Latin text, e.g. "Latin of Mink".
    db.exec(QStringLiteral("INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, Common, Latin, Taxon,"
                           " SpeciesComments, WtComments, DietComments) VALUES (%1, %2, 3, %3, 'Latin of %4', 'Mammals',"
                           " 'species notes', 'weight notes', 'diet notes')")
                .arg(id).arg(speciesID).arg(SqlText(common)).arg(common));
    // One row per IntakeRow. Null units take kUnits[type − 1], e.g. type 3 gives "kcal/day"; null
    // comments and missing rates are stored as NULL.
    for (const IntakeRow& r : intake)
        db.exec(QStringLiteral("INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate, BaseRate, DataSourceID,"
                               " CategoryID, Units, Comments, Units_CF, Measured_CF, Derivation) VALUES"
                               " (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11)")
                    .arg(id)
                    .arg(r.type)
                    .arg(Num(r.adjusted), Num(r.base))
                    .arg(r.dataSource)
                    .arg(r.category)
                    .arg(SqlText(r.units.isNull() ? QString::fromLatin1(kUnits[r.type - 1]) : r.units), SqlText(r.comments),
                         Num(r.unitsCF), Num(r.measuredCF), SqlText(r.derivation)));
    // The pointer file holds one CRLF-ended line naming the key and the file name, written as
    // UTF-8.
    if (!file.isEmpty()) {
        QFile f(scenarioFolder() + QLatin1Char('/') + file);
        // EXPECT, not ASSERT: a file that cannot be opened marks the test failed but the builder
        // still returns the key.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("Scenario ID: %1, File Name: %2, Date Last Modified: 3/5/2024,\r\n").arg(id).arg(file).toUtf8());
    }
    return id;
}

int EditorTest::MinkScenario(const QString& file)
{
    // Intake: air 0.5 (source 3, category 7), water 0.25 (source 3, category 8), food 300 (source
    // 6, category 9), soil 2.5 (source 6) and sediment without a rate (source 6).
    const int id = StoredScenario(QStringLiteral("Mink"), 12,
                                  {{1, 0.5, 3, 7}, {2, 0.25, 3, 8}, {3, 300.0, 6, 9}, {4, 2.5, 6, 0}, {5, std::nullopt, 6, 0}},
                                  file);
    // Weight 12.3 with key 4, source 3, Male and estimator 1; diet key 3 with source 3, type 1,
    // Summer. Items Fish 2.0, Frogs 3.0 and Grass without a level have keys 1 to 3 and no DietID.
    db.exec(QStringLiteral("UPDATE tblWildlife SET Weight = 12.3, WeightID = 4, WtDataSourceID = 3, WtSex = 'Male',"
                           " WtEstimator = 1, DietID = 3, DietDataSourceID = 3, DietType = 1, DietSeason = 'Summer',"
                           " DietSex = 'Both', DietHabitat = 'Marsh' WHERE ScenarioID = %1;"
                           "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, Name, TrophicLevel) VALUES"
                           " (%1, 1, 'Fish', 2.0), (%1, 2, 'Frogs', 3.0), (%1, 3, 'Grass', NULL);")
                .arg(id));
    return id;
}

frmTOV& EditorTest::Editor()
{
    return forms::Default<frmTOV>();
}

frmTOV& EditorTest::Open(int scenarioID, const QString& file)
{
    // Cleared first so nothing of a scenario shown earlier carries over into this one.
    gScenario->Clear();
    gScenario->ScenarioID = scenarioID;
    gScenario->FileName = file;
    // FilePath is set only with a file, matching the folder StoredScenario writes pointer files
    // to.
    gScenario->FilePath = file.isEmpty() ? QString() : scenarioFolder();
    gScenario->Mode = QStringLiteral("Edit");
    Editor().ShowScenario();
    return Editor();
}

// Index -1 reaches controls that have no index.
QWidget* EditorTest::Control(const QString& name, int index)
{
    return ui->control(Editor(), name, index);
}

QString EditorTest::Text(const QString& name, int index)
{
    return forms::ControlText(Control(name, index));
}

void EditorTest::Type(const QString& name, int index, const QString& text)
{
    ui->typeInto(Editor(), name, text, index);
}

void EditorTest::SaveDialogTypes(const QString& name)
{
    // Queued for the next frmSearch_File: types the name, then presses cmdControl index 0, the OK.
    ui->onModal(QStringLiteral("frmSearch_File"), [this, name](forms::Form& dialog) {
        ui->typeInto(dialog, QStringLiteral("txtSelectedFile"), name);
        ui->click(dialog, QStringLiteral("cmdControl"), 0);
    });
}

void EditorTest::DialogCancels()
{
    // cmdControl index 1 is the dialog's Close.
    ui->onModal(QStringLiteral("frmSearch_File"),
                [this](forms::Form& dialog) { ui->click(dialog, QStringLiteral("cmdControl"), 1); });
}

void EditorTest::DialogPicks(const QString& file)
{
    ui->onModal(QStringLiteral("frmSearch_File"), [this, file](forms::Form& dialog) {
        // The choice is EXPECTed with the file named in the message. OK is pressed even when the
        // file was not in the list.
        EXPECT_TRUE(ui->choose(dialog, QStringLiteral("FileMain"), file)) << file.toStdString();
        ui->click(dialog, QStringLiteral("cmdControl"), 0);
    });
}

QString EditorTest::Intake(int scenario, int type, const char* column) const
{
    // The column name goes into the SQL unquoted, so it must be an actual column of tblIntakeTOV.
    return Scalar(QStringLiteral("SELECT %1 FROM tblIntakeTOV WHERE ScenarioID = %2 AND IntakeTypeID = %3")
                      .arg(QLatin1String(column))
                      .arg(scenario)
                      .arg(type));
}

QString EditorTest::Wildlife(int scenario, const char* column) const
{
    return Scalar(QStringLiteral("SELECT %1 FROM tblWildlife WHERE ScenarioID = %2").arg(QLatin1String(column)).arg(scenario));
}

QString EditorTest::IntakeRows(int scenario) const
{
    // Builds "quote(a) || '|' || quote(b) ..." from the table's own column list, so a column added
    // to tblIntakeTOV is compared as well.
    const QString columns = Scalar(QStringLiteral("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ')"
                                                  " FROM pragma_table_info('tblIntakeTOV')"));
    // Rows are joined with ';' in intake type order. quote() keeps NULL apart from '' and a number
    // apart from the same text.
    return Scalar(QStringLiteral("SELECT group_concat(%1, ';') FROM (SELECT * FROM tblIntakeTOV WHERE ScenarioID = %2"
                                 " ORDER BY IntakeTypeID)")
                      .arg(columns)
                      .arg(scenario));
}

QString EditorTest::FileContent(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QString EditorTest::SharedErrorBox(const QString& routine, int number, const QString& description)
{
    // e.g. routine "Save", 5, "Bad" gives "Error in routine Save\r\n\r\nBad\r\n5".
    return QStringLiteral("Error in routine ") + routine + QStringLiteral("\r\n\r\n") + description + QStringLiteral("\r\n")
           + QString::number(number);
}

} // namespace editortest
