/*
 * Fills a landscape report of the current scenario's intake rates, the soil intake and the figures
 * behind them. The constructor lays out every band: a page header with scenario details and column
 * captions, a detail band bound to the data control, a page footer, and a report footer holding
 * the soil row, four notes and the supporting information. ActiveReport_ReportStart then fills it
 * in order: the notes, the header through SetHeader (which also yields the body weight W and
 * whether the scenario exists), the bound intake query, the equations with the confidence
 * interval, and finally the soil figures. Every value reaches its control by name through set, and
 * any vb::Error is reported under the procedure name kTrap.
 */
#include "reports/yk_intake.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Intake.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Error.h"
#include "reports/ReportParts.h"

#include <cmath>

using namespace report;
using namespace reports;

namespace {

// The procedure name handed to the error report, so a failure anywhere in the report start is
// traced to this method.
const QString kTrap = QStringLiteral("yk_Intake.ActiveReport_ReportStart");

// Columns of the intake table: left edge and width (inches) of each.
struct Column {
    // Both in inches; each column's x plus its width stays 0.05 short of the next column's x.
    double x, width;
};
// The header captions, the detail fields and the footer's soil row are all placed with these, so
// the three line up; for example kType ends at 0 + 1.2 = 1.2, just before kBase starts at 1.25,
// and kNotes ends at 8.4 + 1.6 = 10.0.
constexpr Column kType{0, 1.2}, kBase{1.25, 0.9}, kUnits{2.2, 0.8}, kSource{3.05, 1.3}, kEstimator{4.4, 1.2},
    kBasis{5.65, 0.9}, kCF{6.6, 0.8}, kAdjusted{7.45, 0.9}, kNotes{8.4, 1.6};

// Takes the control by value and overrides only x, width and y, so callers can build a control at
// 0, 0, 0 with its own style and place it here.
Control At(Control c, Column col, double y)
{
    // The column decides the horizontal extent; any position or width given when the control was
    // built is discarded.
    c.x = col.x;
    c.width = col.width;
    c.y = y;
    return c;
}

// The control is named after its caption, e.g. "lblHeadUnits", and is made bold before it is
// placed.
Control Head(const QString& caption, Column col, double y)
{
    return At(report::Label(QStringLiteral("lblHead") + caption, caption, 0, 0, 0).Bold(), col, y);
}

// Supporting information: caption and field on the left half, on the right half, across.
ControlList InfoLeft(double y, const QString& caption, const QString& field)
{
    // Caption 2.4 inches wide, field from 2.45 to 4.95, leaving room for the right half starting
    // at 5.1.
    return {report::Label(caption, caption, 0, y, 2.4).Bold(), TextField(field, 2.45, y, 2.5)};
}
ControlList InfoRight(double y, const QString& caption, const QString& field)
{
    // The right half mirrors the left: caption at 5.1, field at 7.55 for 2.45 inches, ending at
    // 10.0.
    return {report::Label(caption, caption, 5.1, y, 2.4).Bold(), TextField(field, 7.55, y, 2.45)};
}
ControlList InfoWide(double y, const QString& caption, const QString& field)
{
    // The field stretches from 2.45 to the wide page's right edge, for long texts such as
    // equations and references.
    return {report::Label(caption, caption, 0, y, 2.4).Bold(), TextField(field, 2.45, y, kWidePageWidth - 2.45)};
}

// The rows of an allometric intake: equation, species group, factors, reference.
ControlList ModelRows(double y, const QString& equationCaption, const QString& n)
{
    // Uses three rows, at y, y + 0.2 and y + 0.4, with every field name suffixed by n;
    // SetEquations builds the same names from the intake type number, so n "1" here receives the
    // air row's fldEqnText1, fldUCF1 and so on.
    return InfoWide(y, equationCaption, QStringLiteral("fldEqnText") + n)
           + InfoLeft(y + 0.2, QStringLiteral("Species Group:"), QStringLiteral("fldSpeciesGroup") + n)
           + InfoRight(y + 0.2, QStringLiteral("Weight Units Correction Factor:"), QStringLiteral("fldWtUCF") + n)
           + InfoLeft(y + 0.4, QStringLiteral("Units Correction Factor:"), QStringLiteral("fldUCF") + n)
           + InfoRight(y + 0.4, QStringLiteral("Measure Correction Factor:"), QStringLiteral("fldMCF") + n);
}

// Turns a field's value into its text; the header relies on empty columns printing as empty texts.
QString Text(const vb::Variant& v)
{
    return v.text();
}

} // namespace

// Builds the layout only; no data is read until ActiveReport_ReportStart.
yk_intake::yk_intake() : ReportLayout(QStringLiteral("yk_intake"))
{
    setTitle(QStringLiteral("Wildlife Scenario"));
    setLandscape(true);
    const double W = kWidePageWidth;
    // The page header, 2.75 inches tall: scenario details from 0.75 to 1.25, the species line at
    // 1.9, and the column captions at 2.2 above a rule at 2.65.
    setSection(Section::PageHeader,
               TitleBlock(QStringLiteral("Report Type:  INTAKE"), W)
                   + ControlList{report::Line(0.65, 0, W)}
                   + WideLeftPair(0.75, QStringLiteral("Disk File:"), TextField(QStringLiteral("fldFile"), 0, 0, 0))
                   + WideLeftPair(1.0, QStringLiteral("Created By:"), TextField(QStringLiteral("fldCreatedBy"), 0, 0, 0))
                   + WideLeftPair(1.25, QStringLiteral("Last Modified by:"), TextField(QStringLiteral("fldLastModifiedBy"), 0, 0, 0))
                   + WideRightPair(0.75, QStringLiteral("Printed on:"),
                               Field(QStringLiteral("=Date()"), 0, 0, 0, QStringLiteral("mmmm d, yyyy")))
                   + WideRightPair(1.0, QStringLiteral("Last Saved:"), TextField(QStringLiteral("fldLastSaved"), 0, 0, 0))
                   + ControlList{report::Line(1.5, 0, W), Heading(QStringLiteral("Intake Rates"), 1.6)}
                   + ControlList{report::Label(QStringLiteral("Wildlife Species:"), QStringLiteral("Wildlife Species:"), 0, 1.9, 1.4).Bold(),
                              TextField(QStringLiteral("fldSpecies"), 1.45, 1.9, 2.5),
                              report::Label(QStringLiteral("Body Weight(g):"), QStringLiteral("Body Weight(g):"), 4.1, 1.9, 1.2).Bold(),
                              TextField(QStringLiteral("fldWeight"), 5.35, 1.9, 1.2),
                              report::Label(QStringLiteral("Sex:"), QStringLiteral("Sex:"), 6.8, 1.9, 0.45).Bold(),
                              TextField(QStringLiteral("fldSex"), 7.3, 1.9, 2.7)}
                   + ControlList{Head(QStringLiteral("Type of Intake"), kType, 2.2),
                              Head(QStringLiteral("Base Intake Rate"), kBase, 2.2),
                              Head(QStringLiteral("Units"), kUnits, 2.2), Head(QStringLiteral("Source"), kSource, 2.2),
                              Head(QStringLiteral("Estimator"), kEstimator, 2.2), Head(QStringLiteral("Basis"), kBasis, 2.2),
                              Head(QStringLiteral("Correction Factor (1-10)"), kCF, 2.2),
                              Head(QStringLiteral("Adjusted Intake Rate"), kAdjusted, 2.2),
                              Head(QStringLiteral("Notes"), kNotes, 2.2), report::Line(2.65, 0, W)},
               2.75);
    // One 0.25-inch row per record of dcIntakeRates; each field name must equal a column or alias
    // of the query bound in ActiveReport_ReportStart, such as IntakeType, DataSource and
    // Estimator.
    setSection(Section::Detail,
               {At(Field(QStringLiteral("IntakeType"), 0, 0, 0), kType, 0.02),
                At(Field(QStringLiteral("BaseRate"), 0, 0, 0, QStringLiteral("#,##0.00")), kBase, 0.02),
                At(Field(QStringLiteral("Units"), 0, 0, 0), kUnits, 0.02),
                At(Field(QStringLiteral("DataSource"), 0, 0, 0), kSource, 0.02),
                At(Field(QStringLiteral("Estimator"), 0, 0, 0), kEstimator, 0.02),
                At(Field(QStringLiteral("Derivation"), 0, 0, 0), kBasis, 0.02),
                At(Field(QStringLiteral("Measured_CF"), 0, 0, 0), kCF, 0.02),
                At(Field(QStringLiteral("AdjustedRate"), 0, 0, 0, QStringLiteral("#,##0.00")), kAdjusted, 0.02),
                At(Field(QStringLiteral("Comments"), 0, 0, 0), kNotes, 0.02)},
               0.25);
    // The footer shows the page number across the wide page.
    setSection(Section::PageFooter, PageFooter(QStringLiteral("Page:"), W));
    // Each note is a small 6-point number label and a text field named lbl1 to lbl4, whose texts
    // ActiveReport_ReportStart writes.
    auto note = [](double y, const QString& number, const QString& name) {
        return ControlList{report::Label(QStringLiteral("lblNote") + number, number, 0, y, 0.2).Size(6),
                        TextField(name, 0.25, y, kWidePageWidth - 0.25)};
    };
    // The report footer, 7 inches tall: a soil row in the table's columns at y 0.05 (fixed
    // captions plus fields SetSoil fills), then notes from 0.55 and the supporting information
    // from 1.6.
    setSection(Section::ReportFooter,
               ControlList{report::Line(0.02, 0, W),
                        At(report::Label(QStringLiteral("lblSoil"), QStringLiteral("Soil:"), 0, 0, 0), kType, 0.05),
                        At(TextField(QStringLiteral("fldBRSoilGrams"), 0, 0, 0), kBase, 0.05),
                        At(report::Label(QStringLiteral("lblSoilUnits"), QStringLiteral("g/day"), 0, 0, 0), kUnits, 0.05),
                        At(report::Label(QStringLiteral("lblSoilSource"), QStringLiteral("Calculated"), 0, 0, 0), kSource, 0.05),
                        At(TextField(QStringLiteral("fldSoilGramEstimator"), 0, 0, 0), kEstimator, 0.05),
                        At(report::Label(QStringLiteral("lblSoilBasis"), QStringLiteral("Calculated"), 0, 0, 0), kBasis, 0.05),
                        At(report::Label(QStringLiteral("lblSoilCF"), QStringLiteral("1"), 0, 0, 0), kCF, 0.05),
                        At(TextField(QStringLiteral("ADRate"), 0, 0, 0), kAdjusted, 0.05),
                        At(TextField(QStringLiteral("fldSoilGramsNotes"), 0, 0, 0), kNotes, 0.05)}
                   + note(0.55, QStringLiteral("1"), QStringLiteral("lbl1")) + note(0.8, QStringLiteral("2"), QStringLiteral("lbl2"))
                   + note(1.05, QStringLiteral("3"), QStringLiteral("lbl3")) + note(1.3, QStringLiteral("4"), QStringLiteral("lbl4"))
                   + ControlList{report::Line(1.6, 0, W), Heading(QStringLiteral("Supporting Information"), 1.7)}
                   + ModelRows(2.0, QStringLiteral("Air Allometric Equation:"), QStringLiteral("1"))
                   + InfoWide(2.6, QStringLiteral("Reference:"), QStringLiteral("fldRef1"))
                   + ModelRows(2.9, QStringLiteral("Water Allometric Equation:"), QStringLiteral("2"))
                   + InfoWide(3.5, QStringLiteral("Reference:"), QStringLiteral("fldRef2"))
                   + ModelRows(3.8, QStringLiteral("Metabolic Rate Allometric Equation:"), QStringLiteral("3"))
                   + InfoLeft(4.4, QStringLiteral("r^2:"), QStringLiteral("fldr2"))
                   + InfoRight(4.4, QStringLiteral("Sample Size:"), QStringLiteral("fldSample3"))
                   + InfoLeft(4.6, QStringLiteral("c:"), QStringLiteral("fldc"))
                   + InfoRight(4.6, QStringLiteral("d:"), QStringLiteral("fldd"))
                   + InfoLeft(4.8, QStringLiteral("e:"), QStringLiteral("flde"))
                   + InfoRight(4.8, QStringLiteral("Mean Log Weight"), QStringLiteral("fldMean_log_X"))
                   + InfoLeft(5.0, QStringLiteral("Lower 95% Cl (kcal/day):"), QStringLiteral("fldLower95"))
                   + InfoRight(5.0, QStringLiteral("Upper 95% Cl (kcal/day):"), QStringLiteral("fldUpper95"))
                   + ControlList{report::Label(QStringLiteral("FMR 95% CI Equation:"), QStringLiteral("FMR 95% CI Equation:"), 0, 5.2, 2.4).Bold(),
                              report::Label(QStringLiteral("lblCIEquation"),
                                            QStringLiteral("95% CI for log_FMR_species_x = log_FMR_speices_x +/- c * [d + e *"
                                                           " (log_Wt_species_x - mean_log_Wt_model_species^2)]^0.5   where Wt"
                                                           " is in grams and FMR is in KJoules/day. Results converted to"
                                                           " kcal/day."),
                                            2.45, 5.2, W - 2.45)}
                   + InfoWide(5.6, QStringLiteral("Reference:"), QStringLiteral("fldRef3"))
                   + ControlList{report::Label(QStringLiteral("Soil: Proportion Dry Diet (f_soil):"),
                                            QStringLiteral("Soil: Proportion Dry Diet (f_soil):"), 0, 5.9, 2.4).Bold(),
                              TextField(QStringLiteral("fldF_Soil"), 2.45, 5.9, 1.0),
                              TextField(QStringLiteral("fldEqnText4"), 3.5, 5.9, W - 3.5)}
                   + InfoLeft(6.1, QStringLiteral("Species Group:"), QStringLiteral("fldSpeciesGroup4"))
                   + InfoRight(6.1, QStringLiteral("Sample Size:"), QStringLiteral("fldSample4"))
                   + InfoWide(6.3, QStringLiteral("Reference:"), QStringLiteral("fldRef4"))
                   + ControlList{report::Label(QStringLiteral("Soil:  Intake in g/day, calculated:"),
                                            QStringLiteral("Soil:  Intake in g/day, calculated:"), 0, 6.5, 2.4).Bold(),
                              TextField(QStringLiteral("fldBaseIntakeRate"), 2.45, 6.5, 1.0),
                              TextField(QStringLiteral("fldEqnText5"), 3.5, 6.5, W - 3.5)}
                   + InfoLeft(6.7, QStringLiteral("Daily Dry-weight Diet (DD):"), QStringLiteral("fldDD"))
                   + InfoRight(6.7, QStringLiteral("(Average Percent Water:)"), QStringLiteral("fldAvgWaterPercent")),
               7.0);
    // ActiveReport_ReportStart finds this data control by the same name and binds the intake query
    // to it.
    addDataControl(QStringLiteral("dcIntakeRates"));
}

// Every value shown by the report is written through here by control name.
void yk_intake::set(const QString& name, const QString& text)
{
    Controls(name).text = text;
}

// The order matters: SetHeader both checks the scenario exists and yields the weight that
// SetEquations needs for the confidence interval.
void yk_intake::ActiveReport_ReportStart()
{
    try {
        // The key is spliced straight into each SQL text below.
        const QString key = Key(CurrentScenarioKey());
        // 1. Notes on the columns.
        set(QStringLiteral("lbl1"), QStringLiteral("Base Intake Rate: For air, water, and food, this value may be basal"
                                                   " intake rate, a laboratory setting intake rate or a free-living intake"
                                                   " rate."));
        set(QStringLiteral("lbl2"), QStringLiteral("Basis: This indicates whether the value of the Base Intake Rate was"
                                                   " estimated using an allometric equation, measured directly in a study,"
                                                   " or was entered as a hypothethical value."));
        set(QStringLiteral("lbl3"), QStringLiteral("Correction Factor:  This is used to convert the Base Intake Rate to a"
                                                   " Free Living Intake Rate."));
        set(QStringLiteral("lbl4"), QStringLiteral("The units of kcal/day for food represent assimilated kcal/day."));
        // 2. Header.
        float W = 0;
        // Set by SetHeader; false when the scenario has no joined wildlife row.
        bool found = false;
        SetHeader(key, W, found);
        // With no scenario the report keeps only the notes: no rows are bound and no equations or
        // soil figures are set.
        if (!found)
            return;
        // 3. The intake rows: every row of the scenario, in the order of the intake types.
        DataControl& dc = DataControlNamed(QStringLiteral("dcIntakeRates"));
        // LEFT JOINs keep intake rows whose type, source or estimator is missing, showing an empty
        // description; sorting by IntakeTypeID gives the rows a fixed order.
        Bind(dc, QStringLiteral("SELECT tblIntakeTOV.ScenarioID, tblIntakeType.Description AS IntakeType, tblIntakeTOV.Units,")
                     + QStringLiteral(" tblIntakeTOV.BaseRate, tblIntakeTOV.AdjustedRate, tblIntakeTOV.Derivation,"
                                      " tblIntakeTOV.Measured_CF, tblDataSource.Description")
                     + QStringLiteral(" AS DataSource, tblIntakeTOV.Comments, tblEstimator.Description AS Estimator")
                     + QStringLiteral(" FROM ((tblIntakeTOV LEFT JOIN tblIntakeType ON tblIntakeTOV.IntakeTypeID =")
                     + QStringLiteral(" tblIntakeType.IntakeTypeID) LEFT JOIN tblDataSource ON tblIntakeTOV.DataSourceID =")
                     + QStringLiteral(" tblDataSource.DataSourceID) LEFT JOIN tblEstimator ON tblIntakeTOV.EstimatorID =")
                     + QStringLiteral(" tblEstimator.EstimatorID WHERE tblIntakeTOV.ScenarioID = ") + key
                     + QStringLiteral(" ORDER BY tblIntakeTOV.IntakeTypeID"));
        // Loads the bound rows into the detail band.
        dc.Refresh();
        // 4 and 5. Equations and the confidence interval.
        SetEquations(key, W);
        // 6. Soil.
        SetSoil(key);
    } catch (const vb::Error& e) {
        // Any failure in the steps above is shown to the user instead of being propagated, leaving
        // the report partly filled.
        Utilities::ShowProcedureError(e, kTrap);
    }
}

// Fills the page header from the scenario joined with its wildlife row and returns the printed
// body weight in W.
void yk_intake::SetHeader(const QString& key, float& W, bool& found)
{
    // The INNER JOIN yields no row when the scenario has no wildlife row, which is how found
    // becomes false.
    const QString sql = QStringLiteral("SELECT tblScenario.*, tblWildlife.*")
           + QStringLiteral(" FROM tblScenario INNER JOIN tblWildlife ON tblScenario.ScenarioID = tblWildlife.ScenarioID")
           + QStringLiteral(" Where tblWildlife.ScenarioID = ") + key;
    auto rs = gDB->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    // The first row alone is used; an empty result leaves every header field untouched.
    found = !rs->EOF_();
    if (!found)
        return;
    // Empty columns print as empty texts (a new scenario has no species, sex or file yet).
    set(QStringLiteral("fldFile"), Text(rs->Fields(QStringLiteral("Scenario_FileName"))));
    set(QStringLiteral("fldSpecies"), Text(rs->Fields(QStringLiteral("Common"))));
    // One decimal with a thousands separator; the header shows this text and W is parsed back from
    // it, so 25.46 g prints as "25.5" and W becomes 25.5.
    const QString weight = vb::FormatText(rs->Fields(QStringLiteral("Weight")).Value(), QStringLiteral("#,##0.0"));
    set(QStringLiteral("fldWeight"), weight);
    // An empty weight text gives W = 0, which makes SetConfidenceInterval leave both bounds empty.
    W = weight.isEmpty() ? 0.0f : vb::CSng(vb::Variant(weight));
    set(QStringLiteral("fldSex"), Text(rs->Fields(QStringLiteral("WtSex"))));
    set(QStringLiteral("fldLastModifiedBy"), Text(rs->Fields(QStringLiteral("Scenario_ModifiedBy"))));
    set(QStringLiteral("fldCreatedBy"), Text(rs->Fields(QStringLiteral("Scenario_CreatedBy"))));
    set(QStringLiteral("fldLastSaved"), Text(rs->Fields(QStringLiteral("Scenario_LastSaved"))));
    // Reached only when a row was found.
    rs->Close();
}

// Fills the supporting-information blocks for intake types 1 to 3 from the scenario's intake rows
// and their models.
void yk_intake::SetEquations(const QString& key, float W)
{
    // The outer joins keep each intake row even when its category, model, reference or weight
    // units are missing, so those fields print empty and a row without a model has null
    // statistics.
    const QString sql = QStringLiteral("SELECT tblIntakeTOV.IntakeModelID, tblIntakeTOV.IntakeTypeID, tblIntakeTOV.IntakeEquation,"
                          " tblCategory.Description, tblIntakeTOV.Units_CF, tblIntakeTOV.Measured_CF, tblUnits.Factor,"
                          " tblIntakeModel.r2, tblIntakeModel.c, tblIntakeModel.d, tblIntakeModel.e,"
                          " tblIntakeModel.Mean_log_X, tblIntakeModel.Sample, qryReference.Reference")
           + QStringLiteral(" FROM (qryReference RIGHT JOIN ((tblIntakeTOV LEFT JOIN tblCategory ON tblIntakeTOV.CategoryID"
                            " = tblCategory.CategoryID) LEFT JOIN tblIntakeModel ON tblIntakeTOV.IntakeModelID ="
                            " tblIntakeModel.IntakeModelID) ON qryReference.ReferenceID = tblIntakeModel.ReferenceID) LEFT"
                            " JOIN tblUnits ON tblIntakeModel.WtUnitsID = tblUnits.UnitsID")
           + QStringLiteral(" WHERE tblIntakeTOV.ScenarioID = ") + key + QStringLiteral(" ORDER BY tblIntakeTOV.IntakeTypeID");
    auto rs = gDB->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    // Indexed by type minus one: 1 is inhalation, 2 water and 3 the free-living metabolic rate,
    // matching the footer's blocks "1", "2" and "3".
    static const char* const prefixes[] = {"Inhalation: ", "Water Intake: ", "Free-living Metabolic Rate: "};
    // Each row of the scenario is visited; a duplicate type would overwrite the earlier row's
    // texts.
    for (; !rs->EOF_(); rs->MoveNext()) {
        const vb::Variant type = rs->Fields(QStringLiteral("IntakeTypeID")).Value();
        // A null type becomes 0 and is skipped, as are types above 3 such as soil (type 4), which
        // SetSoil handles.
        const int t = type.isNull() ? 0 : vb::CLng(type);
        if (t < 1 || t > 3)
            continue;
        // The suffix that ties this row to the controls built by ModelRows with the same number.
        const QString n = QString::number(t);
        set(QStringLiteral("fldEqnText") + n,
            QLatin1String(prefixes[t - 1]) + Text(rs->Fields(QStringLiteral("IntakeEquation"))));
        set(QStringLiteral("fldSpeciesGroup") + n, Text(rs->Fields(QStringLiteral("Description"))));
        set(QStringLiteral("fldUCF") + n, Text(rs->Fields(QStringLiteral("Units_CF"))));
        set(QStringLiteral("fldWtUCF") + n, Text(rs->Fields(QStringLiteral("Factor"))));
        set(QStringLiteral("fldMCF") + n, Text(rs->Fields(QStringLiteral("Measured_CF"))));
        set(QStringLiteral("fldRef") + n, Text(rs->Fields(QStringLiteral("Reference"))));
        // Only the metabolic-rate model carries regression statistics and a confidence interval.
        if (t != 3)
            continue;
        set(QStringLiteral("fldr2"), Text(rs->Fields(QStringLiteral("r2"))));
        set(QStringLiteral("fldc"), Text(rs->Fields(QStringLiteral("c"))));
        set(QStringLiteral("fldd"), Text(rs->Fields(QStringLiteral("d"))));
        set(QStringLiteral("flde"), Text(rs->Fields(QStringLiteral("e"))));
        set(QStringLiteral("fldMean_log_X"), Text(rs->Fields(QStringLiteral("Mean_log_X"))));
        set(QStringLiteral("fldSample3"), Text(rs->Fields(QStringLiteral("Sample"))));
        // The raw model ID and units factor are passed on, nulls included; SetConfidenceInterval
        // decides whether an interval can be shown.
        SetConfidenceInterval(rs->Fields(QStringLiteral("IntakeModelID")).Value(),
                              rs->Fields(QStringLiteral("Units_CF")).Value(), W);
    }
    rs->Close();
}

// Both bounds stay empty when they cannot be computed: no model, no units factor, no base rate,
// a model without its statistics or row, or a negative value under the root.
void yk_intake::SetConfidenceInterval(const vb::Variant& model, const vb::Variant& unitsCF, float W)
{
    set(QStringLiteral("fldLower95"), QString());
    set(QStringLiteral("fldUpper95"), QString());
    // A null model becomes 0, treated the same as having no model.
    const int32_t modelID = model.isNull() ? 0 : vb::CLng(model);
    if (modelID == 0 || unitsCF.isNull() || W <= 0)
        return;
    // Checked after the null test, so CDbl never sees a null units factor.
    const double ucf = vb::CDbl(unitsCF);
    // Written as a negation so a zero, a negative or a NaN factor all stop here; a zero would
    // otherwise divide below.
    if (!(ucf > 0))
        return;
    // The base intake the model gives at weight W; zero or negative results leave the bounds empty
    // since their logarithm is undefined.
    const double B = Intake::CalculateIntake(vb::Variant(modelID), W, QStringLiteral("Base"));
    if (!(B > 0))
        return;
    // Dividing by the units factor takes the log in the model's own units; the bounds are
    // multiplied back by it below.
    const double L = std::log10(B / ucf);
    // Only a positive width draws an interval: 0 (missing statistics) and negative results (no
    // model row or a negative radicand) both leave the bounds empty.
    const double h = GetFMRConfidenceWidth(modelID, W);
    if (!(h > 0))
        return;
    set(QStringLiteral("fldLower95"), vb::FormatText(vb::Variant(std::pow(10.0, L - h) * ucf), QStringLiteral("0.00")));
    set(QStringLiteral("fldUpper95"), vb::FormatText(vb::Variant(std::pow(10.0, L + h) * ucf), QStringLiteral("0.00")));
}

// Reads the model's statistics by ID and applies the formula described in the header; the result
// is in log10 units.
double yk_intake::GetFMRConfidenceWidth(int32_t model, float W)
{
    const QString sql = QStringLiteral("SELECT tblIntakeModel.Mean_log_X, tblIntakeModel.c, tblIntakeModel.d, tblIntakeModel.e")
           + QStringLiteral(" From tblIntakeModel")
           + QStringLiteral(" WHERE (((tblIntakeModel.IntakeModelID)=") + QString::number(model) + QStringLiteral("));");
    auto rs = gDB->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    // No model row: signalled with -1 so callers can tell it from missing statistics.
    if (rs->EOF_())
        return -1;
    const vb::Variant mean = rs->Fields(QStringLiteral("Mean_log_X")).Value();
    const vb::Variant c = rs->Fields(QStringLiteral("c")).Value();
    const vb::Variant d = rs->Fields(QStringLiteral("d")).Value();
    const vb::Variant e = rs->Fields(QStringLiteral("e")).Value();
    // All four values are copied out first, so the recordset is closed before the checks.
    rs->Close();
    // Any missing statistic gives 0 rather than a partial formula.
    if (mean.isNull() || c.isNull() || d.isNull() || e.isNull())
        return 0;
    // log10 needs a positive weight; a zero or negative W is reported as no interval.
    if (!(W > 0))
        return -1;
    // Distance of the log weight from the model's mean: W = 1000 g and Mean_log_X = 2.5 give x = 3
    // - 2.5 = 0.5.
    const double x = std::log10(static_cast<double>(W)) - vb::CDbl(mean);
    // With d = 0.01 and e = 0.04 and x = 0.5, this is 0.01 + 0.04 * 0.25 = 0.02.
    const double radicand = vb::CDbl(d) + vb::CDbl(e) * x * x;
    if (radicand < 0)
        return -1;
    // With c = 2 the width is 2 * sqrt(0.02), about 0.283; a base intake of 200 with a units
    // factor of 2 then gives log 2 and bounds of about 10^1.717 * 2 = 104.3 and 10^2.283 * 2 =
    // 383.7.
    return vb::CDbl(c) * std::sqrt(radicand);
}

float yk_intake::GetDailyDryDiet()
{
    // The total daily intake comes from the wildlife model; the average water fraction is read
    // below.
    const float TDI = Wildlife::GetFMR_TDI(QStringLiteral("TDI"));
    const float H = Wildlife::GetH2OAvg();
    // With no current scenario or a DietType of 0 the TDI is returned unchanged; otherwise only
    // the dry fraction of it counts.
    if (gScenario && gScenario->DietType != 0) {
        // 1 minus a single is a single: the dry fraction is rounded before the product, as the
        // wet/dry conversion holds its own fraction.
        const float dry = vb::ToSingle(1.0 - static_cast<double>(H));
        // For H = 0.7 and TDI = 100 the dry fraction is 0.3 and the result about 30 g/d.
        return vb::ToSingle(static_cast<double>(dry) * static_cast<double>(TDI));
    }
    return TDI;
}

// Fills the soil row and the soil block from the scenario's type-4 intake row and its
// soil-ingestion entry.
void yk_intake::SetSoil(const QString& key)
{
    // The INNER JOIN to the soil-ingestion table drops the row when no entry is linked; the RIGHT
    // JOIN keeps it when the estimator is missing.
    const QString sql = QStringLiteral("SELECT tblIntakeTOV.BaseRate, tblSoilIngestion.Species, tblEstimator.Description,"
                          " tblSoilIngestion.Sample, qryReference.Reference")
           + QStringLiteral(" FROM ((tblEstimator RIGHT JOIN tblIntakeTOV ON tblEstimator.EstimatorID ="
                            " tblIntakeTOV.EstimatorID) INNER JOIN tblSoilIngestion ON tblIntakeTOV.SoilIngestionID ="
                            " tblSoilIngestion.SoilIngestionID) LEFT JOIN qryReference ON tblSoilIngestion.ReferenceID ="
                            " qryReference.ReferenceID")
           + QStringLiteral(" WHERE (((tblIntakeTOV.ScenarioID)=") + key
           + QStringLiteral(") AND ((tblIntakeTOV.IntakeTypeID)=4));");
    auto rs = gDB->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    // No soil row: all soil fields stay empty.
    if (rs->EOF_())
        return;
    // The daily dry diet is printed even when the soil rate is empty.
    const float DD = GetDailyDryDiet();
    set(QStringLiteral("fldDD"), vb::SingleText(DD));
    set(QStringLiteral("fldSoilGramEstimator"), Text(rs->Fields(QStringLiteral("Description"))));
    set(QStringLiteral("fldSoilGramsNotes"), QStringLiteral("Calculated from % of dry diet that is soil and total daily"
                                                            " diet on a dry-weight basis."));
    set(QStringLiteral("fldEqnText4"), QStringLiteral("= % Dry Diet/100"));
    set(QStringLiteral("fldSpeciesGroup4"), Text(rs->Fields(QStringLiteral("Species"))));
    set(QStringLiteral("fldSample4"), Text(rs->Fields(QStringLiteral("Sample"))));
    set(QStringLiteral("fldRef4"), Text(rs->Fields(QStringLiteral("Reference"))));
    // An empty soil rate gives no figures rather than a soil intake of 0.
    const vb::Variant rate = rs->Fields(QStringLiteral("BaseRate")).Value();
    // The rate is a percentage of the dry diet, so only a present value yields grams.
    if (!rate.isNull()) {
        // Percent to fraction: a BaseRate of 5 gives f_soil = 0.05.
        const float fSoil = vb::ToSingle(vb::CDbl(rate) / 100.0);
        // With DD = 30 g/d and f_soil = 0.05 the soil intake is 1.5, printed as "1.50".
        const float S = vb::ToSingle(static_cast<double>(DD) * static_cast<double>(fSoil));
        // The same text goes to the table's base and adjusted columns and to the supporting
        // information, since the soil correction factor is shown as 1.
        const QString soil = vb::FormatText(vb::Variant(S), QStringLiteral("0.00"));
        set(QStringLiteral("fldBRSoilGrams"), soil);
        set(QStringLiteral("fldBaseIntakeRate"), soil);
        set(QStringLiteral("ADRate"), soil);
        set(QStringLiteral("fldF_Soil"), vb::SingleText(fSoil));
        set(QStringLiteral("fldEqnText5"), QStringLiteral("= DD * f_soil"));
    }
    set(QStringLiteral("fldDD"), vb::SingleText(DD));
    set(QStringLiteral("fldAvgWaterPercent"), vb::FormatText(vb::Variant(Wildlife::GetH2OAvg()), QStringLiteral("0.00")));
    // Closed only on the path that found a soil row.
    rs->Close();
}
