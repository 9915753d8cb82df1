// The calculations window: the basis asked when it opens, the figures of the worked example as
// the user reads them, the grids, the explanations and the commands that open it.
#include "DietFixture.h"

#include "app/Globals.h"
#include "editor/frmSelect_DryWetWeight.h"
#include "editor/frmTOV.h"
#include "editor/frmTOVCalculations.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Toolbar.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace editortest;

namespace {

// The message the calculations window shows when no diet item has both an assimilation efficiency
// and a gross energy; both the window's own open and the editor's Calculations command are
// expected to show it.
const QString kNoItems = QStringLiteral("No Diet Items exist in this scenario. Dietary calculations will not be done.");
// Put on both sides of the expected FMR line, so the check in FiguresKeepTheirRoundingPoints
// matches that whole line and not a longer figure that only starts the same way.
const QString CrLf = QStringLiteral("\r\n");

// What the user reads in the calculations window.
struct Shown {
    // header holds the four header boxes, indices 0 to 3 of txtWildLifeScenario: file name, common
    // name, weight and sex, in the order TheHeaderShowsTheScenarioAndItsWeight checks them.
    QString fmr, meAvg, tdi, header[4], basis, geCaption;
    std::vector<std::vector<QString>> dietRows, intakeRows;
    // Back colours of two grid columns as raw colour numbers, compared as whole values.
    int64_t keyColour = 0, resultColour = 0;
    // Start as true, so a false read from the window shows that the window hid the column.
    bool dataSourceShown = true, trailShown = true;
};

// qobject_cast gives null when the named control is not a Grid, and the callers use the result
// without checking it.
forms::Grid* GridOf(tovtest::FormsHarness& ui, forms::Form& f, const char* name)
{
    return qobject_cast<forms::Grid*>(ui.control(f, QString::fromLatin1(name)));
}

// Reads the text of the first `columns` cells of every row into plain strings, so a whole grid can
// be compared with one EXPECT_EQ.
std::vector<std::vector<QString>> Rows(forms::Grid* grid, int columns)
{
    std::vector<std::vector<QString>> rows;
    for (int r = 0; r < grid->Rows(); ++r) {
        std::vector<QString> row;
        for (int c = 0; c < columns; ++c)
            row.push_back(grid->CellText(r, c));
        rows.push_back(row);
    }
    return rows;
}

// Drives frmTOVCalculations through the modal hooks: each test first queues the answer to the
// basis dialog and a handler for the window, then calls ShowForCurrentScenario, which runs both
// while it blocks.
class CalculationsTest : public DietTest {
protected:
    // The next basis question is answered: wet or dry and OK, or Cancel.
    void AnswerBasis(bool wet, bool cancel = false)
    {
        // The handler is used at the next showing of the basis dialog. Because it only fires
        // during ShowForCurrentScenario, it must be queued before that call.
        ui->onModal(QStringLiteral("frmSelect_DryWetWeight"), [this, wet, cancel](forms::Form& dialog) {
            // The caption is read before any click, so tests can check which use of the dialog was
            // shown (DryWetDialogTest gives "Perform calculations" for modes 0, 2 and 3).
            basisCaption = dialog.Caption();
            if (!cancel)
                ui->click(dialog, QStringLiteral("optDryWeight"), wet ? 1 : 0);
            // cmdOK is also an array: index 0 is OK and index 1 is Cancel.
            ui->click(dialog, QStringLiteral("cmdOK"), cancel ? 1 : 0);
        });
    }
    // The window, when it shows, is read and closed.
    void ReadAndClose()
    {
        // Reads every figure while the window is still shown, because closing it unloads it (see
        // the check that "Close unloads").
        ui->onModal(QStringLiteral("frmTOVCalculations"), [this](forms::Form& f) {
            shown = Read(f);
            ui->clickToolbarKey(f, QStringLiteral("Close"));
        });
    }
    // Collects the boxes, the basis label, the grid captions, the grid rows, the colours and the
    // column visibility into one Shown value, so the checks can run after the modal window has
    // gone.
    Shown Read(forms::Form& f)
    {
        Shown s;
        // All figure boxes share the control name txtWildLifeScenario. The frmTOVCalculations Box
        // constants and indices 0 to 3 pick a box by array index.
        const auto box = [&](int i) { return forms::ControlText(ui->control(f, QStringLiteral("txtWildLifeScenario"), i)); };
        s.fmr = box(frmTOVCalculations::BoxFMR);
        s.meAvg = box(frmTOVCalculations::BoxMEavg);
        s.tdi = box(frmTOVCalculations::BoxTDI);
        for (int i = 0; i < 4; ++i)
            s.header[i] = box(i);
        s.basis = forms::ControlText(ui->control(f, QStringLiteral("LblDryWet")));
        forms::Grid* diet = GridOf(*ui, f, "ssGrdDietItems");
        forms::Grid* intake = GridOf(*ui, f, "ssGrdIntake");
        // This caption names the basis, for example "(Kcal/g wet wt)", so it is checked as well as
        // the basis label.
        s.geCaption = diet->Columns(frmTOVCalculations::ColGrossEnergy).Caption();
        s.dietRows = Rows(diet, 6);
        s.intakeRows = Rows(intake, 6);
        s.keyColour = intake->Columns(frmTOVCalculations::ColIntakeType).BackColor();
        s.resultColour = diet->Columns(frmTOVCalculations::ColDailyIntake).BackColor();
        s.dataSourceShown = diet->Columns(frmTOVCalculations::ColDataSource).Visible();
        s.trailShown = intake->Columns(frmTOVCalculations::ColTrailData).Visible();
        return s;
    }
    // Sets the global scenario that ShowForCurrentScenario reads. Clear comes first so nothing set
    // by an earlier request, such as DietType, carries over. Tests that need a DietType set it
    // after this call.
    void Current(int scenario)
    {
        gScenario->Clear();
        gScenario->ScenarioID = scenario;
        gScenario->Mode = QStringLiteral("Edit");
        gScenario->ScenarioType = QStringLiteral("Wildlife");
    }

    Shown shown;
    QString basisCaption;
};

// Worked example on the wet basis: Earthworm ME = .8 * .9 = .72 and Grasshopper ME = .7 * 1.6 =
// 1.12. MEavg = .6 * .72 + .3 * 1.12 = .768, shown .77. TDI = 250.456 / .77 = 325.27. The snail's
// .1 is left out without rescaling the other proportions.
TEST_F(CalculationsTest, TheWorkedExampleOnTheWetBasisShowsTheFiguresAssessorsCopy)
{
    Current(WorkedExample());
    AnswerBasis(true);
    ReadAndClose();
    frmTOVCalculations::ShowForCurrentScenario();

    EXPECT_EQ(basisCaption, "Perform calculations");
    EXPECT_EQ(shown.fmr, "250.46");
    EXPECT_EQ(shown.meAvg, "0.77");
    EXPECT_EQ(shown.tdi, "325.27");
    EXPECT_EQ(shown.basis, "WEIGHT:  Wet");
    EXPECT_EQ(shown.geCaption, "Gross Energy    (Kcal/g wet wt)");
    // ME = AE% * 0.01 * GE; daily intake = TDI * p; the snail has no AE row and is not listed.
    const std::vector<std::vector<QString>> rows = {
        {"Earthworm", ".9", "80.0", "0.72", "0.6", "195.16"},
        {"Grasshopper", "1.6", "70.0", "1.12", "0.3", "97.58"},
    };
    EXPECT_EQ(shown.dietRows, rows);
    // Choosing wet sets the scenario's DietType to 1. The dry tests expect 0.
    EXPECT_EQ(gScenario->DietType, 1);
    // Default returns the form's shared instance, so isLoaded shows whether the Close key unloaded
    // it.
    EXPECT_FALSE(forms::Default<frmTOVCalculations>().isLoaded()) << "Close unloads";
}

// Both items have dry proportion .5 and dry GE 4.5 and 5.0. Earthworm's daily intake .5 * 28.17 =
// 14.085 is expected as 14.09.
TEST_F(CalculationsTest, TheDryBasisTakesTheDryProportionsAndEnergies)
{
    const int id = FoodScenario(100.0);
    AddItem(id, QStringLiteral("Earthworm"), 101, 0.9, 0.5, 1, 1);
    AddItem(id, QStringLiteral("Grasshopper"), 102, 0.1, 0.5, 2, 2);
    Current(id);
    // DietType is set to 1 first, so the final 0 proves the dry answer wrote it.
    gScenario->DietType = 1;
    AnswerBasis(false);
    ReadAndClose();
    frmTOVCalculations::ShowForCurrentScenario();

    // MEavg = .5 * .8 * 4.5 + .5 * .7 * 5 = 1.8 + 1.75 = 3.55; TDI = 100 / 3.55 = 28.169 -> 28.17.
    EXPECT_EQ(shown.meAvg, "3.55");
    // The FMR of 100 is shown with no decimals.
    EXPECT_EQ(shown.fmr, "100");
    EXPECT_EQ(shown.tdi, "28.17");
    EXPECT_EQ(shown.basis, "WEIGHT:  Dry");
    EXPECT_EQ(shown.geCaption, "Gross Energy    (Kcal/g dry wt)");
    ASSERT_EQ(shown.dietRows.size(), 2u);
    EXPECT_EQ(shown.dietRows[0], (std::vector<QString>{"Earthworm", "4.5", "80.0", "3.6", "0.5", "14.09"}));
    EXPECT_EQ(gScenario->DietType, 0);
}

// The TDI divides the unrounded FMR by the rounded MEavg; the boxes show plain numbers, the
// explanation the grouped figure.
TEST_F(CalculationsTest, FiguresKeepTheirRoundingPoints)
{
    // Each case fixes GE and p at 1, so the TDI is FMR / (ae / 100) and each rounding point shows
    // alone.
    struct Case {
        double fmr;
        double ae;     // percent, GE 1 and p 1: MEavg = ae / 100
        const char* fmrBox;
        const char* meBox;
        const char* tdiBox;
        const char* fmrExplained;
    };
    // First case: 100.004 / .5 = 200.008, shown 200.01, while the FMR box shows "100" and the
    // explanation shows "100.0". Second case: MEavg 1 gives a TDI equal to the FMR, and the
    // explanation groups it as "1,234.57".
    const Case cases[] = {
        {100.004, 50, "100", "0.5", "200.01", "= 100.0 kcal / d "},
        {1234.567, 100, "1234.57", "1", "1234.57", "= 1,234.57 kcal / d "},
    };
    for (const Case& c : cases) {
        // AEID 1 is the Earthworm efficiency from DietTest::SetUp. It is changed before each
        // scenario is built, so every pass reads its own case.
        db.exec(QStringLiteral("UPDATE tblAE SET Mean = %1 WHERE AEID = 1").arg(c.ae));
        const int id = FoodScenario(c.fmr);
        // Only the wet gross energy becomes 1, which is enough because this test answers the basis
        // question with wet.
        db.exec(QStringLiteral("UPDATE tblGrossEnergy SET WET_WT_KCALG = 1 WHERE GrossEnergyID = 1"));
        AddItem(id, QStringLiteral("Earthworm"), 101, 1.0, 1.0, 1, 1);
        Current(id);
        AnswerBasis(true);
        QString explanation;
        // This handler is written out instead of calling ReadAndClose, so it can also take the
        // explanation text from the window before Close unloads it.
        ui->onModal(QStringLiteral("frmTOVCalculations"), [this, &explanation](forms::Form& f) {
            shown = Read(f);
            explanation = static_cast<frmTOVCalculations&>(f).DailyIntakeExplanation();
            ui->clickToolbarKey(f, QStringLiteral("Close"));
        });
        frmTOVCalculations::ShowForCurrentScenario();
        SCOPED_TRACE(c.fmr);
        EXPECT_EQ(shown.fmr, c.fmrBox);
        EXPECT_EQ(shown.meAvg, c.meBox);
        EXPECT_EQ(shown.tdi, c.tdiBox);
        EXPECT_TRUE(explanation.contains(CrLf + QLatin1String(c.fmrExplained) + CrLf)) << explanation.toStdString();
    }
}

TEST_F(CalculationsTest, TheExplanationsReadExactlyAsWritten)
{
    Current(WorkedExample());
    AnswerBasis(true);
    std::vector<std::pair<QString, QString>> zooms;
    ui->onModal(QStringLiteral("frmTOVCalculations"), [this, &zooms](forms::Form& f) {
        forms::Grid* diet = GridOf(*ui, f, "ssGrdDietItems");
        forms::Grid* intake = GridOf(*ui, f, "ssGrdIntake");
        // The columns are clicked in the order 0, 3, 5, 4. Column 4, the proportion, opens no
        // zoom, so no handler is queued for it; a queued handler that never fired would catch the
        // next zoom instead.
        for (int col : {0, 3, 5, 4}) {
            if (col != 4)
                ui->onModal(QStringLiteral("frmZoom"), [this, &zooms](forms::Form& zoom) {
                auto* text = qobject_cast<QPlainTextEdit*>(ui->control(zoom, QStringLiteral("txtZoom")));
                zooms.emplace_back(zoom.Caption(), text->toPlainText());
                EXPECT_TRUE(text->isReadOnly());
                ui->clickToolbarKey(zoom, QStringLiteral("Close"));
            });
            diet->clickHeader(col);
        }
        // On the intake grid only columns 1, 3, 4 and 5 open a zoom, so handlers are queued for
        // just those. Their texts are not kept; only their captions are checked.
        for (int col : {0, 1, 2, 3, 4, 5}) {
            if (col == 1 || col >= 3)
                ui->onModal(QStringLiteral("frmZoom"), [this, &zooms](forms::Form& zoom) {
                    zooms.emplace_back(zoom.Caption(), QString());
                    ui->clickToolbarKey(zoom, QStringLiteral("Close"));
                });
            intake->clickHeader(col);
        }
        ui->clickToolbarKey(f, QStringLiteral("Close"));
    });
    frmTOVCalculations::ShowForCurrentScenario();

    // The count is three diet zooms plus four intake zooms.
    ASSERT_EQ(zooms.size(), 7u) << "the proportion header has no explanation; intake headers 1, 3, 4, 5 have";
    EXPECT_EQ(zooms[0].first, "Calculated Values");
    EXPECT_EQ(zooms[0].second,
              "Caloric Based Dietary Requirements (kcal/d) are calculated from an allometric equation and body weight."
              "  Weight Based Dietary Requirements (g/d) are calculated from Caloric Requirements and diet composition"
              " (i.e., the scope and relative abundance of ingested diet items).  Methodology and equations used to"
              " convert from kcal/d to g/d are presented below.");
    EXPECT_EQ(zooms[1].first, "Metabolizable Energy");
    // The text box shows line ends as "\n".
    EXPECT_EQ(zooms[1].second, "Metabolizable Energy of DITEM ITEM[k]\n= ME[k] (kcal /g) \n"
                               "= Gross Energyk (kcal / g) * Assimilation Efficiency[k] (unitless)");
    EXPECT_EQ(zooms[2].first, "Itemized Daily Intake");
    const QString expected = QStringLiteral(
        "WEIGHTED AVERAGE METABOLIZABLE ENERGY\n= MEav (kcal /g)\n= Sum of (pk * ME[k])\n"
        "where pk = Proportion of Diet represented by diet item[k] (unitless), \n"
        "calculated as the wet weight of that item, relative to the combined wet weight of all diet items in the diet\n"
        "and k = each diet item \n= .77 kcal / g\n\n\nFREE METABOLIC RATE\n= FMR (kcal / d)\n"
        "= Slope*(Weight^Exponent)*Correction Factor\n= \n= 250.46 kcal / d \n\n\nTOTAL DAILY DIETARY INTAKE\n"
        "= TDI (g / d)\n= FMR (kcal / d) / MEav (kcal / g)\n= 325.27 (g / d)\n\n\n"
        "ITEMIZED DAILY INTAKE OF DIET ITEM[k]\n= pk * TDI (g/d) ");
    EXPECT_EQ(zooms[2].second, expected);
    const QStringList intakeCaptions = {"Base Intake Rate", "Derivation", "Correction Factor", "Adjusted Intake Rate"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(zooms[3 + i].first, intakeCaptions[i]);
    // Pop-up help of the diet headers, in the order clicked: 0, 3, 5, 4.
    EXPECT_EQ(ui->helpIds(), (std::vector<int>{502, 515, 516, 1035}));
}

TEST_F(CalculationsTest, TheIntakeGridListsTheFiveRatesInTypeOrder)
{
    const int id = WorkedExample();
    // Changes the inhalation row only, to check how unrounded stored rates are shown.
    db.exec(QStringLiteral("UPDATE tblIntakeTOV SET BaseRate = 2.1183, AdjustedRate = 4.2365465, Derivation = 'Model',"
                           " Measured_CF = 2 WHERE ScenarioID = %1 AND IntakeTypeID = 1")
                .arg(id));
    Current(id);
    AnswerBasis(true);
    ReadAndClose();
    frmTOVCalculations::ShowForCurrentScenario();

    ASSERT_EQ(shown.intakeRows.size(), 5u);
    // The base rate 2.1183 is shown as stored, while the adjusted rate 4.2365465 appears as
    // 4.23655, six significant digits.
    EXPECT_EQ(shown.intakeRows[0], (std::vector<QString>{"Inhalation", "2.1183", "m3/day", "Model", "2", "4.23655"}));
    EXPECT_EQ(shown.intakeRows[2][0], "Assimilated Food Requirement");
    // The food row's adjusted rate is the FoodScenario FMR 250.456, shown unrounded here, unlike
    // the FMR box.
    EXPECT_EQ(shown.intakeRows[2][5], "250.456");
    // Both colours are compared as whole numbers, as read by Read.
    EXPECT_EQ(shown.keyColour, 0xC0C000);
    EXPECT_EQ(shown.resultColour, 0xE0E0E0);
    EXPECT_FALSE(shown.dataSourceShown);
    EXPECT_FALSE(shown.trailShown);
}

// Without an item having both an AE and a GE row there is nothing to show: the user is told
// once, the window goes, and the next request asks the basis again.
TEST_F(CalculationsTest, NoQualifyingItemSaysSoOnceAndTheNextRequestAsksAgain)
{
    const int id = FoodScenario(100.0);
    // AE and GE keys of 0 store NULL, so this item does not qualify for the calculation.
    AddItem(id, QStringLiteral("Snail"), 103, 1.0, 1.0, 0, 0);
    Current(id);
    // Two requests, first answered wet and then dry. Each asks the basis again, shows the message
    // once and leaves the window unloaded.
    for (int request = 0; request < 2; ++request) {
        AnswerBasis(request == 0);
        // One expected box per request; the next request queues its own.
        ui->expectBox(kNoItems, forms::vbExclamation);
        frmTOVCalculations::ShowForCurrentScenario();
        EXPECT_FALSE(forms::Default<frmTOVCalculations>().isLoaded());
    }
    const auto& shows = ui->modalShows();
    // modalShows lists every modal form shown. The basis dialog is expected twice and the
    // calculations window never.
    EXPECT_EQ(std::count(shows.begin(), shows.end(), QStringLiteral("frmSelect_DryWetWeight")), 2);
    EXPECT_EQ(std::count(shows.begin(), shows.end(), QStringLiteral("frmTOVCalculations")), 0);
}

// A scenario not saved whole (no file name, weight or sex yet) still gets its figures.
TEST_F(CalculationsTest, EmptyHeaderValuesShowEmptyAndTheFiguresFollow)
{
    const int id = WorkedExample();
    // Clears every source of the header boxes (file name, weight, sex and common name) in one exec
    // of two statements.
    db.exec(QStringLiteral("UPDATE tblWildlife SET Weight = NULL, WtSex = NULL, Common = NULL WHERE ScenarioID = %1;"
                           "UPDATE tblScenario SET Scenario_FileName = NULL WHERE ScenarioID = %1")
                .arg(id));
    Current(id);
    AnswerBasis(true);
    ReadAndClose();
    frmTOVCalculations::ShowForCurrentScenario();
    for (const QString& h : shown.header)
        EXPECT_EQ(h, "");
    // The TDI does not depend on the header values, so it stays the worked example's 325.27.
    EXPECT_EQ(shown.tdi, "325.27");
}

TEST_F(CalculationsTest, TheHeaderShowsTheScenarioAndItsWeight)
{
    const int id = WorkedExample("MINK1.TOV");
    // Overrides FoodScenario's weight of 250. The header is expected to show it rounded to two
    // decimals and grouped: "1,234.57".
    db.exec(QStringLiteral("UPDATE tblWildlife SET Weight = 1234.567 WHERE ScenarioID = %1").arg(id));
    Current(id);
    AnswerBasis(true);
    ReadAndClose();
    frmTOVCalculations::ShowForCurrentScenario();
    EXPECT_EQ(shown.header[0], "MINK1.TOV");
    EXPECT_EQ(shown.header[1], "Mink");
    EXPECT_EQ(shown.header[2], "1,234.57");
    EXPECT_EQ(shown.header[3], "Male");
}

// Cancel keeps the check box as it was: clear on a fresh window, so the dry basis.
TEST_F(CalculationsTest, CancellingTheBasisQuestionCalculatesOnTheDryBasis)
{
    Current(WorkedExample());
    // DietType is preset to 1, so the 0 expected afterwards shows that Cancel still led to the dry
    // basis.
    gScenario->DietType = 1;
    AnswerBasis(true, true);
    ReadAndClose();
    frmTOVCalculations::ShowForCurrentScenario();
    EXPECT_EQ(shown.basis, "WEIGHT:  Dry");
    EXPECT_EQ(gScenario->DietType, 0);
}

TEST_F(CalculationsTest, PrintOpensTheReportChooserOverTheWindow)
{
    Current(WorkedExample());
    AnswerBasis(true);
    bool stillOpen = false;
    ui->onModal(QStringLiteral("frmTOVCalculations"), [this, &stillOpen](forms::Form& f) {
        // Queued inside the window's handler, so it catches the report chooser opened by Print and
        // checks there that the window is still visible under it.
        ui->onModal(QStringLiteral("frmReports"), [this, &stillOpen, &f](forms::Form& reports) {
            stillOpen = f.isVisible();
            ui->clickToolbarKey(reports, QStringLiteral("Close"));
        });
        // clickToolbarKey returns whether the key could be clicked; the hidden keys below are
        // expected to return false.
        EXPECT_TRUE(ui->clickToolbarKey(f, QStringLiteral("Print")));
        for (const char* hidden : {"New", "Save", "Select"})
            EXPECT_FALSE(ui->clickToolbarKey(f, QString::fromLatin1(hidden))) << hidden;
        ui->clickToolbarKey(f, QStringLiteral("Close"));
    });
    frmTOVCalculations::ShowForCurrentScenario();
    EXPECT_TRUE(stillOpen);
}

// Over a long diet the window opens with the first screenful of items read; the grid reads the
// rest as it is scrolled, and every item is there then.
TEST_F(CalculationsTest, OpeningOverALongDietLeavesTheLaterItemsUnread)
{
    const int id = FoodScenario(100.0);
    // A recursive CTE inserts 2,000 items of diet 31, each with p .001 and AE and GE keys 1, so
    // every item qualifies for the calculation.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                           " INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion,"
                           " Dry_Proportion, AEID, GrossEnergyID) SELECT %1, i, 31, 'Item ' || i, 0.001, 0.001, 1, 1"
                           " FROM n")
                .arg(id));
    Current(id);
    AnswerBasis(true);
    // Calls TOVCalculationsValid on the default instance without showing the window, so rows read
    // can be counted while no modal is open. It is unloaded by hand at the end.
    auto& calc = forms::Default<frmTOVCalculations>();
    // Counts result rows read on the database connection from here until reset.
    tovtest::RowsRead read(gDB->handle());
    ASSERT_TRUE(calc.TOVCalculationsValid());
    // The count holds every result row of the connection, the schema facts read once included.
    EXPECT_LT(read.count(), 1000) << "the items past the first screenful are not read when the window opens";
    forms::Grid* diet = GridOf(*ui, calc, "ssGrdDietItems");
    EXPECT_EQ(diet->CellText(0, frmTOVCalculations::ColDietItem), "Item 1");
    EXPECT_EQ(GridOf(*ui, calc, "ssGrdIntake")->Rows(), 5);
    // A second binding is counted on its own, to check that it does not read the items left unread
    // by the first.
    read.reset();
    ASSERT_TRUE(calc.TOVCalculationsValid());
    EXPECT_LT(read.count(), 1000) << "bound again, the unread items shown before are let go, not read";
    EXPECT_EQ(diet->CellText(0, frmTOVCalculations::ColDietItem), "Item 1");
    // By this point the grid reports all 2,000 items.
    EXPECT_EQ(diet->Rows(), 2000);
    // Needed because no Close key was clicked on this window.
    calc.Unload();
}

// The editor's Calculations command saves the species step, checks the items and opens the
// window; without items it says so once.
TEST_F(CalculationsTest, TheEditorsCalculationsCommand)
{
    const int empty = FoodScenario(100.0);
    // A scenario with no items: the command is expected to show kNoItems once and ask nothing
    // else.
    Open(empty);
    ui->expectBox(kNoItems, forms::vbExclamation);
    EXPECT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Calculations")));
    // Closes the first editor before the second Open, with the dialog that follows the close
    // cancelled.
    CloseEditor();

    const int id = WorkedExample();
    Open(id);
    // Answering dry on a worked example also tests that the command asks the basis before opening
    // the window.
    AnswerBasis(false);
    ReadAndClose();
    EXPECT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Calculations")));
    EXPECT_EQ(shown.basis, "WEIGHT:  Dry");
    EXPECT_EQ(gScenario->DietType, 0) << "the basis chosen is the scenario's until the next diet save";
}

TEST(DryWetDialogTest, CaptionsFollowTheUseAndOnlyOKAnswers)
{
    tovtest::FormsHarness ui;
    struct Case {
        // Mode 1 gives the proportion captions. Modes 0, 2 and 3 are expected to give the same
        // calculation captions.
        int16_t mode;
        const char* window;
        const char* frame;
        const char* dry;
        const char* wet;
    };
    const Case cases[] = {
        {1, "Select Wet/Dry Weight", "Sum Proportions to 1.0", "Dry Proportions", "Wet Proportions"},
        {0, "Perform calculations", "Select Wet/Dry Weight", "Dry weight", "Wet weight"},
        {2, "Perform calculations", "Select Wet/Dry Weight", "Dry weight", "Wet weight"},
        {3, "Perform calculations", "Select Wet/Dry Weight", "Dry weight", "Wet weight"},
    };
    // The dialog writes its answer into this check box: checked means wet.
    QCheckBox target;
    auto& dialog = forms::Default<frmSelect_DryWetWeight>();
    for (const Case& c : cases) {
        dialog.Mode = c.mode;
        dialog.TargetCheckBox = &target;
        // The box is cleared before each opening, so a checked box after OK shows that the preset
        // wet choice was written.
        target.setChecked(false);
        ui.onModal(QStringLiteral("frmSelect_DryWetWeight"), [&ui, c](forms::Form& f) {
            EXPECT_EQ(f.Caption(), c.window);
            EXPECT_EQ(forms::ControlText(ui.control(f, QStringLiteral("fraDietType"))), c.frame);
            auto* dry = qobject_cast<QRadioButton*>(ui.control(f, QStringLiteral("optDryWeight"), 0));
            auto* wet = qobject_cast<QRadioButton*>(ui.control(f, QStringLiteral("optDryWeight"), 1));
            EXPECT_EQ(dry->text(), c.dry);
            EXPECT_EQ(wet->text(), c.wet);
            EXPECT_TRUE(wet->isChecked()) << "wet is chosen at every opening";
            ui.click(f, QStringLiteral("cmdOK"), 0);
        });
        dialog.Show(forms::vbModal);
        EXPECT_TRUE(target.isChecked()) << c.mode;
    }
    // Dry and OK clears the box; dry and Cancel leaves it.
    for (const bool cancel : {false, true}) {
        // The box is set to checked, so dry with OK must clear it, while dry with Cancel leaves it
        // checked.
        target.setChecked(true);
        ui.onModal(QStringLiteral("frmSelect_DryWetWeight"), [&ui, cancel](forms::Form& f) {
            ui.click(f, QStringLiteral("optDryWeight"), 0);
            ui.click(f, QStringLiteral("cmdOK"), cancel ? 1 : 0);
        });
        dialog.Show(forms::vbModal);
        EXPECT_EQ(target.isChecked(), cancel);
        // OK holds whether the dialog was left with OK.
        EXPECT_EQ(dialog.OK, !cancel);
        EXPECT_FALSE(dialog.isLoaded());
    }
    // The dialog is a shared default instance that outlives this stack-local check box, so its
    // pointer is cleared before the box goes.
    dialog.TargetCheckBox = nullptr;
}

} // namespace
