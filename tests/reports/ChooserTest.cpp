// The report chooser as the user meets it, and Qt's print preview of a report.
#include "ReportsFixture.h"

#include "app/Globals.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/report/Preview.h"
#include "reports/ProjectSummary.h"
#include "reports/frmReports.h"
#include "reports/yk_calc.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

namespace {

using reporttest::ReportTest;

// The six entries a wildlife scenario lists, in the order the chooser shows them; tests compare
// the whole list, so the order matters as much as the texts.
const QStringList kWildlife{"Wildlife Scenario", "Wildlife Species",    "Wildlife Weight",
                            "Wildlife Diet",     "Wildlife Intake",     "Wildlife Calculations"};

// Drives the report chooser through the UI helper: each test opens it modally with Open, then
// reads or clicks its controls while it is shown.
class Chooser : public ReportTest {
protected:
    // The chooser's default instance; every helper below looks its controls up on it, so they all
    // see the same window.
    frmReports& Window() { return forms::Default<frmReports>(); }
    QListWidget* List() { return qobject_cast<QListWidget*>(ui->control(Window(), QStringLiteral("lstReports"))); }
    // Reads the list's texts from top to bottom, giving an empty list when the chooser has no
    // entries.
    QStringList Entries()
    {
        QStringList entries;
        for (int i = 0; i < List()->count(); ++i)
            entries << List()->item(i)->text();
        return entries;
    }
    // Enabled state of the four print-option check boxes, found by control index 0 to 3, so {true,
    // true, true, false} means only the fourth is disabled.
    std::vector<bool> OptionsEnabled()
    {
        std::vector<bool> enabled;
        for (int i = 0; i < 4; ++i)
            enabled.push_back(ui->control(Window(), QStringLiteral("chkPrintOpt"), i)->isEnabled());
        return enabled;
    }
    // Opens the chooser modally; `user` acts while it is shown, then the chooser is closed.
    void Open(const std::function<void()>& user)
    {
        // The handler runs once the chooser is shown modally; ShowChooser below does not return
        // until the chooser closes, so the captures by reference stay valid.
        ui->onModal(QStringLiteral("frmReports"), [&](forms::Form&) {
            user();
            // A user action may already have closed the chooser; only a window that is still
            // loaded is closed here, since clicking Close on it would fail.
            if (Window().isLoaded()) {
                EXPECT_TRUE(ui->clickToolbar(Window(), frmReports::TbClose));
            }
        });
        frmReports::ShowChooser();
        // Closing must unload the default instance, or the next Open would start from the state
        // this one left.
        EXPECT_FALSE(Window().isLoaded());
    }
};

TEST_F(Chooser, AWildlifeScenarioListsItsSixReportsAndSelectsItsRow)
{
    AddScenario();
    Open([&] {
        EXPECT_EQ(Window().Caption(), QStringLiteral("Print"));
        EXPECT_EQ(Entries(), kWildlife);
        auto* grid = qobject_cast<forms::Grid*>(ui->control(Window(), QStringLiteral("ssGrdProjectScenarios")));
        // One scenario was added, so the grid has one row, and it is already selected without any
        // click.
        ASSERT_EQ(grid->Rows(), 1);
        EXPECT_EQ(grid->SelBookmarks().Count(), 1);
        EXPECT_EQ(grid->Columns(QStringLiteral("Date_Added")).Caption(), QStringLiteral("Date Last Modified"));
        EXPECT_EQ(grid->CellText(0, grid->Columns(QStringLiteral("Date_Added")).index()), QStringLiteral("05-Mar-2024"));
        EXPECT_EQ(grid->Columns(QStringLiteral("Scenario_FileName")).Caption(), QStringLiteral("Scenario File Name "));
        EXPECT_FALSE(grid->Columns(QStringLiteral("Scenario_ID")).Visible());
        // No entry is selected yet, so every print option starts disabled.
        EXPECT_EQ(OptionsEnabled(), (std::vector<bool>{false, false, false, false}));
        ui->screenshot(Window(), QStringLiteral("frmReports.png"));
    });
}

TEST_F(Chooser, PrintWithoutAReportAsksForOne)
{
    AddScenario();
    Open([&] {
        // The box is queued before the click; the helper answers it when Print raises it, and it
        // must carry the exclamation icon.
        ui->expectBox(QStringLiteral("Please select a report."), forms::vbExclamation);
        EXPECT_TRUE(ui->clickToolbar(Window(), frmReports::TbPrint));
    });
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("Print"));
    // Without a report, Print stops before any preview is made.
    EXPECT_TRUE(previews.empty());
}

TEST_F(Chooser, PrintOptionsFollowTheEntry)
{
    AddScenario();
    Open([&] {
        // The options follow the chosen entry: Diet enables all four, Weight all but the last,
        // Scenario none.
        ASSERT_TRUE(ui->choose(List(), QStringLiteral("Wildlife Diet")));
        EXPECT_EQ(OptionsEnabled(), (std::vector<bool>{true, true, true, true}));
        ASSERT_TRUE(ui->choose(List(), QStringLiteral("Wildlife Weight")));
        EXPECT_EQ(OptionsEnabled(), (std::vector<bool>{true, true, true, false}));
        ASSERT_TRUE(ui->choose(List(), QStringLiteral("Wildlife Scenario")));
        EXPECT_EQ(OptionsEnabled(), (std::vector<bool>{false, false, false, false}));
    });
}

TEST_F(Chooser, ADoubleClickShowsTheReportModallyAndTheChooserStays)
{
    AddScenario();
    // Three answers to the no-diet warning are queued for the report runs this test starts, since
    // the scenario has no diet items.
    for (int i = 0; i < 3; ++i)
        ui->expectBox(QStringLiteral("No Diet Items exist in this scenario. Dietary calculations will not be done."),
                      forms::vbExclamation);
    Open([&] {
        ASSERT_TRUE(ui->choose(List(), QStringLiteral("Wildlife Calculations")));
        // A double-click shows the chosen report at once and modally, while the chooser stays open
        // on the same entry.
        ASSERT_TRUE(ui->dblClick(List()));
        ASSERT_EQ(previews.size(), 1u);
        EXPECT_TRUE(previews[0].modal);
        EXPECT_EQ(previews[0].run->name, QStringLiteral("yk_calc"));
        EXPECT_TRUE(Window().isVisible());
        EXPECT_EQ(List()->currentItem()->text(), QStringLiteral("Wildlife Calculations"));
        // Print shows the same again; every layout is one instance, run anew.
        ASSERT_TRUE(ui->choose(List(), QStringLiteral("Wildlife Scenario")));
        EXPECT_TRUE(ui->clickToolbar(Window(), frmReports::TbPrint));
        ASSERT_EQ(previews.size(), 2u);
        // Paginating the second run gives the Scenario report, whose File field holds the
        // scenario's file name.
        EXPECT_EQ(report::Paginate(previews[1].run).text(QStringLiteral("File")), QStringLiteral("MALLARD.TOV"));
    });
}

TEST_F(Chooser, ContaminantEntriesShowNothing)
{
    AddScenario();
    // Making the scenario a contaminant one switches the list to the six contaminant entries.
    Exec(QStringLiteral("UPDATE tblScenario SET Scenario_Type = 'Contaminant'"));
    Open([&] {
        EXPECT_EQ(Entries(), (QStringList{"Contaminant Scenario", "Contaminant", "Contaminant Abiotic Concentrations",
                                          "Contaminant Biotic Concentrations", "Contaminant Summary Calculations",
                                          "Contaminant Detailed Calculations"}));
        ASSERT_TRUE(ui->choose(List(), QStringLiteral("Contaminant Abiotic Concentrations")));
        ASSERT_TRUE(ui->dblClick(List()));
    });
    // Double-clicking a contaminant entry produces neither a preview nor a message box.
    EXPECT_TRUE(previews.empty());
    EXPECT_TRUE(ui->boxes().empty());
}

// A key read at an earlier opening never passes the check when the current scenario has no row.
TEST_F(Chooser, EveryOpeningStartsFromTheCurrentScenarioAlone)
{
    AddScenario();
    // With the added scenario current, the first opening selects it, giving a non-zero key.
    Open([&] { EXPECT_NE(Window().SelectedScenarioID(), 0); });
    // No scenario row has key 999, so the second opening lists nothing and selects no scenario.
    gScenario->ScenarioID = 999;
    Open([&] {
        EXPECT_TRUE(Entries().isEmpty());
        // Both boxes are queued in the order Print raises them: the scenario check comes before
        // the report check.
        ui->expectBox(QStringLiteral("Please select a scenario."), forms::vbExclamation);
        ui->expectBox(QStringLiteral("Please select a report."), forms::vbExclamation);
        EXPECT_TRUE(ui->clickToolbar(Window(), frmReports::TbPrint));
    });
    EXPECT_TRUE(previews.empty());
}

TEST_F(Chooser, HelpHasNoTopicOfItsOwnAndHiddenButtonsRefuse)
{
    AddScenario();
    Open([&] {
        // New Record and the blank button are hidden on this form, so clicking them reports
        // failure.
        EXPECT_FALSE(ui->clickToolbar(Window(), frmReports::TbNewRecord));
        EXPECT_FALSE(ui->clickToolbar(Window(), frmReports::TbBlank));
        EXPECT_TRUE(ui->clickToolbar(Window(), frmReports::TbHelp));
    });
    // The single help request is recorded with topic id 0.
    EXPECT_EQ(ui->helpIds(), std::vector<int>{0});
}

// Qt's own preview: modeless for the project summary (the caller goes on), modal from the chooser.
TEST_F(Chooser, QtPreviewShowsThePagesModelessAndModal)
{
    // With no presenter set, Show opens Qt's own QPrintPreviewDialog, so the test looks for a
    // visible one among the top-level widgets.
    report::setPreviewPresenter(nullptr);
    Exec(QStringLiteral("INSERT INTO tblProject (Name) VALUES ('Wetlands')"));
    gProject->ProjectID = LastID(QStringLiteral("tblProject"), QStringLiteral("ProjectID"));
    // Modeless, so Show returns while the dialog stays open and can be inspected.
    report::Show(report::Instance<ProjectSummary>(), forms::vbModeless);
    QPrintPreviewDialog* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible())
            preview = d;
    ASSERT_NE(preview, nullptr);
    // Events are processed so the preview widget lays out its pages before they are counted.
    ui->processEvents();
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), 1);
    ui->screenshot(preview, QStringLiteral("preview_ProjectSummary.png"));
    preview->close();
    // The closed dialog must be gone before the modal part, so the modal search below cannot find
    // it.
    ui->processEvents();

    AddScenario();
    for (int i = 0; i < 3; ++i)
        ui->expectBox(QStringLiteral("No Diet Items exist in this scenario. Dietary calculations will not be done."),
                      forms::vbExclamation);
    int shownPages = -1;
    // A modal Show blocks in its own event loop; this zero-delay timer fires inside that loop,
    // reads the page count and rejects the dialog so Show returns. If no modal preview is active,
    // shownPages stays -1 and the check below fails.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            if (auto* w = d->findChild<QPrintPreviewWidget*>())
                shownPages = w->pageCount();
            d->reject();
        }
    });
    report::Show(report::Instance<yk_calc>(), forms::vbModal);
    EXPECT_EQ(shownPages, 1);
}

} // namespace
