// The scenario editor beside another program on the same file (two assessors sharing a
// database, or the program started twice): a save writes only what this editor changed since it
// read the row, so the other program's saves of the other columns survive; a column both changed
// holds the later save. And every save of the species section stores the scenario's own species
// names, whatever another window (species data entry) has left in the name globals.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/MsgBox.h"
#include "support/OtherProgram.h"
#include "support/WhileAsked.h"

#include <functional>

using namespace editortest;

namespace {

class OtherProgramSavesTest : public EditorTest {
protected:
    QString ScenarioComments(int id) const
    {
        return Scalar(QStringLiteral("SELECT Comments FROM tblScenario WHERE ScenarioID = %1").arg(id));
    }
};

struct Column {
    const char* table;
    const char* column;
    const char* where;     // the row, %1 the scenario
};
const Column kColumns[] = {
    {"tblWildlife", "SpeciesComments", "ScenarioID = %1"},
    {"tblWildlife", "Latin", "ScenarioID = %1"},
    {"tblWildlife", "WtComments", "ScenarioID = %1"},
    {"tblWildlife", "WtSex", "ScenarioID = %1"},
    {"tblWildlife", "DietComments", "ScenarioID = %1"},
    {"tblWildlife", "DietHabitat", "ScenarioID = %1"},
    {"tblScenario", "Comments", "ScenarioID = %1"},
    {"tblScenario", "Scenario_Identifier_1", "ScenarioID = %1"},
    {"tblScenario", "Scenario_FileName", "ScenarioID = %1"},
    {"tblScenario", "Scenario_FilePath", "ScenarioID = %1"},
    {"tblIntakeTOV", "Comments", "ScenarioID = %1 AND IntakeTypeID = 3"},
};

// The other program saves one column while the editor is open; the editor's saves (each step's
// tab change, the toolbar's Save, the closing save) then store what the user did, and the
// other's value stays.
TEST_F(OtherProgramSavesTest, TheOtherProgramsSavedColumnSurvivesEverySaveOfTheEditor)
{
    for (const Column& c : kColumns) {
        SCOPED_TRACE(testing::Message() << c.table << "." << c.column);
        const int id = MinkScenario(QStringLiteral("Mink%1.TOV").arg(Count(QStringLiteral("SELECT count(*) FROM tblScenario")) + 1));
        db.exec(QStringLiteral("UPDATE tblIntakeTOV SET Comments = 'as read' WHERE ScenarioID = %1").arg(id));
        frmTOV& editor = Open(id, Scalar(QStringLiteral("SELECT Scenario_FileName FROM tblScenario WHERE ScenarioID = %1").arg(id)));
        ui->activate(editor);
        const QString where = QString::fromLatin1(c.where).arg(id);
        tovtest::OtherProgram other(db.dbPath());
        ASSERT_TRUE(other.save(QStringLiteral("UPDATE %1 SET %2 = 'saved by the other' WHERE %3")
                                   .arg(QLatin1String(c.table), QLatin1String(c.column), where)
                                   .toUtf8()));
        // The user works on every tab and saves.
        for (int tab : {frmTOV::TabWeight, frmTOV::TabDiet, frmTOV::TabIntake, frmTOV::TabSpecies})
            ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), tab));
        ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
        DialogCancels();   // the project dialog after the closing save
        ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(QLatin1String(c.column), QLatin1String(c.table), where)),
                  QStringLiteral("saved by the other"));
        EXPECT_EQ(ui->pendingBoxes(), 0);
    }
}

// Whatever else a save leaves, it stamps the scenario row with the user and the day.
TEST_F(OtherProgramSavesTest, EverySaveStampsTheUserAndTheDay)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    tovtest::OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.save("UPDATE tblScenario SET Scenario_ModifiedBy = 'other', Scenario_LastSaved = '2001-02-03'"
                           " WHERE ScenarioID = " + QByteArray::number(id)));
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Scenario_ModifiedBy FROM tblScenario WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("Terry Tester"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT date(Scenario_LastSaved) = date('now', 'localtime') FROM tblScenario"
                                    " WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("1"));
}

// Both changed the same column: the save asks, and the answer Yes stores the editor's value; the
// columns the editor did not change keep the other's values.
TEST_F(OtherProgramSavesTest, AColumnBothChangedHoldsTheLaterSaveTheUserKept)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    tovtest::OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.save("UPDATE tblWildlife SET SpeciesComments = 'other species', DietComments = 'other diet'"
                           " WHERE ScenarioID = " + QByteArray::number(id)));
    Type(QStringLiteral("txtNotes"), frmTOV::NoteSpecies, QStringLiteral("typed here"));
    Type(QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("description"));
    ui->expectBox(QStringLiteral("Another user has changed Species Comments since you opened this record.\r\n\r\n"
                                 "Stored value: other species\r\nYour value: typed here\r\n\r\n"
                                 "Keep your value (Yes) or take the stored value (No)?"),
                  forms::vbQuestion, forms::vbYes);
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
    EXPECT_EQ(Wildlife(id, "SpeciesComments"), QStringLiteral("typed here"));
    EXPECT_EQ(Wildlife(id, "DietComments"), QStringLiteral("other diet"));
    EXPECT_EQ(ScenarioComments(id), QStringLiteral("description"));
    EXPECT_EQ(Wildlife(id, "ScenarioComments"), QStringLiteral("description"));

    // The other program saves the same column again later: its save is the later one; the
    // editor's next save leaves it, having not changed it since its own save.
    ASSERT_TRUE(other.save("UPDATE tblWildlife SET SpeciesComments = 'other again' WHERE ScenarioID = " + QByteArray::number(id)));
    DialogCancels();
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
    EXPECT_EQ(Wildlife(id, "SpeciesComments"), QStringLiteral("other again"));
}

// While the question is open the other program stores the species comments again: a Yes given on
// the first value is asked again, showing the value stored now; a No takes (and shows) what is
// stored by the time of the answer.
TEST_F(OtherProgramSavesTest, AColumnStoredAgainWhileTheQuestionIsOpenIsAskedAgain)
{
    const struct {
        const char* name;
        int first;
        int second;   // 0: not asked again
        const char* stored;
    } cases[] = {
        {"kept, kept again", forms::vbYes, forms::vbYes, "typed here"},
        {"kept, then taken", forms::vbYes, forms::vbNo, "other again"},
        {"taken", forms::vbNo, 0, "other again"},
    };
    auto question = [](const char* stored) {
        return QStringLiteral("Another user has changed Species Comments since you opened this record.\r\n\r\n"
                              "Stored value: %1\r\nYour value: typed here\r\n\r\n"
                              "Keep your value (Yes) or take the stored value (No)?")
            .arg(QLatin1String(stored));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = MinkScenario(QStringLiteral("Mink%1.TOV").arg(Count(QStringLiteral("SELECT count(*) FROM tblScenario")) + 1));
        frmTOV& editor = Open(id, Scalar(QStringLiteral("SELECT Scenario_FileName FROM tblScenario WHERE ScenarioID = %1").arg(id)));
        ui->activate(editor);
        const QByteArray row = " WHERE ScenarioID = " + QByteArray::number(id);
        tovtest::OtherProgram other(db.dbPath());
        ASSERT_TRUE(other.save("UPDATE tblWildlife SET SpeciesComments = 'other species'" + row));
        Type(QStringLiteral("txtNotes"), frmTOV::NoteSpecies, QStringLiteral("typed here"));
        ui->expectBox(question("other species"), forms::vbQuestion, c.first);
        if (c.second)
            ui->expectBox(question("other again"), forms::vbQuestion, c.second);
        {
            tovtest::WhileAsked meanwhile(
                [&] { ASSERT_TRUE(other.save("UPDATE tblWildlife SET SpeciesComments = 'other again'" + row)); });
            ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
        }
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(Wildlife(id, "SpeciesComments"), QString::fromLatin1(c.stored));
        EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteSpecies), QString::fromLatin1(c.stored));
        DialogCancels();
        ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
        EXPECT_EQ(Wildlife(id, "SpeciesComments"), QString::fromLatin1(c.stored));
    }
}

// Species data entry puts the names of the species it shows into the name globals. Every save
// of the editor's species section, the closing one included, stores the scenario's own names.
TEST_F(OtherProgramSavesTest, EverySpeciesSaveStoresTheScenariosOwnNames)
{
    struct Path {
        const char* name;
        std::function<void(frmTOV&)> save;
    };
    const Path paths[] = {
        {"toolbar Close", [this](frmTOV& editor) {
             DialogCancels();
             ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
         }},
        {"title-bar close", [this](frmTOV& editor) {
             DialogCancels();
             ui->closeWindow(editor);
         }},
        {"menu Save", [this](frmTOV& editor) {
             ASSERT_TRUE(ui->clickMenu(editor, QStringLiteral("mnuFileOptions"), frmTOV::MnuSave));
         }},
        {"species tab left", [this](frmTOV& editor) {
             ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabWeight));
         }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        const int id = MinkScenario(QStringLiteral("Mink%1.TOV").arg(Count(QStringLiteral("SELECT count(*) FROM tblScenario")) + 1));
        frmTOV& editor = Open(id, Scalar(QStringLiteral("SELECT Scenario_FileName FROM tblScenario WHERE ScenarioID = %1").arg(id)));
        ui->activate(editor);
        // Species data entry shown on the Otter, then closed.
        gCommonName = QStringLiteral("Otter");
        gLatinName = QStringLiteral("Lontra canadensis");
        gTaxon = QStringLiteral("Fish");
        p.save(editor);
        EXPECT_EQ(Wildlife(id, "Common"), QStringLiteral("Mink"));
        EXPECT_EQ(Wildlife(id, "Latin"), QStringLiteral("Latin of Mink"));
        EXPECT_EQ(Wildlife(id, "Taxon"), QStringLiteral("Mammals"));
        EXPECT_EQ(Wildlife(id, "SpeciesID"), QStringLiteral("12"));
        if (Editor().isLoaded()) {
            DialogCancels();
            Editor().Unload();
        }
    }
}

} // namespace
