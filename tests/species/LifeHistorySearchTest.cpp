// The life-history search: criteria, the list, Select into the caller's row and the scenario,
// and opening the browser on the found set.
#include "LifeHistoryFixture.h"

#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "species/frmLifeHistory.h"
#include "species/frmSearch_LifeHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

using lifehistorytest::LifeHistoryTest;

class SearchTest : public LifeHistoryTest {
protected:
    // Opens the search window through Filter. The third argument is the table itself when it is
    // the browse table, and "ScenarioID" for any other table. The defaults give the browse mode
    // with record 0, which is the menu case with no caller's row.
    frmSearch_LifeHistory& Open(const QString& table = frmSearch_LifeHistory::BrowseTable, int recordID = 0)
    {
        // A second Open in the same test gets this default instance again, for example after
        // Select has unloaded it.
        auto& w = forms::Default<frmSearch_LifeHistory>();
        w.Filter(recordID, table, table == frmSearch_LifeHistory::BrowseTable ? table : QStringLiteral("ScenarioID"));
        // Filter runs before Show, so the window's first listing already follows the mode and the
        // row it was given.
        w.Show();
        return w;
    }
    // Looks the grid up by control name on each call, so a helper always reads the grid the window
    // holds now.
    forms::Grid* list(forms::Form& w) { return ctl<forms::Grid>(w, "ssGrdSearch"); }
    // The common names listed, in order.
    QStringList Listed(forms::Form& w)
    {
        QStringList names;
        // Only column 0 is read, so comparing the whole list checks both which species are shown
        // and their order.
        for (int row = 0; row < list(w)->Rows(); ++row)
            names << list(w)->CellText(row, 0);
        return names;
    }
    // An EXPECT rather than an ASSERT, so a missing Search key is reported while the test goes on
    // to its list checks.
    void Search(forms::Form& w) { EXPECT_TRUE(ui.clickToolbarKey(w, "Search")); }
};

// Only species with a taxon are listed, ordered by taxon and then by common name: Birds (Cooper's
// Hawk) before Mammals, then American Mink before Meadow Vole.
TEST_F(SearchTest, OpensWithEverySpeciesThatHasATaxonByTaxonThenName)
{
    auto& w = Open();
    EXPECT_EQ(w.Caption(), "Life History Search");
    EXPECT_EQ(Listed(w), QStringList({"Cooper's Hawk", "American Mink", "Meadow Vole"}));
    EXPECT_EQ(list(w)->Caption(), "Selected Species");
    // Column 1 holds the Latin name and column 2 the taxon name.
    EXPECT_EQ(list(w)->CellText(0, 1), "Accipiter cooperii");
    EXPECT_EQ(list(w)->CellText(0, 2), "Birds");
    // A search with every criterion empty lists the same.
    Search(w);
    EXPECT_EQ(Listed(w), QStringList({"Cooper's Hawk", "American Mink", "Meadow Vole"}));
    ui.screenshot(w, "frmSearch_LifeHistory.png");
    EXPECT_EQ(ui.cutControls(w), QStringList());
}

// Typed text is matched as given: a quote is an ordinary character, the wildcards keep their
// meaning, and a text built to change the statement finds nothing.
TEST_F(SearchTest, NameAndDietItemTextsMatchAnywhereWithTheirWildcards)
{
    // Each case types into one element of the txtSearch control array: index picks the name box or
    // the diet-item box. found is the expected list, in list order.
    struct Case {
        const char* box;
        int index;
        const char* text;
        QStringList found;
    };
    // Worked cases: "  VISON " finds the mink by its Latin "Mustela vison", so surrounding spaces
    // and case are ignored. "?" stands for one character, "*" for any run, and "[CM]" for one of
    // the listed letters.
    const Case cases[] = {
        {"txtSearch", frmSearch_LifeHistory::SearchName, "mink", {"American Mink", "Meadow Vole"}},   // common or Latin
        {"txtSearch", frmSearch_LifeHistory::SearchName, "Cooper's", {"Cooper's Hawk"}},
        {"txtSearch", frmSearch_LifeHistory::SearchName, "  VISON ", {"American Mink"}},
        {"txtSearch", frmSearch_LifeHistory::SearchName, "Amer?can", {"American Mink"}},
        {"txtSearch", frmSearch_LifeHistory::SearchName, "m*vole", {"Meadow Vole"}},
        {"txtSearch", frmSearch_LifeHistory::SearchName, "[CM]oo", {"Cooper's Hawk"}},
        {"txtSearch", frmSearch_LifeHistory::SearchDietItem, "vole", {"American Mink"}},
        {"txtSearch", frmSearch_LifeHistory::SearchDietItem, "sparrow", {"Cooper's Hawk"}},
    };
    auto& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clearing before each case leaves only this case's criterion in force, so earlier texts
        // cannot narrow the result.
        EXPECT_TRUE(ui.clickToolbarKey(w, "Clear"));
        ui.typeInto(w, c.box, c.text, c.index);
        Search(w);
        EXPECT_EQ(Listed(w), c.found);
        // A search that matches anything raises no message box.
        EXPECT_EQ(ui.boxes().size(), 0u);
    }
    EXPECT_TRUE(ui.clickToolbarKey(w, "Clear"));
    // This text contains quotes and an OR clause. No species holds it literally, so the no-records
    // box follows and the list empties.
    ui.typeInto(w, "txtSearch", "x' OR '1'='1", frmSearch_LifeHistory::SearchName);
    // The box is queued before Search because it is raised during the toolbar click.
    ui.expectBox("No records found.", forms::vbInformation);
    Search(w);
    EXPECT_EQ(Listed(w), QStringList());
}

// The average trophic level of the species' reference diets: mink 3.0, hawk 4.0 (the vole has
// no diet and never matches a range). Bounds are inclusive; an empty bound leaves that side open.
TEST_F(SearchTest, TrophicLevelRangeComparesTheAverageAsANumber)
{
    // Each case gives the two typed bounds and the expected list. An empty string leaves that side
    // open.
    struct Case {
        const char* from;
        const char* to;
        QStringList found;
    };
    // Worked: 2.5..3.5 holds the mink's 3.0 only. 3..4 holds 3.0 and 4.0 because both ends are
    // inclusive. " 10 " is trimmed to 10, which is above both averages.
    const Case cases[] = {
        {"2.5", "3.5", {"American Mink"}},
        {"3", "4", {"Cooper's Hawk", "American Mink"}},
        {"3.5", "", {"Cooper's Hawk"}},
        {"", "3", {"American Mink"}},
        {" 10 ", "", {}},
    };
    auto& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        // Both bounds are retyped in every case, overwriting the previous ones, so no Clear is
        // needed between cases.
        ui.typeInto(w, "txtSearch", c.from, frmSearch_LifeHistory::SearchTrophicFrom);
        ui.typeInto(w, "txtSearch", c.to, frmSearch_LifeHistory::SearchTrophicTo);
        // An empty expected list means the information box must be queued before the search.
        if (c.found.isEmpty())
            ui.expectBox("No records found.", forms::vbInformation);
        Search(w);
        EXPECT_EQ(Listed(w), c.found);
    }
}

// An invalid criterion raises a message and skips the search, so the list keeps its previous
// result.
TEST_F(SearchTest, BadTrophicBoundOrUnknownTaxonIsSaidAndNothingIsSearched)
{
    auto& w = Open();
    // A one-row result is set up first, so a search that wrongly ran would show as a changed list.
    ui.typeInto(w, "txtSearch", "Cooper", frmSearch_LifeHistory::SearchName);
    Search(w);
    ASSERT_EQ(Listed(w), QStringList({"Cooper's Hawk"}));

    // Each bound is named as the user reads it, the box in error keeps the focus.
    for (const auto& [index, text] : {std::pair{int(frmSearch_LifeHistory::SearchTrophicFrom), "The lower trophic level"},
                                      std::pair{int(frmSearch_LifeHistory::SearchTrophicTo), "The upper trophic level"}}) {
        // "three" cannot be read as a number. The message names the lower or upper bound according
        // to which box holds it.
        ui.typeInto(w, "txtSearch", "three", index);
        ui.expectBox(QString::fromUtf8(text) + " must be a number.", forms::vbExclamation);
        Search(w);
        EXPECT_EQ(Listed(w), QStringList({"Cooper's Hawk"}));
        // The box in error must hold the focus after the message.
        EXPECT_EQ(w.widget()->focusWidget(), ui.control(w, "txtSearch", index)) << text;
        // The bad bound is emptied before the next pass, so only one bound is ever invalid at a
        // time.
        ui.typeInto(w, "txtSearch", "", index);
    }

    // The remaining criteria are emptied so that the taxon alone decides the next searches.
    ui.typeInto(w, "txtSearch", "", frmSearch_LifeHistory::SearchTrophicTo);
    ui.typeInto(w, "txtSearch", "", frmSearch_LifeHistory::SearchName);
    // "Reptiles" is typed rather than chosen and is not an entry of the taxon list, so the search
    // refuses it.
    ui.typeInto(w, "cboTaxon", "Reptiles");
    ui.expectBox("Please select a taxon from the list.", forms::vbExclamation);
    Search(w);
    EXPECT_EQ(Listed(w), QStringList({"Cooper's Hawk"}));

    // Choosing a real list entry searches: Mammals gives the mink and the vole, in name order.
    EXPECT_TRUE(ui.choose(w, "cboTaxon", "Mammals"));
    Search(w);
    EXPECT_EQ(Listed(w), QStringList({"American Mink", "Meadow Vole"}));
}

TEST_F(SearchTest, HabitatListEntryIsFoundInTheSpeciesHabitatText)
{
    auto& w = Open();
    auto* habitat = ctl<forms::DataCombo>(w, "cboHabitat");
    ASSERT_NE(habitat, nullptr);
    EXPECT_EQ(habitat->count(), 2);   // the type without a list entry is not offered
    // "wetland" appears only in the mink's habitat text, while "forest" appears in both the hawk's
    // and the mink's.
    EXPECT_TRUE(ui.choose(w, "cboHabitat", "wetland"));
    Search(w);
    EXPECT_EQ(Listed(w), QStringList({"American Mink"}));
    EXPECT_TRUE(ui.choose(w, "cboHabitat", "forest"));
    Search(w);
    EXPECT_EQ(Listed(w), QStringList({"Cooper's Hawk", "American Mink"}));
}

// The grid caption is set on an empty result and is not reset by a later search that finds rows.
TEST_F(SearchTest, NoMatchSaysSoAndTheCaptionStaysAfterTheNextSearch)
{
    auto& w = Open();
    ui.typeInto(w, "txtSearch", "zebra", frmSearch_LifeHistory::SearchName);
    ui.expectBox("No records found.", forms::vbInformation);
    Search(w);
    EXPECT_EQ(list(w)->Caption(), "No records found");
    ui.typeInto(w, "txtSearch", "mink", frmSearch_LifeHistory::SearchName);
    Search(w);
    EXPECT_EQ(Listed(w).size(), 2);
    EXPECT_EQ(list(w)->Caption(), "No records found");
    // The first match is current and highlighted.
    EXPECT_EQ(list(w)->CurrentRow(), 0);
    // Exactly one row is selected, the current first row.
    EXPECT_EQ(list(w)->SelBookmarks().Count(), 1);
}

// The criteria are "mink", a trophic level of at least 3, and Mammals. "mink" alone also finds the
// vole, but the vole has no diet, so the range drops it and only the mink remains.
TEST_F(SearchTest, ClearEmptiesTheCriteriaAndKeepsTheRows)
{
    auto& w = Open();
    ui.typeInto(w, "txtSearch", "mink", frmSearch_LifeHistory::SearchName);
    ui.typeInto(w, "txtSearch", "3", frmSearch_LifeHistory::SearchTrophicFrom);
    EXPECT_TRUE(ui.choose(w, "cboTaxon", "Mammals"));
    Search(w);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Clear"));
    EXPECT_EQ(ctl<QLineEdit>(w, "txtSearch", 0)->text(), "");
    EXPECT_EQ(ctl<QLineEdit>(w, "txtSearch", 1)->text(), "");
    EXPECT_EQ(ctl<forms::DataCombo>(w, "cboTaxon")->Text(), "");
    // Clear resets the criteria only, so the grid still shows the last search's result.
    EXPECT_EQ(Listed(w), QStringList({"American Mink"}));
}

// A focused box turns 0x80FFFF and returns to 0xFFFFFF on leaving. Help records context id 5.
TEST_F(SearchTest, FocusColoursAndHelp)
{
    auto& w = Open();
    auto* name = ui.control(w, "txtSearch", 0);
    ui.focusIn(name);
    EXPECT_EQ(forms::backColor(name), 0x80FFFF);
    ui.focusOut(name);
    EXPECT_EQ(forms::backColor(name), 0xFFFFFF);
    auto* taxon = ui.control(w, "cboTaxon");
    ui.focusIn(taxon);
    EXPECT_EQ(forms::backColor(taxon), 0x80FFFF);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Help"));
    EXPECT_EQ(ui.helpIds(), std::vector<int>({5}));
}

// ---- Select

class SelectTest : public SearchTest {
protected:
    // Adds scenario 7, whose wildlife row holds the mink (SpeciesID 12, data source 6), and five
    // intake rows of that scenario.
    void SetUp() override
    {
        SearchTest::SetUp();
        db.exec("INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_Identifier_1, Scenario_LastSaved)"
                " VALUES (7, 'Wildlife', 'American Mink', '2024-03-05');"
                "INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, Common, Latin, Taxon)"
                " VALUES (7, 12, 6, 'American Mink', 'Mustela vison', 'Mammals');"
                "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, DataSourceID, Units) VALUES (7, 1, 6, 'm3/day'),"
                " (7, 2, 6, 'L/day'), (7, 3, 6, 'kcal/day'), (7, 4, 6, '% dry wt'), (7, 5, 6, 'g/day');");
    }
    // A scenario is current in the editor, holding the mink.
    void ScenarioCurrent()
    {
        // Installs the editor, then fills the global scenario to match row 7 and shows it.
        // FilePath is the test database folder.
        frmTOV::Install();
        gScenario = std::make_shared<clsScenario>();
        gScenario->ScenarioID = 7;
        gScenario->SpeciesID = 12;
        gScenario->SpeciesDataSourceID = 6;
        gScenario->Mode = QStringLiteral("Edit");
        gScenario->ScenarioType = QStringLiteral("Wildlife");
        gScenario->FileName = QStringLiteral("Mink.TOV");
        gScenario->FilePath = db.folder();
        forms::Default<frmTOV>().ShowScenario();
    }
    // The editor's reset of a scenario whose species is replaced, agreed to: the scenario gives
    // up its pointer file, and its next save asks for a new one.
    void ExpectReset()
    {
        // The save dialog may show another folder than the user's: the name is the test's own,
        // and the file goes with the test.
        const QString file = QStringLiteral("LifeHistory%1").arg(QCoreApplication::applicationPid());
        // Both the working directory and the database folder are recorded, since the save may land
        // in either; TearDown removes whichever exists.
        pointerFiles << QDir::current().filePath(file + ".TOV") << QDir(db.folder()).filePath(file + ".TOV");
        // Answering Yes agrees to the reset. The information box and the file dialog that follow
        // receive the test's own file name.
        ui.expectBox("Do you want to overwrite the existing file? ", 0, forms::vbYes);
        ui.expectBox("Please enter a file name for the scenario file.", forms::vbInformation);
        ui.onModal("frmSearch_File", [this, file](forms::Form& dialog) {
            ui.typeInto(dialog, "txtSelectedFile", file);
            // cmdControl element 0 confirms the typed file name.
            ui.click(dialog, "cmdControl", 0);
        });
    }
    QString EditorCommonName() { return ctl<QLineEdit>(forms::Default<frmTOV>(), "txtCommonName")->text(); }
    // Makes the row of `common` current in the list.
    void Pick(forms::Form& w, const QString& common)
    {
        // If several rows match, the last one becomes current; if none match, the current row is
        // unchanged.
        for (int row = 0; row < list(w)->Rows(); ++row)
            if (list(w)->CellText(row, 0) == common)
                list(w)->setCurrentRow(row);
    }
    void TearDown() override
    {
        // The base TearDown runs first, then the pointer files are removed; a path that was never
        // written is simply not found.
        SearchTest::TearDown();
        for (const QString& file : pointerFiles)
            QFile::remove(file);
    }
    QStringList pointerFiles;
    // Reads the SpeciesID of scenario 7's wildlife row as text, so tests compare "12", "14" and so
    // on.
    QString StoredSpecies() const { return scalar("SELECT SpeciesID FROM tblWildlife WHERE ScenarioID = 7"); }
};

// The editor takes the species while the scenario still holds the mink, so it asks before its
// reset; the scenario then holds the new species.
TEST_F(SelectTest, SelectModeWritesTheCallersRowAndTheEditorAsksBeforeReplacingTheSpecies)
{
    ScenarioCurrent();
    // Select mode on scenario 7's row: the chosen species is written into that row.
    auto& w = Open("tblWildlife", 7);
    Pick(w, "Meadow Vole");
    ExpectReset();
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    // The vole is species 14.
    EXPECT_EQ(StoredSpecies(), "14");
    EXPECT_EQ(gScenario->SpeciesID, 14);
    EXPECT_EQ(gScenario->SpeciesDataSourceID, 0);   // the vole has no data source
    EXPECT_EQ(EditorCommonName(), "Meadow Vole");
    // A successful Select unloads the search window.
    EXPECT_FALSE(w.isLoaded());
}

// From the menu with a scenario open, the species still goes to that scenario's editor; the
// same species again asks nothing.
TEST_F(SelectTest, BrowseModeHandsTheSpeciesToTheOpenScenario)
{
    // Picking the mink, which is already species 12 in the scenario, raises no box.
    ScenarioCurrent();
    auto& w = Open();
    Pick(w, "American Mink");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    EXPECT_EQ(gScenario->SpeciesID, 12);
    auto& again = Open();
    Pick(again, "Cooper's Hawk");
    // The overwrite question is answered No. The species still changes to the hawk (13, source 4),
    // and no file dialog is expected.
    ui.expectBox("Do you want to overwrite the existing file? ", 0, forms::vbNo);
    EXPECT_TRUE(ui.clickToolbarKey(again, "Select"));
    EXPECT_EQ(gScenario->SpeciesID, 13);
    EXPECT_EQ(gScenario->SpeciesDataSourceID, 4);
    EXPECT_EQ(EditorCommonName(), "Cooper's Hawk");
    EXPECT_FALSE(again.isLoaded());
}

// Opened from the menu with no scenario: Select only closes (no scenario, no editor loaded).
TEST_F(SelectTest, WithoutACurrentScenarioSelectOnlyCloses)
{
    // Both modes with no scenario: Select writes nothing and raises no box.
    for (const QString& table : {frmSearch_LifeHistory::BrowseTable, QStringLiteral("tblWildlife")}) {
        SCOPED_TRACE(table.toStdString());
        auto& w = Open(table, 0);
        Pick(w, "Cooper's Hawk");
        EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_FALSE(gScenario);
        EXPECT_FALSE(forms::Default<frmTOV>().isLoaded());
        EXPECT_EQ(ui.boxes().size(), 0u);
    }
    // Record 0 names no scenario row, so scenario 7 still holds the mink.
    EXPECT_EQ(StoredSpecies(), "12");
}

TEST_F(SelectTest, EmptyResultSaysNoRecordsSelectedAndCloses)
{
    ScenarioCurrent();
    auto& w = Open("tblWildlife", 7);
    ui.typeInto(w, "txtSearch", "zebra", frmSearch_LifeHistory::SearchName);
    ui.expectBox("No records found.", forms::vbInformation);
    Search(w);
    // Select on an empty list warns, closes the window and leaves the scenario's species as it
    // was.
    ui.expectBox("No records selected.", forms::vbExclamation);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(gScenario->SpeciesID, 12);
}

TEST_F(SelectTest, FailedRowWriteAbandonsSelectAndKeepsTheWindow)
{
    ScenarioCurrent();
    // Record 99 has no row, so the write fails. The critical box starts with the routine's name,
    // and the rest of the message varies.
    auto& w = Open("tblWildlife", 99);   // no such row
    Pick(w, "Cooper's Hawk");
    ui.expectBoxStartingWith("Error in routine frmSearch_LifeHistory.TB_MDI_ButtonClick", forms::vbCritical);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    // The failed write keeps the window open and changes neither the scenario nor its row.
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(gScenario->SpeciesID, 12);
    EXPECT_EQ(StoredSpecies(), "12");
}

// ---- Opening the browser

TEST_F(SelectTest, BrowserSharesTheListsCurrentSpecies)
{
    ScenarioCurrent();
    auto& w = Open("tblWildlife", 7);
    // Four species: Cooper's Hawk, American Mink, Meadow Vole, and a fourth mammal.
    db.exec("INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID) VALUES (16, 'Otter', 'Lontra', 2, 6)");
    Search(w);
    ASSERT_EQ(Listed(w).size(), 4);
    list(w)->setCurrentRow(1);   // American Mink
    ui.onModal("frmLifeHistory", [this](forms::Form& b) {
        auto& browser = static_cast<frmLifeHistory&>(b);
        // The seasonal topic opens the seasonal tab at its text sub-tab, with help context 14.
        EXPECT_EQ(ctl<forms::TabControl>(b, "ssTabLifeHistory")->Tab(), frmLifeHistory::TabSeasonal);
        EXPECT_EQ(ctl<forms::TabControl>(b, "ssTabSeasonalActivities")->Tab(), frmLifeHistory::SeasonalText);
        EXPECT_EQ(browser.HelpContextID, 14);
        auto* species = ctl<forms::DataControl>(b, "dcSpecies");
        // The record caption is padded with 95 spaces before the position text.
        EXPECT_EQ(species->Caption(), QString(95, ' ') + "Species: 2 of 4");
        EXPECT_TRUE(ctl<QLineEdit>(b, "txtDisplay")->text().startsWith("American Mink Kingdom:  Animalia"));
        // Moving the browser's recordset moves the shared current species: after the close the
        // list's current row is 2, the vole.
        species->Recordset().MoveNext();   // the user steps to the vole
        EXPECT_EQ(species->Caption(), QString(95, ' ') + "Species: 3 of 4");
        ui.closeWindow(b);
    });
    EXPECT_TRUE(ui.click(w, "LblGenInfo", frmSearch_LifeHistory::TopicSeasonal));
    EXPECT_EQ(ui.modalShows(), std::vector<QString>({"frmLifeHistory"}));
    // Closing the browser unloads it.
    EXPECT_FALSE(forms::Default<frmLifeHistory>().isLoaded());
    EXPECT_EQ(list(w)->CurrentRow(), 2);
    // The vole now replaces the scenario's mink, so Select goes through the reset.
    ExpectReset();
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    EXPECT_EQ(StoredSpecies(), "14");
}

TEST_F(SearchTest, BrowserOnAnEmptyResultSaysNoSpeciesRecord)
{
    auto& w = Open();
    ui.typeInto(w, "txtSearch", "zebra", frmSearch_LifeHistory::SearchName);
    ui.expectBox("No records found.", forms::vbInformation);
    Search(w);
    ui.expectBox("No species record.", forms::vbExclamation);
    // On an empty list, both the topic label and the grid's double-click say there is no species
    // record, and no browser opens.
    EXPECT_TRUE(ui.click(w, "LblGenInfo", frmSearch_LifeHistory::TopicGeneral));
    ui.expectBox("No species record.", forms::vbExclamation);
    list(w)->doubleClick();
    EXPECT_TRUE(ui.modalShows().empty());
}

TEST_F(SearchTest, GridDoubleClickOpensTheGeneralTopic)
{
    auto& w = Open();
    ui.onModal("frmLifeHistory", [this](forms::Form& b) {
        EXPECT_EQ(ctl<forms::TabControl>(b, "ssTabLifeHistory")->Tab(), frmLifeHistory::TabGeneral);
        EXPECT_EQ(b.Caption(), "Life History Details");
        ui.closeWindow(b);
    });
    // A double-click opens the browser on its General tab.
    list(w)->doubleClick();
    EXPECT_EQ(ui.modalShows().size(), 1u);
}

} // namespace
