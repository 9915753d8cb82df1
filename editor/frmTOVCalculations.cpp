/*
 * Shows the current scenario's dietary figures and intake rates in a read-only window.
 * ShowForCurrentScenario calls TOVCalculationsValid, whose Load call runs Form_Load and
 * LoadFigures. LoadFigures fills the header boxes from the scenario, asks the user for the wet or
 * dry basis, stores it in gScenario->DietType, and fills the FMR, MEavg and TDI boxes from
 * Wildlife. TOVCalculationsValid then binds the two hidden data controls, one to the intake-rate
 * query and one to Wildlife::CalculationSQL, and picks the tab from whether any diet item came
 * back. Header clicks open explanations in the shared frmZoom window, some built from the figure
 * boxes' text, so those boxes must already be filled.
 */
#include "editor/frmTOVCalculations.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmSelect_DryWetWeight.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Help.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/TabControl.h"
#include "platform/runtime/Error.h"
#include "reports/frmReports.h"
#include "shell/frmShowHelp.h"
#include "shell/frmZoom.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Line break used in every explanation text shown in frmZoom.
const QString CrLf = QStringLiteral("\r\n");
// Pattern for the figures quoted in DailyIntakeExplanation: thousands separators and one or two
// decimals, so 1234.567 reads "1,234.57".
const QString kFigurePattern = QStringLiteral("#,###.0#");
// Both grids colour their first column with this value and their result column with the next.
constexpr int64_t kKeyColumnColour = 0xC0C000;
constexpr int64_t kResultColumnColour = 0xE0E0E0;

// Pop-up help of the diet grid's headers, by column.
constexpr int32_t kDietHeaderHelp[] = {502, 2508, 2509, 515, 1035, 516};

// Shown for a click on the Diet Item header.
const QString kCalculatedValues = QStringLiteral(
    "Caloric Based Dietary Requirements (kcal/d) are calculated from an allometric equation and body weight.  Weight"
    " Based Dietary Requirements (g/d) are calculated from Caloric Requirements and diet composition (i.e., the scope"
    " and relative abundance of ingested diet items).  Methodology and equations used to convert from kcal/d to g/d"
    " are presented below.");

// Built on each call because it joins the namespace constant CrLf.
QString MetabolizableEnergyText()
{
    return QStringLiteral("Metabolizable Energy of DITEM ITEM[k]") + CrLf + QStringLiteral("= ME[k] (kcal /g) ") + CrLf
           + QStringLiteral("= Gross Energyk (kcal / g) * Assimilation Efficiency[k] (unitless)");
}

// Links an intake-grid column to the caption and text of its explanation. Columns missing from
// kIntakeExplanations (type, units, trail data) open no explanation.
struct IntakeExplanation {
    int column;
    const char* caption;
    const char* text;
};
// Four entries, each with a distinct column, so a header click finds at most one match.
const IntakeExplanation kIntakeExplanations[] = {
    {frmTOVCalculations::ColBaseRate, "Base Intake Rate",
     "Base Intake Rate: This value may be a basal intake rate, a laboratory setting intake rate or a free living"
     " intake rate."},
    {frmTOVCalculations::ColBasis, "Derivation",
     "Derivation: This indicates whether the value of the Base Intake Rate was estimated using an allometric"
     " equation or measured directly in a study"},
    {frmTOVCalculations::ColCF, "Correction Factor",
     "Correction Factor: This is used to convert the Base Intake Rate to a Free Living Intake Rate"},
    {frmTOVCalculations::ColAdjustedRate, "Adjusted Intake Rate",
     "Adjusted Intake Rate: This value represents the Free Living Intake Rate and is calculated as [Base Intake"
     " Rate (units) * Corr. Factor (unitless)]"},
};

// Null and Empty both come back as an empty string, so a missing scenario value leaves its box
// blank.
QString TextOf(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.text();
}

// Uses the single default frmZoom instance and shows it modally, so the caller resumes only after
// the explanation is closed.
void ShowExplanation(forms::Form& window, const QString& caption, const QString& text)
{
    auto& zoom = forms::Default<frmZoom>();
    zoom.ZoomText(window, caption, text, true);
    zoom.Show(forms::vbModal);
}

} // namespace

// Only names the form; the widgets are made in buildWidgets.
frmTOVCalculations::frmTOVCalculations() : Form(QStringLiteral("frmTOVCalculations")) {}

// ---------------------------------------------------------------------------------------------
// Design

void frmTOVCalculations::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Wildlife Scenario - Calculations"));
    // Only Close, Print and Help get an action; New, Save and Select get none.
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral("frmTOVCalculations.TB_MDI_ButtonClick"),
                                        {{"New", "New record", {}, false},
                                         {"Save", nullptr, {}, false},
                                         {"Close", nullptr, [this] { Unload(); }},
                                         {"Print", nullptr, [this] { PrintReports(); }},
                                         {"Select", nullptr, {}, false},
                                         {"Help", nullptr, [this] { ShowHelp(); }}});
    // The data controls stay hidden and only feed the grids. Their database and record source are
    // set in TOVCalculationsValid, not here.
    dcDietItems = forms::MakeHiddenDataControl(top, QStringLiteral("dcDietItems"));
    dcDietItems->setConnect(QStringLiteral("Access 2000;"));
    dcIntakeRates = forms::MakeHiddenDataControl(top, QStringLiteral("dcIntakeRates"));
    dcIntakeRates->setConnect(QStringLiteral("Access 2000;"));
    // Never shown: frmSelect_DryWetWeight writes the user's basis into this box, and LoadFigures
    // reads it back.
    chkIsWet = forms::Make<QCheckBox>(top, QStringLiteral("chkIsWet"));
    chkIsWet->setVisible(false);

    // Makes one box for each ScenarioBox index from 0 to 6, and locks all of them because the
    // window only displays values.
    for (int i = BoxFileName; i <= BoxFMR; ++i) {
        auto* box = txtWildLifeScenario.add(i, forms::Make<QLineEdit>(top), QStringLiteral("txtWildLifeScenario"));
        forms::setLocked(box, true);
    }
    // Places two label/box pairs per grid row. For the third pair (row 2, BoxWeight), row/2 gives
    // grid row 1 and (row%2)*2 gives column 0 for the label and 1 for the box. For the fourth pair
    // (row 3, BoxSex), the label goes to column 2 and the box to column 3.
    auto* header = new QGridLayout;
    const std::pair<int, const char*> headerBoxes[] = {
        {BoxFileName, "Scenario File:"}, {BoxCommon, "Species:"}, {BoxWeight, "Body Weight (g):"}, {BoxSex, "Sex:"}};
    int row = 0;
    for (const auto& [index, caption] : headerBoxes) {
        header->addWidget(new QLabel(QString::fromLatin1(caption), top), row / 2, (row % 2) * 2);
        header->addWidget(txtWildLifeScenario(index), row / 2, (row % 2) * 2 + 1);
        ++row;
    }
    LblDryWet = forms::Make<QLabel>(top, QStringLiteral("LblDryWet"));
    // Spans the label and box columns of the third header row.
    header->addWidget(LblDryWet, 2, 0, 1, 2);
    header->setColumnStretch(1, 2);
    header->setColumnStretch(3, 1);

    ssTabCalc = new forms::TabControl(top, QStringLiteral("ssTabCalc"));
    QWidget* dietary = ssTabCalc->addPage(QStringLiteral("Dietary Requirements - Conversion"));
    QWidget* intake = ssTabCalc->addPage(QStringLiteral("Intake Rates"));

    auto* figures = new QGridLayout;
    // Each entry pairs an lblSB index and a txtWildLifeScenario index with the label caption.
    const std::tuple<int, int, const char*> figureRows[] = {
        {LblFMR, BoxFMR, "Free Metabolic Rate (FMR - kcal/d)"},
        {LblMEavg, BoxMEavg, "Weighted Avg Metabolizable Energy(MEavg - kcal/g)"},
        {LblTDI, BoxTDI, "Total Daily Dietary Intake (TDI = FMR/MEavg - g/d)"}};
    row = 0;
    for (const auto& [label, box, caption] : figureRows) {
        figures->addWidget(lblSB.add(label, new QLabel(QString::fromLatin1(caption), dietary), QStringLiteral("lblSB")), row, 0);
        // The figure boxes were created on top in the loop above; reparenting moves them onto the
        // dietary page.
        txtWildLifeScenario(box)->setParent(dietary);
        figures->addWidget(txtWildLifeScenario(box), row, 1);
        ++row;
    }
    Label1 = forms::Make<QLabel>(dietary, QStringLiteral("Label1"), "from (Kcal/d) to (g/d)");
    // Spans the three figure rows in column 2, beside the boxes.
    figures->addWidget(Label1, 0, 2, 3, 1);
    figures->setColumnStretch(3, 1);

    // Each column is given as caption, bound field, width and, optionally, a display format.
    ssGrdDietItems = forms::MakeGrid(dietary, QStringLiteral("ssGrdDietItems"), dcDietItems,
                                     {{"Diet Item", "Name", 2400},
                                      {"Gross Energy  (kcal/g)", "GE", 1778, "#.##"},
                                      {"Assimilation Efficiency  (1-100)", "Mean", 1778, "##.0"},
                                      {"Metabolizable Energy (kcal/g)", "ME", 2117, "#0.0#"},
                                      {"Prop of Diet (0-1)", "DietProportion", 1778, "#0.###"},
                                      {"Itemized Daily Intake (g/d)", "Daily_Intake", 3200, "#,###.0#"},
                                      {"Data Source", "DataSource", 1778}});
    // Indexed by DietColumn, so it must keep ColDataSource + 1 entries, in column order.
    const char* const dietNames[] = {"Diet Item", "Gross Energy", "Assimilation Efficiency", "ME", "Proportion",
                                     "Daily Intake", "Data Source"};
    for (int i = 0; i <= ColDataSource; ++i)
        ssGrdDietItems->Columns(i).setName(QString::fromLatin1(dietNames[i]));
    auto* dietLayout = new QVBoxLayout(dietary);
    dietLayout->addLayout(figures);
    dietLayout->addWidget(ssGrdDietItems, 1);

    ssGrdIntake = forms::MakeGrid(intake, QStringLiteral("ssGrdIntake"), dcIntakeRates,
                                  // As wide as their texts: the adjusted rate, the last
                                  // column, is in view beside the others.
                                  {{"Type of Intake", "Description", 3000},
                                   {"Base Intake Rate", "BaseRate", 1800, "#0.0####"},
                                   {"Units", "Units", 1200},
                                   {"Basis", "Derivation", 1500},
                                   {"Correction Factor (1-10)", "Measured_CF", 2400},
                                   {"Adjusted Intake Rate", "AdjustedRate", 2200, "#0.0####"},
                                   {"Trail_Data", "fldFlag", 3200}});
    // Indexed by IntakeColumn, so it must keep ColTrailData + 1 entries, in column order.
    const char* const intakeNames[] = {"Intake Type", "Base Rate", "Medium_Units", "Basis", "CF",
                                       "Adjusted Medium Intake Rate", "Trail_Data"};
    for (int i = 0; i <= ColTrailData; ++i)
        ssGrdIntake->Columns(i).setName(QString::fromLatin1(intakeNames[i]));
    (new QVBoxLayout(intake))->addWidget(ssGrdIntake);

    // Connects the grid signals to the handlers below, each under its design name.
    forms::Handle(ssGrdDietItems, &forms::Grid::InitColumnProps, top, QStringLiteral("ssGrdDietItems_InitColumnProps"),
                  [this] { ssGrdDietItems_InitColumnProps(); });
    forms::Handle(ssGrdIntake, &forms::Grid::InitColumnProps, top, QStringLiteral("ssGrdIntake_InitColumnProps"),
                  [this] { ssGrdIntake_InitColumnProps(); });
    forms::Handle(ssGrdDietItems, &forms::Grid::HeadClick, top, QStringLiteral(" ssGrdDietItems"),
                  [this](int ColIndex) { ssGrdDietItems_HeadClick(ColIndex); });
    forms::Handle(ssGrdIntake, &forms::Grid::HeadClick, top, QStringLiteral("ssGrdIntake_HeadClick"),
                  [this](int ColIndex) { ssGrdIntake_HeadClick(ColIndex); });
    // Sets captions and colours before any binding. At this point gScenario may not have a basis
    // yet, so LoadFigures runs the diet grid's setup again once the basis is chosen.
    ssGrdDietItems_InitColumnProps();
    ssGrdIntake_InitColumnProps();

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addLayout(header);
    layout->addWidget(ssTabCalc, 1);
    layout->addWidget(chkIsWet);
    layout->addWidget(dcDietItems);
    layout->addWidget(dcIntakeRates);
    // Wide enough for every column of the diet items, inside the main window's first size.
    top->resize(1160, 600);
}

// ---------------------------------------------------------------------------------------------
// Loading: the scenario, the basis and the figures

void frmTOVCalculations::Form_Load()
{
    // Any vb::Error from the scenario read, the dialog or the figures is reported, and the form
    // stays loaded.
    try {
        forms::ResetPointer();
        LoadFigures();
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral(" frmTOVCalculations..LoadForm"));
    }
}

void frmTOVCalculations::LoadFigures()
{
    // Snapshot of the scenario's file name joined to its wildlife row, with the scenario ID bound
    // as a parameter.
    auto rs = gDB->OpenRecordset(QStringLiteral("SELECT tblScenario.Scenario_FileName, tblWildlife.* FROM tblScenario"
                                                " INNER JOIN tblWildlife ON tblScenario.ScenarioID = tblWildlife.ScenarioID"
                                                " Where tblWildlife.ScenarioID = ?"),
                                 {vb::Variant(gScenario->ScenarioID)}, dao::RecordsetType::Snapshot);
    // A value the scenario does not have yet shows empty; the figures still follow.
    if (!rs->EOF_()) {
        txtWildLifeScenario(BoxFileName)->setText(TextOf(rs->Fields(QStringLiteral("Scenario_FileName")).Value()));
        txtWildLifeScenario(BoxCommon)->setText(TextOf(rs->Fields(QStringLiteral("Common")).Value()));
        txtWildLifeScenario(BoxWeight)->setText(vb::FormatText(rs->Fields(QStringLiteral("Weight")).Value(),
                                                               QStringLiteral("#,##0.0#")));
        txtWildLifeScenario(BoxSex)->setText(TextOf(rs->Fields(QStringLiteral("WtSex")).Value()));
    }
    // Closed before the modal dialog below.
    rs->Close();

    // Mode tells the shared dialog which caller it serves; TargetCheckBox receives the choice. The
    // call returns after the dialog closes.
    auto& dialog = forms::Default<frmSelect_DryWetWeight>();
    dialog.Mode = frmSelect_DryWetWeight::ModeCalculations;
    dialog.TargetCheckBox = chkIsWet;
    dialog.Show(forms::vbModal);
    // Checked means wet (1), unchecked means dry (0). The value is stored before the figures are
    // requested and before the grid caption is set.
    gScenario->DietType = chkIsWet->isChecked() ? 1 : 0;

    txtWildLifeScenario(BoxFMR)->setText(vb::SingleText(Wildlife::GetFMR_TDI(QStringLiteral("FMR"))));
    const float meAvg = Wildlife::GetMEAvg();
    txtWildLifeScenario(BoxMEavg)->setText(vb::SingleText(meAvg));
    // TDI is FMR / MEavg, so it is only requested when MEavg is positive; otherwise the TDI box is
    // not written.
    if (meAvg > 0.0f)
        txtWildLifeScenario(BoxTDI)->setText(vb::SingleText(Wildlife::GetFMR_TDI(QStringLiteral("TDI"))));
    LblDryWet->setText(gScenario->DietType != 0 ? QStringLiteral("WEIGHT:  Wet") : QStringLiteral("WEIGHT:  Dry"));
    ssTabCalc->setProperty("HelpContextID", HelpContextID);
    txtWildLifeScenario(BoxTDI)->setProperty("HelpContextID", HelpTDI);
    txtWildLifeScenario(BoxMEavg)->setProperty("HelpContextID", HelpMEavg);
    txtWildLifeScenario(BoxFMR)->setProperty("HelpContextID", HelpFMR);
    // Runs again so the Gross Energy caption names the basis just chosen.
    ssGrdDietItems_InitColumnProps();
}

bool frmTOVCalculations::TOVCalculationsValid()
{
    // One request tells "No Diet Items exist ..." at most once, however many figures ask.
    Wildlife::NoDietItemsSaidOnce once;
    try {
        // Loading the window asks the basis and computes the figures.
        Load();
        // Opening a list reads every list still open on the connection to its end, and the items
        // of a long diet are read only as the grid is scrolled: the items shown before (when
        // the window is bound again) go first, and the intake rates open before the items.
        if (dcDietItems->Recordset().isSet())
            dcDietItems->setRecordset(std::shared_ptr<dao::Recordset>());
        // The item query is built first, but opened only after the intake rates are refreshed, in
        // the order the comment above requires.
        const QString items = Wildlife::CalculationSQL();
        dcIntakeRates->setDatabaseName(gDBPath);
        dcIntakeRates->setRecordSource(
            QStringLiteral("SELECT tblIntakeType.Description, tblIntakeTOV.BaseRate, tblIntakeTOV.Units,"
                           " tblIntakeTOV.Derivation, tblIntakeTOV.Measured_CF, tblIntakeTOV.ADJUSTEDRate FROM tblIntakeTOV"
                           " INNER JOIN tblIntakeType ON tblIntakeTOV.IntakeTypeID = tblIntakeType.IntakeTypeID"
                           " WHERE tblIntakeTOV.ScenarioID = ")
            + QString::number(gScenario->ScenarioID) + QStringLiteral(" ORDER BY tblIntakeTOV.IntakeTypeID"));
        dcIntakeRates->Refresh();
        dcDietItems->setDatabaseName(gDBPath);
        dcDietItems->setRecordSource(items);
        dcDietItems->Refresh();
        // One item is enough to know.
        forms::DataRecordset rs = dcDietItems->Recordset();
        // True only when the item query returned at least one row. Without one, the window opens
        // on the intake tab with the diet grid disabled.
        const bool valid = rs.isSet() && !rs.EOF_();
        ssTabCalc->setTab(valid ? TabDietary : TabIntakeRates);
        ssGrdDietItems->setEnabled(valid);
        return valid;
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmTOVCalculations.TOVCalculationsValid"));
        // Also false on an error after it is shown, so ShowForCurrentScenario unloads the window
        // instead of showing it.
        return false;
    }
}

// The window is unloaded whenever there is nothing to show, so that the next request asks the
// basis again and computes afresh.
void frmTOVCalculations::ShowForCurrentScenario()
{
    // The same default instance each time, so a loaded window is bound again instead of being
    // created.
    auto& calc = forms::Default<frmTOVCalculations>();
    if (calc.TOVCalculationsValid())
        calc.Show(forms::vbModal);
    else if (calc.isLoaded())
        calc.Unload();
}

// ---------------------------------------------------------------------------------------------
// Grids

void frmTOVCalculations::ssGrdDietItems_InitColumnProps()
{
    // gScenario may still be unset during buildWidgets; the dry caption is used then.
    const bool wet = gScenario && gScenario->DietType != 0;
    ssGrdDietItems->Columns(ColGrossEnergy)
        .setCaption(wet ? QStringLiteral("Gross Energy    (Kcal/g wet wt)") : QStringLiteral("Gross Energy    (Kcal/g dry wt)"));
    // The data-source column stays bound but out of view.
    ssGrdDietItems->Columns(ColDataSource).setVisible(false);
    ssGrdDietItems->Columns(ColDietItem).setBackColor(kKeyColumnColour);
    ssGrdDietItems->Columns(ColDailyIntake).setBackColor(kResultColumnColour);
}

void frmTOVCalculations::ssGrdIntake_InitColumnProps()
{
    ssGrdIntake->Columns(ColTrailData).setVisible(false);
    ssGrdIntake->Columns(ColIntakeType).setBackColor(kKeyColumnColour);
    ssGrdIntake->Columns(ColAdjustedRate).setBackColor(kResultColumnColour);
}

QString frmTOVCalculations::DailyIntakeExplanation() const
{
    // Reads each box's text, so the figures quoted are the ones LoadFigures displayed.
    const auto figure = [this](int box) {
        return vb::FormatText(vb::Variant(txtWildLifeScenario(box)->text()), kFigurePattern);
    };
    // Three line breaks separate the four sections.
    const QString gap = CrLf + CrLf + CrLf;
    return QStringLiteral("WEIGHTED AVERAGE METABOLIZABLE ENERGY") + CrLf + QStringLiteral("= MEav (kcal /g)") + CrLf
           + QStringLiteral("= Sum of (pk * ME[k])") + CrLf
           + QStringLiteral("where pk = Proportion of Diet represented by diet item[k] (unitless), ") + CrLf
           + QStringLiteral("calculated as the wet weight of that item, relative to the combined wet weight of all"
                            " diet items in the diet")
           + CrLf + QStringLiteral("and k = each diet item ") + CrLf + QStringLiteral("= ") + figure(BoxMEavg)
           + QStringLiteral(" kcal / g") + gap + QStringLiteral("FREE METABOLIC RATE") + CrLf
           + QStringLiteral("= FMR (kcal / d)") + CrLf + QStringLiteral("= Slope*(Weight^Exponent)*Correction Factor")
           + CrLf + QStringLiteral("= ") + CrLf + QStringLiteral("= ") + figure(BoxFMR) + QStringLiteral(" kcal / d ")
           + gap + QStringLiteral("TOTAL DAILY DIETARY INTAKE") + CrLf + QStringLiteral("= TDI (g / d)") + CrLf
           + QStringLiteral("= FMR (kcal / d) / MEav (kcal / g)") + CrLf + QStringLiteral("= ") + figure(BoxTDI)
           + QStringLiteral(" (g / d)") + gap + QStringLiteral("ITEMIZED DAILY INTAKE OF DIET ITEM[k]") + CrLf
           + QStringLiteral("= pk * TDI (g/d) ");
}

void frmTOVCalculations::ssGrdDietItems_HeadClick(int ColIndex)
{
    // Only the data-source column (or an out-of-range index) returns here; this keeps
    // kDietHeaderHelp indexed within its six entries.
    if (ColIndex < ColDietItem || ColIndex > ColDailyIntake)
        return;
    // Only three headers open an explanation; every column that passes the range check then shows
    // its pop-up help.
    switch (ColIndex) {
    case ColDietItem:
        ShowExplanation(*this, QStringLiteral("Calculated Values"), kCalculatedValues);
        break;
    case ColME:
        ShowExplanation(*this, QStringLiteral("Metabolizable Energy"), MetabolizableEnergyText());
        break;
    case ColDailyIntake:
        ShowExplanation(*this, QStringLiteral("Itemized Daily Intake"), DailyIntakeExplanation());
        break;
    default:
        break;
    }
    // Reached after the modal explanation, if any, has been closed.
    forms::ShowHelpPopup(HelpFile(), kDietHeaderHelp[ColIndex], ssGrdDietItems);
}

void frmTOVCalculations::ssGrdIntake_HeadClick(int ColIndex)
{
    // Clicks on columns without an entry open nothing.
    for (const IntakeExplanation& e : kIntakeExplanations)
        if (e.column == ColIndex)
            ShowExplanation(*this, QString::fromLatin1(e.caption), QString::fromLatin1(e.text));
    // Resets the pointer whether or not an explanation was shown.
    forms::ResetPointer();
}

void frmTOVCalculations::PrintReports()
{
    // Opens the report chooser; nothing is printed from this window directly.
    frmReports::ShowChooser();
}

void frmTOVCalculations::ShowHelp()
{
    // The same context number FormHelpContextID returns.
    ShowHelpTopic(HelpContextID);
}
