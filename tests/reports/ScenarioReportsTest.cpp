// The overview, species, weight and diet reports through their text: what each prints for a
// scenario, in which order, with which formats, and for a scenario that has nothing chosen yet.
#include "ReportsFixture.h"

#include "app/Globals.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "platform/report/Report.h"
#include "reports/DormantLayouts.h"
#include "reports/ProjectSummary.h"
#include "reports/yk_Diet.h"
#include "reports/yk_Scenario.h"
#include "reports/yk_Species.h"
#include "reports/yk_Weight.h"
#include "reports/yk_calc.h"
#include "reports/yk_intake.h"

namespace {

using reporttest::PrintedToday;
using reporttest::ReportTest;

// Adds helpers that build reference and species rows tied to the current scenario; AddScenario
// must run first, since ChooseSpecies updates the wildlife row keyed by gScenario->ScenarioID.
class ScenarioReports : public ReportTest {
protected:
    int AddReference(const QString& author)
    {
        // Every reference gets year 1990 and title "Study", so citations differ only by author and
        // sort by it.
        Exec(QStringLiteral("INSERT INTO tblReferences (fldRef_Author, fldRef_Year, fldRef_Title) VALUES (%1, '1990', 'Study')")
                 .arg(dao::Quote(author)));
        return LastID(QStringLiteral("tblReferences"), QStringLiteral("ReferenceID"));
    }
    QString Citation(int reference) const
    {
        // Reads the citation text from qryReference, so expectations need not spell out its
        // format.
        return Scalar(QStringLiteral("SELECT Reference FROM qryReference WHERE ReferenceID = %1").arg(reference));
    }
    // A species with references, chosen in the current scenario.
    int ChooseSpecies(const QStringList& authors, const QString& dataSource = QStringLiteral("1"))
    {
        Exec(QStringLiteral("INSERT INTO tblSpecies (Common, Latin, Distribution, Habitat, GenDiet, Related)"
                            " VALUES ('Test Duck', 'Anas testus', 'North', 'Wetlands', 'Seeds', 'Teal')"));
        const int species = LastID(QStringLiteral("tblSpecies"), QStringLiteral("SpeciesID"));
        // Each author becomes its own reference linked through jtblSpeciesReference; an empty list
        // leaves the species with none.
        for (const QString& a : authors)
            Exec(QStringLiteral("INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID) VALUES (%1, %2)")
                     .arg(species)
                     .arg(AddReference(a)));
        // dataSource is spliced in raw, so a test can pass an id with no row behind it, such as
        // "99".
        Exec(QStringLiteral("UPDATE tblWildlife SET SpeciesID = %1, SpeciesDataSourceID = %2, Common = 'Test Duck',"
                            " SpeciesComments = 'spc' WHERE ScenarioID = %3")
                 .arg(species)
                 .arg(dataSource)
                 .arg(gScenario->ScenarioID));
        return species;
    }
};

TEST_F(ScenarioReports, OverviewPrintsFileDatesAndDescriptionButNoAuthors)
{
    AddScenario();
    const report::Document doc = Print(report::Instance<yk_Scenario>());
    // "Last Saved: March 5, 2024" comes from the '2024-03-05' AddScenario stores; "Printed on"
    // uses PrintedToday, so the line holds on any day.
    EXPECT_EQ(doc.lines(0), (QStringList{"Wildlife Scenario", "Report Type: OVERVIEW",
                                         "Disk File: MALLARD.TOV Printed on: " + PrintedToday(),
                                         "Last Saved: March 5, 2024", "Scenario Description:", "desc", "Page 1 of 1"}));
    // AddScenario does fill Scenario_CreatedBy, so an empty result shows the overview leaves the
    // field out.
    EXPECT_TRUE(doc.texts(QStringLiteral("Scenario_CreatedBy")).isEmpty());
}

TEST_F(ScenarioReports, SpeciesReferencesSortByTextAndTheFilePathIsJoined)
{
    AddScenario();
    // Inserted out of order and in mixed case: the expected order abc, Brown, Zed ignores case,
    // where plain byte order would put "abc" last.
    ChooseSpecies({"Zed", "abc", "Brown"});
    const report::Document doc = Print(report::Instance<yk_Species>());
    EXPECT_EQ(doc.texts(QStringLiteral("Reference")),
              (QStringList{"abc. 1990. Study.", "Brown. 1990. Study.", "Zed. 1990. Study."}));
    // AddScenario's path "/home/u/Scenario" and file "MALLARD.TOV" joined with a slash.
    EXPECT_EQ(doc.text(QStringLiteral("File")), QStringLiteral("/home/u/Scenario/MALLARD.TOV"));
    // Data source 1 prints with two trailing spaces, and they are part of the expected text.
    EXPECT_EQ(doc.text(QStringLiteral("fldSource")), QStringLiteral("Published literature  "));
    EXPECT_EQ(doc.text(QStringLiteral("Common")), QStringLiteral("Test Duck"));
    EXPECT_EQ(doc.text(QStringLiteral("Latin")), QStringLiteral("Anas testus"));
    EXPECT_EQ(doc.text(QStringLiteral("Related")), QStringLiteral("Teal"));
    // The stamps hold display names: printed as stored when no logon matches.
    EXPECT_EQ(doc.text(QStringLiteral("CreatedBy")), QStringLiteral("Terry Tester"));
    EXPECT_EQ(doc.text(QStringLiteral("ModifiedBy")), QStringLiteral("Terry Tester"));
    // The page header's heading stands as its own line on page 1.
    EXPECT_TRUE(doc.lines(0).contains(QStringLiteral("Reference(s)")));
}

TEST_F(ScenarioReports, SpeciesWithoutReferencesAndWithAnUnknownSource)
{
    AddScenario();
    // No authors gives no reference rows; "99" names a data source absent from the sample rows.
    ChooseSpecies({}, QStringLiteral("99"));
    ui->expectBox(QStringLiteral("Error Data Flag: 99 could not be found in the database."), forms::vbExclamation);
    const report::Document doc = Print(report::Instance<yk_Species>());
    // With no references the field still prints once, empty.
    EXPECT_EQ(doc.texts(QStringLiteral("Reference")), QStringList{QString()});
    EXPECT_EQ(doc.text(QStringLiteral("fldSource")), QStringLiteral("unknown"));
}

TEST_F(ScenarioReports, WeightPrintsTheScenarioWeightAndTheChosenRecord)
{
    AddScenario();
    const int ref = AddReference(QStringLiteral("Weigher"));
    // The weight record's IDs (variance type, begin and end months, lifestage) are looked up in
    // the sample reference rows, and it carries its own reference.
    Exec(QStringLiteral("INSERT INTO tblWeight (Location, Region, Sample, VarianceTypeID, VarValue, BegMonthID, EndMonthID,"
                        " LifestageID, Notes, ReferenceID) VALUES ('Lake', 'North', 12, 1, 3.5, 4, 6, 7, 'weighed wet', %1)")
             .arg(ref));
    const int weight = LastID(QStringLiteral("tblWeight"), QStringLiteral("WeightID"));
    // The wildlife row points at the weight record through WeightID and carries its own weight,
    // status, estimator and data source.
    Exec(QStringLiteral("UPDATE tblWildlife SET Common = 'Test Duck', Weight = 1082.46, WtSex = 'Female', WtStatus = 2,"
                        " WtEstimator = 1, WtDataSourceID = 1, WtComments = 'wc', WeightID = %1 WHERE ScenarioID = %2")
             .arg(weight)
             .arg(gScenario->ScenarioID));
    const report::Document doc = Print(report::Instance<yk_Weight>());
    // One decimal with a thousands separator: 1082.46 prints "1,082.5".
    EXPECT_EQ(doc.text(QStringLiteral("Weight")), QStringLiteral("1,082.5"));
    // Begin and end months print side by side, separated by a space.
    EXPECT_EQ(doc.text(QStringLiteral("Season")), QStringLiteral("April June"));
    EXPECT_EQ(doc.text(QStringLiteral("Status")), QStringLiteral("Wild"));
    EXPECT_EQ(doc.text(QStringLiteral("Notes")), QStringLiteral("weighed wet"));
    EXPECT_EQ(doc.text(QStringLiteral("Estimator")), QStringLiteral("Mean"));
    EXPECT_EQ(doc.text(QStringLiteral("DataSource")), QStringLiteral("Published literature"));
    EXPECT_EQ(doc.text(QStringLiteral("VarianceType")), QStringLiteral("Standard deviation"));
    EXPECT_EQ(doc.text(QStringLiteral("Lifestage")), QStringLiteral("Adult"));
    // Citation keeps the expectation on qryReference's own wording.
    EXPECT_EQ(doc.texts(QStringLiteral("Reference")), QStringList{Citation(ref)});
    // The creator stamp is the 'Terry Tester' AddScenario stored.
    EXPECT_EQ(doc.text(QStringLiteral("Scenario_CreatedBy")), QStringLiteral("Terry Tester"));
}

TEST_F(ScenarioReports, WeightWithoutAWeightRecordPrintsTheScenariosOwnColumns)
{
    AddScenario();
    // No WeightID is set, so the weight-record fields have nothing joined to show.
    Exec(QStringLiteral("UPDATE tblWildlife SET Common = 'Test Duck', Weight = 500, WtSex = 'Male', WtComments = 'none'"
                        " WHERE ScenarioID = %1").arg(gScenario->ScenarioID));
    const report::Document doc = Print(report::Instance<yk_Weight>());
    EXPECT_EQ(doc.text(QStringLiteral("Common")), QStringLiteral("Test Duck"));
    // 500 prints "500.0", the same one-decimal format as with a record.
    EXPECT_EQ(doc.text(QStringLiteral("Weight")), QStringLiteral("500.0"));
    EXPECT_EQ(doc.text(QStringLiteral("WtSex")), QStringLiteral("Male"));
    EXPECT_EQ(doc.text(QStringLiteral("WtComments")), QStringLiteral("none"));
    // Weight-record fields print empty, but Season prints one space: the separator between its two
    // month names stays when both are empty.
    EXPECT_EQ(doc.text(QStringLiteral("Location")), QString());
    EXPECT_EQ(doc.text(QStringLiteral("Season")), QStringLiteral(" "));
    // A single empty Reference line, as for a species without references.
    EXPECT_EQ(doc.texts(QStringLiteral("Reference")), QStringList{QString()});
}

TEST_F(ScenarioReports, ManyReferencesRunOntoASecondPage)
{
    AddScenario();
    QStringList authors;
    // Zero-padding gives "Author 00" to "Author 59", so text order equals numeric order.
    for (int i = 0; i < 60; ++i)
        authors << QStringLiteral("Author %1").arg(i, 2, 10, QLatin1Char('0'));
    ChooseSpecies(authors);
    const report::Document doc = Print(report::Instance<yk_Species>());
    // Sixty references fill page 1 and run onto exactly one more.
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.lines(0).back(), QStringLiteral("Page 1 of 2"));
    EXPECT_EQ(doc.lines(1).back(), QStringLiteral("Page 2 of 2"));
    // The page header repeats its heading on the second page.
    EXPECT_EQ(doc.lines(1).front(), QStringLiteral("Reference(s)"));
    EXPECT_EQ(doc.texts(QStringLiteral("Reference")).size(), 60);
    // Saved as an image for looking at; nothing checks the file.
    SavePage(doc, 0, QStringLiteral("yk_Species.png"));
}

// A scenario just created: no species, no weight, no diet, no items, no file name.
TEST_F(ScenarioReports, EveryLayoutShowsANewScenarioWithoutAnError)
{
    // A null file name stores NULL in Scenario_FileName, and no species, weight, diet or items are
    // added.
    AddScenario(QString());
    struct Case {
        report::ReportLayout* layout;
        int boxes;   // "No Diet Items exist..." boxes of the dietary figures
    };
    // Only yk_calc raises the "No Diet Items" box, three times; every other layout must print
    // without raising it.
    const Case cases[] = {{&report::Instance<yk_Scenario>(), 0}, {&report::Instance<yk_Species>(), 0},
                          {&report::Instance<yk_Weight>(), 0},   {&report::Instance<yk_Diet>(), 0},
                          {&report::Instance<yk_intake>(), 0},   {&report::Instance<yk_calc>(), 3},
                          {&report::Instance<yk_DietItems>(), 0}, {&report::Instance<ykc_detail>(), 0}};
    for (const Case& c : cases) {
        // Boxes are scripted per case before Print, so each run finds the answers it raises.
        for (int i = 0; i < c.boxes; ++i)
            ui->expectBox(QStringLiteral("No Diet Items exist in this scenario. Dietary calculations will not be done."),
                          forms::vbExclamation);
        const report::Document doc = Print(*c.layout);
        EXPECT_GE(doc.pageCount(), 1) << c.layout->name().toStdString();
        // Zero pending boxes shows every scripted box was raised; a box expected but never shown
        // fails here.
        EXPECT_EQ(ui->pendingBoxes(), 0) << c.layout->name().toStdString();
        // The masked flag bits of each box raised must not equal vbCritical.
        for (const auto& box : ui->boxes())
            EXPECT_NE(box.flags & 0x70, forms::vbCritical) << box.prompt.toStdString();
        SavePage(doc, 0, c.layout->name() + QStringLiteral("_empty.png"));
    }
    // One line per intake row AddScenario made, five in all, in this order.
    EXPECT_EQ(Print(report::Instance<yk_intake>()).texts(QStringLiteral("IntakeType")),
              (QStringList{"Air", "Drinking Water", "Assimilated Food Requirement", "Soil", "Sediment"}));
}

// Builds one scenario with a diet: a reference, a measure term, a state, the wildlife row's diet
// columns under DietID 77, and one tblWildlifeDiet copy for this scenario; AddItem then adds items
// to it.
class DietReport : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        scenario = AddScenario();
        // This reference has no title, unlike the ones AddReference makes.
        Exec(QStringLiteral("INSERT INTO tblReferences (fldRef_Author, fldRef_Year) VALUES ('Dieter', '2001')"));
        reference = LastID(QStringLiteral("tblReferences"), QStringLiteral("ReferenceID"));
        Exec(QStringLiteral("INSERT INTO tblMeasureTerm (Term, Description) VALUES ('Vol', 'Percent volume')"));
        Exec(QStringLiteral("INSERT INTO tblStateProvince (Type, Description) VALUES ('State', 'Ohio')"));
        state = LastID(QStringLiteral("tblStateProvince"), QStringLiteral("StateProvinceID"));
        Exec(QStringLiteral("UPDATE tblWildlife SET Common = 'Test Duck', DietID = 77, DietSeason = 'Summer', DietSex = 'Both',"
                            " DietComments = 'dc', DietDataSourceID = 1 WHERE ScenarioID = %1").arg(scenario));
        // The state id and a quoted analysis go in as SQL; this default copy prints "Ohio" and
        // "gizzards".
        AddDietCopy(scenario, QStringLiteral("%1").arg(state), QStringLiteral("'gizzards'"));
    }
    // stateValue and analysis are SQL fragments, not values: pass "NULL" or a quoted text such as
    // "'crops'". Each copy uses DietID 77 and the newest measure term.
    void AddDietCopy(int s, const QString& stateValue, const QString& analysis)
    {
        Exec(QStringLiteral("INSERT INTO tblWildlifeDiet (DietID, ScenarioID, ReferenceID, MeasureTermID, CollectionNotes,"
                            " Location, Region, StateProvinceID, AnalysisNotes) VALUES (77, %1, %2, %3, 'cn', 'Marsh', 'East',"
                            " %4, %5)")
                 .arg(s)
                 .arg(reference)
                 .arg(LastID(QStringLiteral("tblMeasureTerm"), QStringLiteral("MeasureTermID")))
                 .arg(stateValue, analysis));
    }
    // Each item gets a new 'Seeds group' food group and gross-energy row (wet 1.5, dry 4.5); with
    // withAE it also gets an AE record of mean 80 in a new 'Insects' group, otherwise AEID stays
    // NULL. trophicLevel is SQL, so "NULL" leaves it unset.
    void AddItem(const QString& name, double proportion, const QString& trophicLevel, bool withAE = true)
    {
        QString ae = QStringLiteral("NULL");
        if (withAE) {
            Exec(QStringLiteral("INSERT INTO tblFoodGroup (Description) VALUES ('Insects')"));
            Exec(QStringLiteral("INSERT INTO tblAE (ConsumerName, FoodName, FoodGroupID, DataSourceID, Mean) VALUES"
                                " ('Duck', 'Bugs', %1, 1, 80)")
                     .arg(LastID(QStringLiteral("tblFoodGroup"), QStringLiteral("FoodGroupID"))));
            ae = QString::number(LastID(QStringLiteral("tblAE"), QStringLiteral("AEID")));
        }
        Exec(QStringLiteral("INSERT INTO tblFoodGroup (Description) VALUES ('Seeds group')"));
        Exec(QStringLiteral("INSERT INTO tblGrossEnergy (WET_WT_KCALG, DRY_WT_KCALG, FoodGroupID, DataSourceID) VALUES"
                            " (1.5, 4.5, %1, 1)")
                 .arg(LastID(QStringLiteral("tblFoodGroup"), QStringLiteral("FoodGroupID"))));
        // QString::arg fills the lowest marker left: scenario %1, quoted name %2, proportion %3,
        // trophicLevel and ae %4 and %5 in one call, then the gross-energy id %6.
        Exec(QStringLiteral("INSERT INTO tblWildlifeDietItems (ScenarioID, Name, Wet_Proportion, TrophicLevel, AEID,"
                            " GrossEnergyID, TrophicLevelID) VALUES (%1, %2, %3, %4, %5, %6, 0)")
                 .arg(scenario)
                 .arg(dao::Quote(name))
                 .arg(proportion)
                 .arg(trophicLevel, ae)
                 .arg(LastID(QStringLiteral("tblGrossEnergy"), QStringLiteral("GrossEnergyID"))));
    }
    // IDs from SetUp that AddDietCopy, AddItem and the tests reuse; scenario stays SetUp's even
    // after a test adds another.
    int scenario = 0;
    int reference = 0;
    int state = 0;
};

// The two layouts no window opens: the intake details print "Page:" with the page number in their
// page header; the diet items print the means of investigation of the reference diet's data type.
TEST_F(DietReport, TheDormantLayoutsPrintThePageCaptionAndTheMeansOfInvestigation)
{
    // A data type with its own description, set on diet 77, so yk_DietItems has a means of
    // investigation to print.
    Exec(QStringLiteral("INSERT INTO tblDataType (DataTypeID, Description) VALUES (99, 'Stomach contents')"));
    Exec(QStringLiteral("INSERT INTO tblDiet (DietID, DataTypeID, DataSourceID) VALUES (77, 99, 1)"));
    report::Document doc = Print(report::Instance<yk_DietItems>());
    EXPECT_EQ(doc.text(QStringLiteral("fldDIET_Context")), QStringLiteral("Stomach contents"));
    EXPECT_TRUE(doc.lines(0).contains(QStringLiteral("Means of Investigation: Stomach contents"))) << doc.dump().toStdString();

    doc = Print(report::Instance<ykc_detail>());
    QStringList numbers;
    // Expected page numbers 1 to N, one per page header.
    for (int p = 1; p <= doc.pageCount(); ++p)
        numbers << QString::number(p);
    EXPECT_EQ(doc.texts(QStringLiteral("fldPageNumber")), numbers);
    EXPECT_EQ(doc.texts(QStringLiteral("Page:")).size(), doc.pageCount());
    // Page 1's header joins caption and number into one line, "Page: 1".
    EXPECT_TRUE(doc.lines(0).filter(QStringLiteral("Page: 1")).size() == 1) << doc.dump().toStdString();
}

TEST_F(DietReport, ItemsPrintInNameOrderWithTheirBlocks)
{
    AddItem(QStringLiteral("Seeds"), 0.25, QStringLiteral("2"));
    AddItem(QStringLiteral("beetle"), 0.25, QStringLiteral("3"));
    // Ant has no AE record and no trophic level.
    AddItem(QStringLiteral("Ant"), 0.5, QStringLiteral("NULL"), false);
    const report::Document doc = Print(report::Instance<yk_Diet>());
    // Names sort without regard to case: "Ant", "beetle", "Seeds".
    EXPECT_EQ(doc.texts(QStringLiteral("Name")), (QStringList{"Ant", "beetle", "Seeds"}));
    EXPECT_EQ(doc.texts(QStringLiteral("Diet Item:")).size(), 3);
    // Three decimals: 0.5 prints "0.500".
    EXPECT_EQ(doc.texts(QStringLiteral("DietProportion")), (QStringList{"0.500", "0.250", "0.250"}));
    // A typed trophic level prints when no listed one is linked.
    EXPECT_EQ(doc.texts(QStringLiteral("TrophicLevel")), (QStringList{"", "3", "2"}));
    // Only items with a level count: (3 + 2) / 2 = 2.5, printed "2.50"; weighting by their 0.25
    // proportions gives the same.
    EXPECT_EQ(doc.text(QStringLiteral("fldAvgTL")), QStringLiteral("2.50"));
    // An item without an AE record: empty AE lines; the GE assignment is the GE record's group.
    EXPECT_EQ(doc.texts(QStringLiteral("AE")), (QStringList{"", "80", "80"}));
    EXPECT_EQ(doc.texts(QStringLiteral("GEFoodGroup")), (QStringList{"Seeds group", "Seeds group", "Seeds group"}));
    // The wet basis AddScenario set prints the wet gross energy 1.5.
    EXPECT_EQ(doc.texts(QStringLiteral("GE")), (QStringList{"1.5", "1.5", "1.5"}));
    // The header: the diet record, its state, basis and reference.
    EXPECT_EQ(doc.text(QStringLiteral("DIType")), QStringLiteral("Wet weight"));
    EXPECT_EQ(doc.text(QStringLiteral("fldStateProvince")), QStringLiteral("Ohio"));
    EXPECT_EQ(doc.text(QStringLiteral("txtMethodAnalysis")), QStringLiteral("gizzards"));
    EXPECT_EQ(doc.text(QStringLiteral("TermDesc")), QStringLiteral("Percent volume"));
    EXPECT_EQ(doc.text(QStringLiteral("DataSource")), QStringLiteral("Published literature"));
    // One line for the single diet copy's reference.
    EXPECT_EQ(doc.texts(QStringLiteral("Reference")).size(), 1);
    SavePage(doc, 0, QStringLiteral("yk_Diet.png"));
    // A second image is saved only when the items overflow page 1.
    if (doc.pageCount() > 1)
        SavePage(doc, 1, QStringLiteral("yk_Diet_2.png"));
}

// Headed "Dry weight", the items print the proportions and gross energies of that basis.
TEST_F(DietReport, ADryBasisPrintsTheDryFiguresUnderItsHeading)
{
    AddItem(QStringLiteral("Seeds"), 0.25, QStringLiteral("2"));
    AddItem(QStringLiteral("Beetle"), 0.75, QStringLiteral("3"));
    // Dry proportions are the complement, Seeds 0.75 and Beetle 0.25, and the wildlife row
    // switches to DietType 0.
    Exec(QStringLiteral("UPDATE tblWildlifeDietItems SET Dry_Proportion = 1 - Wet_Proportion WHERE ScenarioID = %1;"
                        "UPDATE tblWildlife SET DietType = 0 WHERE ScenarioID = %1")
             .arg(scenario));
    // gScenario still holds the 1 AddScenario gave it, so it is set to match the row.
    gScenario->DietType = 0;
    const report::Document doc = Print(report::Instance<yk_Diet>());
    EXPECT_EQ(doc.text(QStringLiteral("DIType")), QStringLiteral("Dry weight"));
    EXPECT_EQ(doc.texts(QStringLiteral("Name")), (QStringList{"Beetle", "Seeds"}));
    // In name order, Beetle prints its dry 0.250 and Seeds 0.750; wet figures would be 0.750 and
    // 0.250.
    EXPECT_EQ(doc.texts(QStringLiteral("DietProportion")), (QStringList{"0.250", "0.750"}));
    // The dry basis prints the dry gross energy 4.5.
    EXPECT_EQ(doc.texts(QStringLiteral("GE")), (QStringList{"4.5", "4.5"}));
}

TEST_F(DietReport, TaxonomyOfAnItemPrintsBesideIt)
{
    AddItem(QStringLiteral("Ant"), 1, QStringLiteral("2"));
    // The sub-selects take the newest kingdom and order, the rows just inserted; with no WHERE the
    // update reaches Ant, the only item.
    Exec(QStringLiteral("INSERT INTO tblKingdom (Name) VALUES ('Animalia');"
                        "INSERT INTO tblOrder (Name) VALUES ('Hymenoptera');"
                        "UPDATE tblWildlifeDietItems SET KingdomID = (SELECT max(KingdomID) FROM tblKingdom),"
                        " OrderID = (SELECT max(OrderID) FROM tblOrder), Comments = 'worker ants'"));
    const report::Document doc = Print(report::Instance<yk_Diet>());
    EXPECT_EQ(doc.text(QStringLiteral("Kingdom")), QStringLiteral("Animalia"));
    EXPECT_EQ(doc.text(QStringLiteral("Order")), QStringLiteral("Hymenoptera"));
    EXPECT_EQ(doc.text(QStringLiteral("Comments")), QStringLiteral("worker ants"));
}

TEST_F(DietReport, AverageTrophicLevelIsZeroWithoutLevels)
{
    AddItem(QStringLiteral("Ant"), 1, QStringLiteral("NULL"));
    // With no levels the figure is 0 and prints "0", not "0.00".
    EXPECT_EQ(Print(report::Instance<yk_Diet>()).text(QStringLiteral("fldAvgTL")), QStringLiteral("0"));
}

TEST_F(DietReport, StateAndMaterialOfTheDietRecord)
{
    struct Case {
        QString state, analysis, printedState, printedMaterial;
    };
    // NULL state and material each print one space; state 99, absent from tblStateProvince, prints
    // "not found" while the material prints as given.
    const Case cases[] = {{QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral(" "), QStringLiteral(" ")},
                          {QStringLiteral("99"), QStringLiteral("'crops'"), QStringLiteral("not found"), QStringLiteral("crops")}};
    for (const Case& c : cases) {
        // Removes earlier copies so each case's copy is the only one.
        Exec(QStringLiteral("DELETE FROM tblWildlifeDiet"));
        AddDietCopy(scenario, c.state, c.analysis);
        const report::Document doc = Print(report::Instance<yk_Diet>());
        EXPECT_EQ(doc.text(QStringLiteral("fldStateProvince")), c.printedState);
        EXPECT_EQ(doc.text(QStringLiteral("txtMethodAnalysis")), c.printedMaterial);
    }
}

TEST_F(DietReport, TheScenarioPrintsItsOwnCopyOfASharedDiet)
{
    // AddScenario makes the new scenario current, which is why gScenario->ScenarioID is set back
    // below.
    const int other = AddScenario(QStringLiteral("OTHER.TOV"));
    Exec(QStringLiteral("UPDATE tblWildlife SET DietID = 77 WHERE ScenarioID = %1").arg(other));
    // A second copy of diet 77 for the other scenario, with different notes; the report must take
    // the current scenario's copy.
    Exec(QStringLiteral("INSERT INTO tblWildlifeDiet (DietID, ScenarioID, ReferenceID, CollectionNotes) VALUES (77, %1, %2,"
                        " 'other copy')").arg(other).arg(reference));
    gScenario->ScenarioID = scenario;
    const report::Document doc = Print(report::Instance<yk_Diet>());
    // "cn" is this scenario's copy, not "other copy".
    EXPECT_EQ(doc.text(QStringLiteral("CollectionNotes")), QStringLiteral("cn"));
    // Only this copy's reference prints, not both.
    EXPECT_EQ(doc.texts(QStringLiteral("Reference")).size(), 1);
}

TEST_F(DietReport, WithoutADietRecordTheScenarioFieldsStillPrint)
{
    // Every diet copy goes; the wildlife row still holds DietID 77 and its diet columns.
    Exec(QStringLiteral("DELETE FROM tblWildlifeDiet"));
    AddItem(QStringLiteral("Ant"), 1, QStringLiteral("2"));
    const report::Document doc = Print(report::Instance<yk_Diet>());
    EXPECT_EQ(doc.text(QStringLiteral("Common")), QStringLiteral("Test Duck"));
    EXPECT_EQ(doc.text(QStringLiteral("DietSeason")), QStringLiteral("Summer"));
    // State and material print one space, as for NULL values in a copy.
    EXPECT_EQ(doc.text(QStringLiteral("fldStateProvince")), QStringLiteral(" "));
    EXPECT_EQ(doc.text(QStringLiteral("txtMethodAnalysis")), QStringLiteral(" "));
    // One empty Reference line when no copy supplies a reference.
    EXPECT_EQ(doc.texts(QStringLiteral("Reference")), QStringList{QString()});
    EXPECT_EQ(doc.texts(QStringLiteral("Name")), QStringList{"Ant"});
}

TEST_F(DietReport, ADietOfAThousandItemsRunsOverManyNumberedPages)
{
    // printf('Item %04d') pads to four digits so name order equals numeric order; each item gets
    // 0.001, summing to 1 over 1000 items.
    Exec(QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 1000)"
                        " INSERT INTO tblWildlifeDietItems (ScenarioID, Name, Wet_Proportion) SELECT %1, printf('Item %04d', i), 0.001 FROM k")
             .arg(scenario));
    const report::Document doc = Print(report::Instance<yk_Diet>());
    EXPECT_EQ(doc.texts(QStringLiteral("Name")).size(), 1000);
    // Over a hundred pages, so the page count reaches three digits.
    EXPECT_GT(doc.pageCount(), 100);
    // The last page's footer must show its own number as the total count.
    EXPECT_EQ(doc.lines(doc.pageCount() - 1).back(),
              QStringLiteral("Page %1 of %1").arg(doc.pageCount()));
}

} // namespace
