/*
 * Prepares each species test by building a forms harness on the database folder, creating the
 * user's scenario folder on disk, seeding every table in one multi-statement exec and then opening
 * the scenario editor as the seeded user. Open and Weight each filter the form that forms::Default
 * hands back and show it, so tests drive that instance. OpenScenario stores a scenario, its
 * wildlife row and five intake rows, writes the scenario file, and points the global scenario at
 * it before the editor shows it. Row, Scalar and Count read the database back for assertions.
 * TearDown drops the harness first, then resets the forms state and closes the database.
 */
#include "DataEntryFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"
#include "support/ProgramState.h"

#include <QDir>
#include <QFile>

namespace speciestest {

void SpeciesTest::SetUp()
{
    // The harness is built before any form is opened, so every window the tests show is created
    // under it.
    ui = std::make_unique<tovtest::FormsHarness>(db.folder());
    // mkpath creates the whole nested path, because the seeded user's PathScenario points at this
    // folder and OpenScenario writes study.TOV into it.
    QDir().mkpath(scenarioFolder());
    // %1 becomes the quoted scenario folder stored as the user's PathScenario. Kingdom 3 is seeded
    // so that Mink's and Beaver's KingdomID resolve to "Animalia". Vole has every text column
    // NULL, which gives the tests a species with empty boxes.
    db.exec(QStringLiteral(
                "INSERT INTO tblUser (UserID, User, Name, PathScenario) VALUES (1, 'tester', 'Terry Tester', %1);"
                "INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES"
                " (1, 'Published', 0, 1), (2, 'User entered', 16711680, 0), (4, 'Reference', 32768, 1),"
                " (6, 'User modified', 255, 0), (7, 'Verified', 32768, 1);"
                "INSERT INTO tblTaxon (TaxonID, Description) VALUES (1, 'Birds'), (2, 'Mammals');"
                "INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID, Distribution, Habitat, GenDiet,"
                " Related, KingdomID) VALUES"
                " (12, 'Mink', 'Mustela vison', 2, 6, 'North America', 'Marshes', 'Fish and frogs', 'Otter', 3),"
                " (13, 'Otter', 'Lontra canadensis', 2, 4, 'Rivers', 'Streams', 'Fish', 'Mink', NULL),"
                " (14, 'Vole', 'Microtus', 2, 6, NULL, NULL, NULL, NULL, NULL),"
                " (15, 'Beaver', 'Castor canadensis', 2, 4, 'Canada', 'Ponds', 'Bark', 'Muskrat', 3);"
                "INSERT INTO tblStatus (StatusID, Description) VALUES (1, 'Captive'), (2, 'Wild');"
                "INSERT INTO tblVarianceType (VarianceTypeID, Description) VALUES (1, 'SD'), (2, 'SE');"
                "INSERT INTO tblGender (GenderID, Description) VALUES (1, 'Both'), (4, 'Male'), (5, 'Female');"
                "INSERT INTO tblLifeStage (LifeStageID, Description) VALUES (7, 'adult'), (8, 'juvenile');"
                "INSERT INTO tblMonth (MonthID, Description) VALUES (1, 'January'), (6, 'June');"
                "INSERT INTO tblHabitatType (HabitatTypeID, Type, Description) VALUES (1, 'Marsh', 'Wet land'), (2, 'Forest', 'Trees');"
                "INSERT INTO tblDietType (DietTypeID, Description) VALUES (1, 'Stomach contents'), (2, 'Scats');"
                "INSERT INTO tblDataType (DataTypeID, Description) VALUES (1, 'Field study'), (2, 'Lab study');"
                "INSERT INTO tblStateProvince (StateProvinceID, Description) VALUES (1, 'Ontario'), (2, 'Quebec');"
                "INSERT INTO tblMeasureTerm (MeasureTermID, Term, Description) VALUES (1, 'Wet', 'Wet weight'), (2, 'Dry', 'Dry weight');"
                "INSERT INTO tblMaterialAnalyzed (MaterialAnalyzedID, Means, Description) VALUES (1, 'Scat', 'Faeces'), (2, 'Stomach', 'Stomach contents');"
                "INSERT INTO tblKingdom (KingdomID, Name) VALUES (3, 'Animalia'), (4, 'Plantae');"
                "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source) VALUES"
                " (1, 'Adams', '1990', 'Mink range', 'J. Mamm.'), (2, 'Brown', '1995', 'Mink habitat', 'Wildl. Monogr.'),"
                " (3, 'Clark', '2001', 'Mink food', 'Can. J. Zool.');"
                // The neighbours: a weight, a diet and its item of another species.
                "INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, DataSourceID, StatusID, GenderID,"
                " Notes) VALUES (901, 15, 18000, 12000, 25000, 4, 4, 2, 4, 'beaver weight');"
                "INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID, Region, GenderID, DietTypeID, DataTypeID,"
                " MeasureTermID, StateProvinceID) VALUES (901, 15, 4, 'Beaver pond', 5, 2, 2, 2, 2);"
                "INSERT INTO tblDietItem (DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion, DataSourceID)"
                " VALUES (901, 901, 'Willow bark', 1.0, 1.0, 4);")
                .arg(dao::Quote(scenarioFolder())));
    // The editor is opened only after seeding, so it finds the user row and the lookup lists
    // already in the database.
    apptest::OpenScenarioEditorAs(db.dbPath(), QStringLiteral("tester"), 1);
}

void SpeciesTest::TearDown()
{
    // The harness is released before the application state is reset and the database closed, which
    // is the reverse of the order SetUp builds them in.
    ui.reset();
    forms::ResetApplicationState();
    apptest::CloseDatabase();
}

// For example, a database folder of /tmp/db gives /tmp/db/tester/Scenario.
QString SpeciesTest::scenarioFolder() const { return db.folder() + QStringLiteral("/tester/Scenario"); }

frmDE_Weight& SpeciesTest::Weight(int key, const QString& mode)
{
    auto& w = forms::Default<frmDE_Weight>();
    // The key table and key column are "tblWeight" and "WeightID" in every mode; only `key` and
    // `mode` vary.
    w.Filter(key, mode, "tblWeight", "WeightID");
    w.Show();
    return w;
}

frmDE_Species& SpeciesTest::Open(int species, const QString& mode)
{
    auto& w = forms::Default<frmDE_Species>();
    // In mode "Read" the key table and column are passed empty. Open(12) filters with
    // ("tblSpecies", "SpeciesID"), while Open(12, "Read") filters with two empty strings.
    w.Filter(species, mode, mode == QLatin1String("Read") ? QString() : QStringLiteral("tblSpecies"),
             mode == QLatin1String("Read") ? QString() : QStringLiteral("SpeciesID"));
    w.Show();
    return w;
}

int SpeciesTest::OpenScenario(int species)
{
    db.exec(QStringLiteral("INSERT INTO tblScenario (Scenario_Type, Scenario_Identifier_1, Scenario_FilePath,"
                           " Scenario_FileName, Scenario_LastSaved) VALUES ('Wildlife', 'Study', %1, 'study.TOV', '2024-03-05')")
                .arg(dao::Quote(scenarioFolder())));
    // The new scenario's id is read back as max(ScenarioID), which assumes the row just inserted
    // holds the highest id.
    const int id = Count(QStringLiteral("SELECT max(ScenarioID) FROM tblScenario"));
    // INSERT ... SELECT copies the species' own DataSourceID, Common and Latin, and sets Taxon to
    // 'Mammals' with diet ids 0. If `species` has no row, no wildlife row is added.
    db.exec(QStringLiteral("INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, Common, Latin, Taxon, DietID,"
                           " DietDataSourceID) SELECT %1, SpeciesID, DataSourceID, Common, Latin, 'Mammals', 0, 0 FROM tblSpecies"
                           " WHERE SpeciesID = %2")
                .arg(id)
                .arg(species));
    // One intake row is added for each IntakeTypeID from 1 to 5, each with data source 6.
    for (int type = 1; type <= 5; ++type)
        db.exec(QStringLiteral("INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, DataSourceID) VALUES (%1, %2, 6)").arg(id).arg(type));
    QFile f(scenarioFolder() + QStringLiteral("/study.TOV"));
    // EXPECT_TRUE records a failed open but does not stop the test, so the write below would then
    // go nowhere.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("Scenario ID: %1, File Name: study.TOV, Date Last Modified: 3/5/2024,\r\n").arg(id).toUtf8());
    f.close();
    // Clear runs first so that nothing from an earlier scenario survives. The id, file, path and
    // mode are set before ShowScenario reads them.
    gScenario->Clear();
    gScenario->ScenarioID = id;
    gScenario->FileName = QStringLiteral("study.TOV");
    gScenario->FilePath = scenarioFolder();
    gScenario->Mode = QStringLiteral("Edit");
    forms::Default<frmTOV>().ShowScenario();
    return id;
}

QString SpeciesTest::Row(const QString& table, const QString& where) const
{
    // This builds one expression that joins each column's quote() with '|' in table order. For a
    // table with columns A and B it gives "quote(A) || '|' || quote(B)", so a row (12, 'Mink')
    // reads "12|'Mink'" and a NULL reads NULL.
    const QString columns = db.scalar(QStringLiteral("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ')"
                                                     " FROM pragma_table_info('%1')").arg(table));
    return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, table, where));
}

QWidget* SpeciesTest::Control(const QString& name, int index)
{
    // The control is looked up on the species form only; the index defaults to -1.
    return ui->control(forms::Default<frmDE_Species>(), name, index);
}

} // namespace speciestest
