/*
 * Runs the report chooser. A hidden data control loads the current scenario's row into a grid.
 * Reading the grid's selection gives the scenario key and type, and a change of type refills the
 * report list from kEntries. Clicking a report enables the print options that suit it.
 * Double-clicking it, or the Print button, checks that both a scenario and a report are chosen,
 * then shows the entry's layout modally.
 */
#include "reports/frmReports.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/clsScenario.h"
#include "platform/forms/Application.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/report/Preview.h"
#include "platform/runtime/Error.h"
#include "reports/yk_Diet.h"
#include "reports/yk_Scenario.h"
#include "reports/yk_Species.h"
#include "reports/yk_Weight.h"
#include "reports/yk_calc.h"
#include "reports/yk_intake.h"
#include "shell/frmShowHelp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <iterator>

namespace {

// The report entries of a scenario type and the layout each shows.
struct ReportEntry {
    // type must equal the grid's Scenario_Type text exactly. entry is both the list text and the
    // key that lstReports_Click and ShowSelectedReport match on.
    const char* type;
    const char* entry;
    report::ReportLayout& (*layout)();   // null: the entry shows nothing
};

// The table holds this function rather than a layout, so report::Instance<T>() runs only when an
// entry is shown.
template <class T>
report::ReportLayout& LayoutOf()
{
    return report::Instance<T>();
}

// The list shows entries in this order. The Contaminant entries are listed, but choosing one shows
// nothing and gives no message.
const ReportEntry kEntries[] = {
    {"Wildlife", "Wildlife Scenario", &LayoutOf<yk_Scenario>},
    {"Wildlife", "Wildlife Species", &LayoutOf<yk_Species>},
    {"Wildlife", "Wildlife Weight", &LayoutOf<yk_Weight>},
    {"Wildlife", "Wildlife Diet", &LayoutOf<yk_Diet>},
    {"Wildlife", "Wildlife Intake", &LayoutOf<yk_intake>},
    {"Wildlife", "Wildlife Calculations", &LayoutOf<yk_calc>},
    {"Contaminant", "Contaminant Scenario", nullptr},
    {"Contaminant", "Contaminant", nullptr},
    {"Contaminant", "Contaminant Abiotic Concentrations", nullptr},
    {"Contaminant", "Contaminant Biotic Concentrations", nullptr},
    {"Contaminant", "Contaminant Summary Calculations", nullptr},
    {"Contaminant", "Contaminant Detailed Calculations", nullptr},
};

// The order matches the PrintOption indexes used with chkPrintOpt.
const char* const kPrintOptions[] = {"Comments", "References", "Supporting Information", "Diet Items"};

const QString kTitle = QStringLiteral("Print");

} // namespace

frmReports::frmReports() : Form(QStringLiteral("frmReports")) {}

void frmReports::ShowChooser()
{
    forms::Default<frmReports>().Show(forms::vbModal);
}

void frmReports::buildWidgets(QWidget* top)
{
    setCaption(kTitle);
    // Ten positions: separators at 1, 3, 5, 7 and 9; New record (2) and the blank button (8) hidden.
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral("frmReports.TB_MDI_ButtonClick"),
        {{"New", "New record", nullptr, false},
         {"Print", nullptr, [this] { TB_MDI_ButtonClick(TbPrint); }},
         {"Close", nullptr, [this] { TB_MDI_ButtonClick(TbClose); }},
         {"Blank", "", nullptr, false},
         {"Help", nullptr, [this] { TB_MDI_ButtonClick(TbHelp); }}});

    // Form_Load sets this hidden control's query and database. The grid below shows its rows.
    dcScenario = forms::MakeHiddenDataControl(top, QStringLiteral("dcScenario"));
    // The last column is hidden but holds the key that ReadSelectedScenario reads.
    ssGrdProjectScenarios = forms::MakeGrid(top, QStringLiteral("ssGrdProjectScenarios"), dcScenario,
        {{"Scenario Type", "Scenario_Type", 1500},
         {"Scenario File Name ", "Scenario_FileName", 2200},
         {"Species", "Scenario_Identifier_1", 2000},
         {"Date Last Modified", "Scenario_LastSaved", 1600, "dd-mmm-yyyy"},
         {"ScenarioID", "ScenarioID", 1000, nullptr, false}});
    ssGrdProjectScenarios->setCaption(QStringLiteral("Please select a Scenario to Print"));
    // Columns are named like their fields, except the date and the key.
    static const char* const columnNames[] = {"Scenario_Type", "Scenario_FileName", "Scenario_Identifier_1", "Date_Added",
                                              "Scenario_ID"};
    // ReadSelectedScenario looks columns up by the names "Scenario_ID" and "Scenario_Type", so
    // these names must keep their positions.
    for (int col = 0; col < static_cast<int>(std::size(columnNames)); ++col)
        ssGrdProjectScenarios->Columns(col).setName(QString::fromLatin1(columnNames[col]));
    forms::Handle(ssGrdProjectScenarios, &forms::Grid::SelChange, top, QStringLiteral("frmReports.ReadSelectedScenario"),
                  [this] { ReadSelectedScenario(); });

    auto* Label1 = forms::Make<QLabel>(top, QStringLiteral("Label1"), "Please select a Report to Print:");
    lstReports = forms::Make<QListWidget>(top, QStringLiteral("lstReports"));
    forms::Handle(lstReports, &QListWidget::currentRowChanged, top, QStringLiteral("frmReports.lstReports_Click"),
                  [this] { lstReports_Click(); });
    forms::onDblClick(lstReports, QStringLiteral("frmReports.lstReports_DblClick"), [this] { lstReports_DblClick(); });

    auto* Frame1 = forms::Make<QGroupBox>(top, QStringLiteral("Frame1"), "Print Options");
    auto* options = new QVBoxLayout(Frame1);
    for (int index = 0; index < static_cast<int>(std::size(kPrintOptions)); ++index) {
        QCheckBox* option = chkPrintOpt.add(index, new QCheckBox(QString::fromLatin1(kPrintOptions[index]), Frame1),
                                            QStringLiteral("chkPrintOpt"));
        // Every option starts disabled until a report is clicked in the list.
        option->setEnabled(false);
        options->addWidget(option);
    }
    options->addStretch(1);

    auto* lower = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(Label1);
    listColumn->addWidget(lstReports);
    // The list takes two parts of the lower row and the options frame one. The grid and the lower
    // row share the height equally.
    lower->addLayout(listColumn, 2);
    lower->addWidget(Frame1, 1);
    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(ssGrdProjectScenarios, 1);
    layout->addLayout(lower, 1);
    layout->addWidget(dcScenario);
    top->resize(640, 460);
}

void frmReports::Form_Load()
{
    // Every opening starts from the current scenario alone: a key read at an earlier opening
    // must never pass the check for an empty list.
    scenarioType_.clear();
    scenarioKey_ = 0;
    dcScenario->setDatabaseName(gDBPath);
    // The grid is limited to the current scenario's rows. The key is 0 when none is loaded.
    dcScenario->setRecordSource(QStringLiteral("select * from tblScenario where ScenarioID = ")
                                + QString::number(gScenario ? gScenario->ScenarioID : 0));
    dcScenario->Refresh();
    // With no rows the key stays 0 and the list is not filled, so printing asks for a scenario.
    if (ssGrdProjectScenarios->Rows() > 0) {
        dcScenario->Recordset().MoveFirst();
        // The first row is selected through its bookmark and then read directly, so the key and
        // the list are ready without a user click.
        ssGrdProjectScenarios->SelBookmarks().Add(ssGrdProjectScenarios->RowBookmark(0));
        ReadSelectedScenario();
    }
}

void frmReports::ReadSelectedScenario()
{
    auto& selected = ssGrdProjectScenarios->SelBookmarks();
    if (selected.Count() == 0)
        return;
    // Only the first selected row counts. A bookmark with no row (−1) leaves the key and the list
    // as they were.
    const int row = ssGrdProjectScenarios->RowOfBookmark(selected(0));
    if (row < 0)
        return;
    const int keyColumn = ssGrdProjectScenarios->Columns(QStringLiteral("Scenario_ID")).index();
    const int typeColumn = ssGrdProjectScenarios->Columns(QStringLiteral("Scenario_Type")).index();
    scenarioKey_ = vb::CLng(ssGrdProjectScenarios->CellValue(row, keyColumn));
    const QString type = ssGrdProjectScenarios->CellValue(row, typeColumn).text();
    // The list is refilled only when the type changes. Reading a row of the same type keeps the
    // list and its current report.
    if (type != scenarioType_) {
        scenarioType_ = type;
        FillReportList();
    }
}

void frmReports::FillReportList()
{
    lstReports->clear();
    // For example, the type "Wildlife" gives six entries. A type that matches no entry leaves the
    // list empty.
    for (const auto& entry : kEntries)
        if (scenarioType_ == QLatin1String(entry.type))
            lstReports->addItem(QString::fromLatin1(entry.entry));
}

void frmReports::EnablePrintOptions(bool Enabled)
{
    for (int index = 0; index < static_cast<int>(std::size(kPrintOptions)); ++index)
        SetPrintOption(index, Enabled);
}

void frmReports::SetPrintOption(int Index, bool Enabled)
{
    chkPrintOpt(Index)->setEnabled(Enabled);
}

void frmReports::lstReports_Click()
{
    QListWidgetItem* item = lstReports->currentItem();
    if (!item)
        return;
    const QString entry = item->text();
    // The scenario reports take no options, and the Diet report takes all four. Every other report
    // takes the first three, with Diet Items off.
    if (entry == QLatin1String("Wildlife Scenario") || entry == QLatin1String("Contaminant Scenario")) {
        EnablePrintOptions(false);
    } else if (entry == QLatin1String("Wildlife Diet")) {
        EnablePrintOptions(true);
    } else {
        SetPrintOption(OptComments, true);
        SetPrintOption(OptReferences, true);
        SetPrintOption(OptSupportingInformation, true);
        SetPrintOption(OptDietItems, false);
    }
}

bool frmReports::ValidSelection()
{
    bool valid = true;
    // Both checks run, so one attempt can show both messages. A report counts only if the current
    // item is also selected.
    if (scenarioKey_ == 0) {
        forms::MsgBox(QStringLiteral("Please select a scenario."), forms::vbExclamation + forms::vbOKOnly, kTitle);
        valid = false;
    }
    if (!lstReports->currentItem() || !lstReports->currentItem()->isSelected()) {
        forms::MsgBox(QStringLiteral("Please select a report."), forms::vbExclamation + forms::vbOKOnly, kTitle);
        valid = false;
    }
    return valid;
}

void frmReports::ShowSelectedReport()
{
    if (!ValidSelection())
        return;
    const QString entry = lstReports->currentItem()->text();
    // The first entry with this text and a layout is shown. An entry whose layout is null matches
    // nothing, and the call returns with no message.
    for (const auto& e : kEntries) {
        if (entry == QLatin1String(e.entry) && e.layout) {
            report::Show(e.layout(), forms::vbModal);
            return;
        }
    }
}

void frmReports::lstReports_DblClick()
{
    // A vb::Error from showing the report is reported under this routine's name. The success log
    // is written only when nothing was thrown.
    try {
        ShowSelectedReport();
        Utilities::LogSuccess(QStringLiteral("frmReports.lstReports_DblClick"));
    } catch (const vb::Error& e) {
        Utilities::ShowSaveError(e.Number(), e.Description(), QStringLiteral("Error found in routine frmReports.lstReports_DblClick"));
    }
}

void frmReports::TB_MDI_ButtonClick(int Position)
{
    // The New (2) and Blank (8) buttons reach the default case and do nothing. Help uses
    // HelpContextID, which is 0.
    switch (Position) {
    case TbPrint:
        ShowSelectedReport();
        break;
    case TbClose:
        Unload();
        break;
    case TbHelp:
        ShowHelpTopic(HelpContextID);
        break;
    default:
        break;
    }
}
