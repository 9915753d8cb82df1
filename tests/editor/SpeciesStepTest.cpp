// The species step: the species loader (which species row it reads, the names it shows and
// saves, when it asks to reset the scenario) and the species-change reset (rows reset and stored
// in one transaction, the old pointer file deleted only when it is the scenario's own).
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"

#include <QDir>
#include <QFile>

namespace editortest {
namespace {

const QString kOverwrite = QStringLiteral("Do you want to overwrite the existing file? ");
const QString kFileNameBox = QStringLiteral("Please enter a file name for the scenario file.");

class SpeciesStepTest : public EditorTest {
protected:
    // The Mink scenario with its pointer file, another scenario's diet items beside it and a
    // copied diet row, opened in the editor.
    int OpenMink()
    {
        const int id = MinkScenario(QStringLiteral("Mink.TOV"));
        other_ = StoredScenario(QStringLiteral("Other"), 12, {{1}, {2}, {3}, {4}, {5}});
        db.exec(QStringLiteral("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, Name) VALUES (%1, 1, 'Fish');"
                               "INSERT INTO tblWildlifeDiet (ScenarioID, DietID, SpeciesID) VALUES (%2, 3, 12), (%1, 3, 12);"
                               "UPDATE tblWildlife SET WtStatus = 1 WHERE ScenarioID = %2;")
                    .arg(other_)
                    .arg(id));
        ui->activate(Open(id, QStringLiteral("Mink.TOV")));
        return id;
    }
    QString File(const QString& name) const { return scenarioFolder() + QLatin1Char('/') + name; }
    // Every stored column of the scenario's rows, as one text.
    QString Rows(int id)
    {
        auto all = [this](const QString& table, const QString& where) {
            const QString columns = Scalar(QStringLiteral("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ')"
                                                          " FROM pragma_table_info('%1')").arg(table));
            return Scalar(QStringLiteral("SELECT group_concat(%1, ';') FROM (SELECT * FROM %2 WHERE %3 ORDER BY rowid)")
                              .arg(columns, table, where));
        };
        const QString key = QStringLiteral("ScenarioID = %1").arg(id);
        return all(QStringLiteral("tblWildlife"), key) + all(QStringLiteral("tblIntakeTOV"), key)
               + all(QStringLiteral("tblWildlifeDietItems"), key) + all(QStringLiteral("tblWildlifeDiet"), key);
    }
    // The species as the Mink scenario stored it (a species save also writes the description).
    void PutMinkBack(int id)
    {
        db.exec(QStringLiteral("UPDATE tblWildlife SET SpeciesID = 12, Common = 'Mink', Latin = 'Latin of Mink',"
                               " SpeciesDataSourceID = 3, ScenarioComments = NULL WHERE ScenarioID = %1").arg(id));
    }
    int other_ = 0;
};

TEST_F(SpeciesStepTest, AnotherSpeciesAnsweredYesResetsAndStoresTheLaterStepsAndAsksForANewFile)
{
    const int id = OpenMink();
    const QString otherRows = Rows(other_);
    Type(QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("kept description"));
    ui->expectBox(kOverwrite, 0, forms::vbYes);
    ui->expectBox(kFileNameBox, forms::vbInformation);
    // The tabs right after the reset, while the save asks for the new file's name.
    QStringList shown;
    ui->onModal(QStringLiteral("frmSearch_File"), [this, &shown](forms::Form& dialog) {
        shown << Text(QStringLiteral("txtWeightWeight")) << Text(QStringLiteral("txtIntakeRate"), frmTOV::TabAir)
              << Text(QStringLiteral("txtIntakeRate"), frmTOV::TabSediment);
        for (int note = frmTOV::NoteWeight; note <= frmTOV::NoteSediment; ++note)
            shown << Text(QStringLiteral("txtNotes"), note);
        ui->typeInto(dialog, QStringLiteral("txtSelectedFile"), QStringLiteral("Otter"));
        ui->click(dialog, QStringLiteral("cmdControl"), 0);
    });
    Editor().PrS_LoadSpeciesControls(15, 3);
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_EQ(shown, (QStringList{QString(), QString(), QStringLiteral("0"), QString(), QString(), QString(), QString(),
                                  QString(), QString(), QString()}));

    // Rows: the items and the copied diet of this scenario gone, every intake row as new.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id)), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDiet WHERE ScenarioID = %1").arg(id)), 0);
    EXPECT_EQ(Rows(other_), otherRows);
    const char* const units[] = {"m3/day", "L/day", "kcal/day", "% dry wt", "g/day"};
    for (int type = 1; type <= 5; ++type) {
        EXPECT_EQ(Scalar(QStringLiteral("SELECT IntakeModelID || SoilIngestionID || CategoryID || BaseRate || AdjustedRate"
                                        " || '|' || Units_CF || Measured_CF || '|' || quote(IntakeEquation) || quote(Comments)"
                                        " || Derivation || IntakeMeasuredID || EstimatorID || TOV_SpeciesID || DataSourceID"
                                        " || quote(AssignedSpecies) FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = %2")
                             .arg(id)
                             .arg(type)),
                  QStringLiteral("0000.00.0|1.01.0|' '' 'Estimated0106' '"))
            << type;
        EXPECT_EQ(Intake(id, type, "Units"), QString::fromLatin1(units[type - 1]));
    }
    // The weight and diet steps are stored reset at once.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT WeightID || '|' || Weight || '|' || WtEstimator || '|' || WtSex || '|' || WtStatus"
                                    " || '|' || WtDataSourceID || '|' || quote(WtComments) || '|' || DietID || '|' || DietType"
                                    " || '|' || DietDataSourceID || '|' || quote(DietSeason) FROM tblWildlife WHERE ScenarioID = %1")
                         .arg(id)),
              QStringLiteral("0|0.0|0|unknown|2|6|''|0|0|6|''"));
    // The new species is shown and stored under the new file; the old file is gone.
    EXPECT_EQ(Wildlife(id, "SpeciesID"), QStringLiteral("15"));
    EXPECT_EQ(Wildlife(id, "Common"), QStringLiteral("Otter"));
    EXPECT_EQ(Text(QStringLiteral("txtCommonName")), QStringLiteral("Otter"));
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("Mink.TOV"))));
    EXPECT_TRUE(FileContent(File(QStringLiteral("Otter.TOV"))).startsWith(QStringLiteral("Scenario ID: %1,").arg(id)));

    // Members and boxes.
    const clsScenario& s = *gScenario;
    EXPECT_EQ(s.FileName, QStringLiteral("Otter.TOV"));
    EXPECT_EQ(s.WeightID, 0);
    EXPECT_EQ(s.WtEstimator, 0);
    EXPECT_EQ(s.WtSex, QStringLiteral("unknown"));
    EXPECT_EQ(s.WtStatus, 2);
    EXPECT_EQ(s.DietID, 0);
    EXPECT_EQ(s.DietType, 0);
    EXPECT_EQ(s.WtDataSourceID, 6);
    EXPECT_EQ(s.DietDataSourceID, 6);
    for (int32_t code : {s.AirDataSourceID, s.WaterDataSourceID, s.FoodDataSourceID, s.SoilDataSourceID})
        EXPECT_EQ(code, 6);
    EXPECT_EQ(s.ScenarioID, id);
    EXPECT_EQ(Text(QStringLiteral("txtWeightWeight")), QString());
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteSpecies), QStringLiteral("species notes"));
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteScenario), QStringLiteral("kept description"));

    // A later activation shows the reset steps, not the old weight.
    Reactivate();
    EXPECT_EQ(gScenario->WeightID, 0);
}

TEST_F(SpeciesStepTest, AnotherSpeciesAnsweredNoKeepsEverythingButTheSpecies)
{
    const int id = OpenMink();
    const QString before = Rows(id);
    ui->expectBox(kOverwrite, 0, forms::vbNo);
    Editor().PrS_LoadSpeciesControls(15, 3);
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(QFile::exists(File(QStringLiteral("Mink.TOV"))));
    EXPECT_EQ(gScenario->WeightID, 4);
    EXPECT_EQ(gScenario->FileName, QStringLiteral("Mink.TOV"));
    EXPECT_EQ(Wildlife(id, "SpeciesID"), QStringLiteral("15"));
    // Put the species back: nothing else of the rows changed.
    PutMinkBack(id);
    EXPECT_EQ(Rows(id), before);
}

TEST_F(SpeciesStepTest, NoQuestionWithoutAnEarlierSpeciesOrForTheSameOne)
{
    const int id = StoredScenario(QStringLiteral(""), 0, {{1}, {2}, {3}, {4}, {5}}, QStringLiteral("New.TOV"));
    ui->activate(Open(id, QStringLiteral("New.TOV")));
    Editor().PrS_LoadSpeciesControls(12, 3);
    Editor().PrS_LoadSpeciesControls(12, 3);
    // A key of 0 with a reference source finds no species: the tab keeps what it shows.
    Editor().PrS_LoadSpeciesControls(0, 3);
    EXPECT_TRUE(ui->boxes().empty());
    EXPECT_EQ(gScenario->SpeciesID, 12);
    EXPECT_EQ(Wildlife(id, "Common"), QStringLiteral("Mink"));
    EXPECT_EQ(Text(QStringLiteral("LblSpeciesInfo"), frmTOV::InfoLatin), QStringLiteral("Scientific Name: Mustela vison"));
    EXPECT_EQ(gScenario->Identifier, QStringLiteral("Mink"));
}

// The pointer file goes only when it is this scenario's own.
TEST_F(SpeciesStepTest, TheResetDeletesOnlyTheScenariosOwnPointerFile)
{
    struct Case {
        const char* name;
        const char* file;          // the scenario's FileName
        const char* firstLine;     // %1: the scenario's key; null: no file on disk
        bool deleted;
    };
    const Case cases[] = {
        {"own file", "Mine.TOV", "Scenario ID: %1, File Name: Mine.TOV,", true},
        {"own file, type in another case", "Mine.tov", "Scenario ID: %1, File Name: Mine.tov,", true},
        {"another scenario's file", "Theirs.TOV", "Scenario ID: 999, File Name: Theirs.TOV,", false},
        {"not a scenario file", "Notes.txt", "Scenario ID: %1, File Name: Notes.txt,", false},
        {"missing file", "Gone.TOV", nullptr, false},
    };
    for (const Case& c : cases) {
        const int id = MinkScenario();
        const QString name = QString::fromLatin1(c.file);
        if (c.firstLine) {
            QFile f(File(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            QString line = QString::fromLatin1(c.firstLine);
            if (line.contains(QStringLiteral("%1")))
                line = line.arg(id);
            f.write(line.toUtf8() + "\r\n");
        }
        ui->activate(Open(id, name));
        ui->expectBox(kOverwrite, 0, forms::vbYes);
        ui->expectBox(kFileNameBox, forms::vbInformation);
        SaveDialogTypes(QStringLiteral("Next"));
        Editor().PrS_LoadSpeciesControls(15, 3);
        EXPECT_EQ(ui->pendingBoxes(), 0) << c.name;
        EXPECT_EQ(QFile::exists(File(name)), c.firstLine && !c.deleted) << c.name;
        // The members are reset whatever happened to the file.
        EXPECT_EQ(gScenario->WeightID, 0) << c.name;
        EXPECT_EQ(gScenario->WtDataSourceID, 6) << c.name;
        EXPECT_EQ(Wildlife(id, "SpeciesID"), QStringLiteral("15")) << c.name;
        QFile::remove(File(name));
        QFile::remove(File(QStringLiteral("Next.TOV")));
    }
}

// A failing reset stores nothing of it: the diet items stay and the intake rows are unchanged.
TEST_F(SpeciesStepTest, AFailingResetChangesNoRowAndSaysSo)
{
    const int id = OpenMink();
    const QString before = Rows(id);
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tblIntakeTOV BEGIN SELECT RAISE(ABORT, 'row held'); END;"));
    ui->expectBox(kOverwrite, 0, forms::vbYes);
    ui->expectBoxStartingWith(QString(), forms::vbCritical);
    Editor().PrS_LoadSpeciesControls(15, 3);
    ASSERT_GE(ui->boxes().size(), 2u);
    EXPECT_TRUE(ui->boxes()[1].prompt.endsWith(QStringLiteral("Error in frmTOV.ClearCurrentScenario")))
        << ui->boxes()[1].prompt.toStdString();
    EXPECT_EQ(ui->boxes()[1].title, QStringLiteral("System Developer Message"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id)), 3);
    EXPECT_EQ(gScenario->WeightID, 4);
    EXPECT_EQ(gScenario->FileName, QStringLiteral("Mink.TOV"));
    EXPECT_TRUE(QFile::exists(File(QStringLiteral("Mink.TOV"))));
    EXPECT_EQ(Text(QStringLiteral("txtWeightWeight")), QStringLiteral("12.30"));
    // The species still changes (the loader goes on); nothing else of the rows does.
    PutMinkBack(id);
    EXPECT_EQ(Rows(id), before);
}

// A species of the species table is read with its taxon whatever its data source; a species the
// user typed into this scenario (key 0, source 2) comes from the scenario's own row.
TEST_F(SpeciesStepTest, WhichRowASpeciesIsReadFrom)
{
    const int id = StoredScenario(QStringLiteral("Typed shrew"), 0, {{1}, {2}, {3}, {4}, {5}}, QStringLiteral("Typed.TOV"));
    // A scenario whose key is the user-entered species' key holds other names.
    while (Count(QStringLiteral("SELECT max(ScenarioID) FROM tblScenario")) < 20)
        StoredScenario(QStringLiteral("Decoy"), 0, {});
    ui->activate(Open(id, QStringLiteral("Typed.TOV")));
    Editor().PrS_LoadSpeciesControls(0, 2);
    EXPECT_EQ(Text(QStringLiteral("txtCommonName")), QStringLiteral("Typed shrew"));
    EXPECT_EQ(gScenario->SpeciesDataSourceID, 2);
    Editor().PrS_LoadSpeciesControls(20, 2);
    EXPECT_EQ(Text(QStringLiteral("txtCommonName")), QStringLiteral("Vole"));
    EXPECT_EQ(Text(QStringLiteral("txtLatinName")), QStringLiteral("Microtus"));
    EXPECT_EQ(Wildlife(id, "Common"), QStringLiteral("Vole"));
    EXPECT_EQ(Wildlife(id, "SpeciesDataSourceID"), QStringLiteral("2"));
}

TEST_F(SpeciesStepTest, WithoutACurrentScenarioTheLoaderDoesNothing)
{
    gScenario->Clear();
    forms::Default<frmTOV>().PrS_LoadSpeciesControls(12, 3);
    EXPECT_TRUE(ui->boxes().empty());
    EXPECT_TRUE(ui->fileDialogs().empty());
    EXPECT_TRUE(ui->modalShows().empty());
    EXPECT_FALSE(forms::Default<frmTOV>().isLoaded());
    EXPECT_EQ(gScenario->SpeciesID, 0);
}

// Another window (species data entry) may have put another species' names into the globals: a
// save from the editor stores the names the editor shows.
TEST_F(SpeciesStepTest, ASpeciesSaveStoresTheNamesTheEditorShows)
{
    const int id = OpenMink();
    gCommonName = QStringLiteral("Foreign");
    gLatinName = QStringLiteral("Foreignus");
    gTaxon = QStringLiteral("Birds");
    Editor().PrS_LoadSpeciesControls(12, 3);
    EXPECT_EQ(Wildlife(id, "Common"), QStringLiteral("Mink"));
    gCommonName = QStringLiteral("Foreign");
    ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabSpecies));
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_EQ(Wildlife(id, "Common"), QStringLiteral("Mink"));
    EXPECT_EQ(Wildlife(id, "Taxon"), QStringLiteral("Mammals"));
}

} // namespace
} // namespace editortest
