// The intake-rate picker's design: toolbar, intake-type tabs, the model frame with its boxes
// (each only shows the model) and the measured frame with its grid and estimators.
#include "editor/frmSelect_Intake.h"

#include "app/ErrorBoxes.h"
#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmTOV.h"
#include "model/Intake.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/SelectKey.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"
#include "shell/frmShowHelp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Page order is tab index order: Air is page 0, Water 1, Food 2.
const char* const kTabCaptions[] = {"Air", "Water", "Food"};
// Indexed by estimator option index, so the order must follow EstDetectionLimit through
// EstMeanMinusVariance.
const char* const kEstimatorCaptions[] = {"Detection Limit", "Mean", "Max", "Min", "Mean + Variance", "Mean - Variance"};

QLabel* FieldCaption(QWidget* parent, const char* text)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

// A model box: shows its column of the current model and writes nothing back.
void ShowOnly(QWidget* box, forms::DataControl* source, const char* field, bool locked = true)
{
    forms::Bind(box, source, QString::fromLatin1(field), forms::BindMode::ReadOnly);
    if (locked)
        forms::setLocked(box, true);
}

// Each units combo lists the Description column of dcUnits and stands for the row's UnitsID. The
// weight, equation and final units combos all share this one row source.
forms::DataCombo* UnitsCombo(QWidget* parent, const QString& name, forms::DataControl* units)
{
    auto* combo = forms::Make<forms::DataCombo>(parent, name);
    combo->setRowSource(units);
    combo->setListField(QStringLiteral("Description"));
    combo->setBoundColumn(QStringLiteral("UnitsID"));
    return combo;
}

} // namespace

void frmSelect_Intake::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Select Intake"));
    // New and Save carry no action and a false flag, unlike Select, Close and Help, which are
    // wired to SelectAndClose, Unload and the form's help topic.
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral("TB_MDI_ButtonClick"),
                                        {{"New", "Add New record", nullptr, false},
                                         {"Save", nullptr, nullptr, false},
                                         {"Select", nullptr, [this] { SelectAndClose(); }},
                                         {"Close", nullptr, [this] { Unload(); }},
                                         {"Help", nullptr, [this] { ShowHelpTopic(HelpContextID); }}});

    // Hidden data controls that feed the combos and the measured grid. They are added to the
    // layout further down so that they stay inside the window.
    dcTaxon = forms::MakeHiddenDataControl(top, QStringLiteral("dcTaxon"));
    dcDataSource = forms::MakeHiddenDataControl(top, QStringLiteral("dcDataSource"));
    dcUnits = forms::MakeHiddenDataControl(top, QStringLiteral("dcUnits"));
    dcCategory = forms::MakeHiddenDataControl(top, QStringLiteral("dcCategory"));
    dcIntakeMeasured = forms::MakeHiddenDataControl(top, QStringLiteral("dcIntakeMeasured"));

    tbIntakeType = new forms::TabControl(top, QStringLiteral("tbIntakeType"));
    for (const char* caption : kTabCaptions)
        tbIntakeType->addPage(QString::fromLatin1(caption));
    // The tab control is held to the height of its tab bar, so only the tabs show. The model and
    // measured frames sit below it in the main layout, not on its pages.
    tbIntakeType->setFixedHeight(tbIntakeType->tabBar()->sizeHint().height());

    auto* fraSource = forms::Make<QGroupBox>(top, QStringLiteral("fraDataOption"));
    auto* sourceLayout = new QHBoxLayout(fraSource);
    const char* const sources[] = {"Model", "Measured"};
    // sources[i] is read by option index, so OptModel and OptMeasured must be 0 and 1.
    for (int i = OptModel; i <= OptMeasured; ++i)
        sourceLayout->addWidget(DataOption.add(i, new QRadioButton(QString::fromLatin1(sources[i]), fraSource),
                                               QStringLiteral("DataOption")));
    sourceLayout->addStretch(1);
    // Errors from DataOption_Click are caught here and shown with this procedure's name, so they
    // do not pass out of the click.
    forms::HandleArrayClicks(DataOption, top, QStringLiteral("DataOption_Click"), [this](int Index) {
        // Its own trap: the developer box.
        try {
            DataOption_Click(Index);
        } catch (const vb::Error& e) {
            Utilities::ShowProcedureError(e, QStringLiteral("frmSelect_Intake.DataOption_Click"));
        }
    });

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(tbIntakeType);
    layout->addWidget(fraSource);
    // The model and measured frames both have stretch 1, so they share the extra height equally.
    layout->addWidget(buildModelFrame(top), 1);
    layout->addWidget(buildMeasuredFrame(top), 1);
    for (auto* dc : {dcTaxon.data(), dcDataSource.data(), dcUnits.data(), dcCategory.data(), dcIntakeMeasured.data()})
        layout->addWidget(dc);
    top->resize(860, 600);
    // Enter and Select's underlined letter pick the model or measured intake shown.
    forms::SelectOnEnter(top);
}

QWidget* frmSelect_Intake::buildModelFrame(QWidget* top)
{
    // dcIntakeModel is made inside this frame and placed in its bottom grid row, so its navigator
    // moves through the models shown.
    fraAllEq = forms::Make<QGroupBox>(top, QStringLiteral("fraAllEq"), "Allometric Equation: y = a * (body weight(g)) ^ b");
    QGroupBox* frame = fraAllEq;
    dcIntakeModel = forms::Make<forms::DataControl>(frame, QStringLiteral("dcIntakeModel"));

    // The species group: chosen by the user, it lists the group's models (it is not a column
    // written anywhere).
    cboCategory.add(CategoryCombo, forms::Make<forms::DataCombo>(frame), QStringLiteral("cboCategory"));
    // The category combo lists dcCategory by Description and CategoryID. It is not bound to
    // dcIntakeModel; its Change handler acts on the choice.
    cboCategory(CategoryCombo)->setRowSource(dcCategory);
    cboCategory(CategoryCombo)->setListField(QStringLiteral("Description"));
    cboCategory(CategoryCombo)->setBoundColumn(QStringLiteral("CategoryID"));
    forms::Handle(cboCategory(CategoryCombo), &forms::DataCombo::Change, top, QStringLiteral("cboCategory_Change"),
                  [this] { cboCategory_Change(); });

    cboAllometricEqn.add(TaxonCombo, forms::Make<forms::DataCombo>(frame), QStringLiteral("cboAllometricEqn"));
    cboAllometricEqn(TaxonCombo)->setRowSource(dcTaxon);
    cboAllometricEqn(TaxonCombo)->setListField(QStringLiteral("Description"));
    cboAllometricEqn(TaxonCombo)->setBoundColumn(QStringLiteral("TaxonID"));
    // The taxon combo is bound read-only to TaxonID but left unlocked, so a click can still reach
    // cboAllometricEqn_Click.
    ShowOnly(cboAllometricEqn(TaxonCombo), dcIntakeModel, "TaxonID", false);
    forms::Handle(cboAllometricEqn(TaxonCombo), &forms::DataCombo::Click, top, QStringLiteral("cboAllometricEqn_Click"),
                  [this] { cboAllometricEqn_Click(); });

    cboDataSource = forms::Make<forms::DataCombo>(frame, QStringLiteral("cboDataSource"));
    cboDataSource->setRowSource(dcDataSource);
    cboDataSource->setListField(QStringLiteral("Description"));
    cboDataSource->setBoundColumn(QStringLiteral("DataSourceID"));
    ShowOnly(cboDataSource, dcIntakeModel, "DataSourceID");

    txtEquation = forms::Make<QLineEdit>(frame, QStringLiteral("txtEquation"));
    // Locked and unbound: ShowModel fills it each time dcIntakeModel repositions.
    forms::setLocked(txtEquation, true);

    // Equation units: coefficients, units and factors.
    auto* fraUnits = forms::Make<QGroupBox>(frame, QStringLiteral("fraEquationUnits"), "Equation Units ");
    txt_a = forms::Make<QLineEdit>(fraUnits, QStringLiteral("txt_a"));
    ShowOnly(txt_a, dcIntakeModel, "a");
    // A control array with a single entry at ExponentBox. txtAllEq, txtFields, txtC and txtD below
    // follow the same pattern.
    txt_b.add(ExponentBox, new QLineEdit(fraUnits), QStringLiteral("txt_b"));
    ShowOnly(txt_b(ExponentBox), dcIntakeModel, "b");
    txtUCF = forms::Make<QLineEdit>(fraUnits, QStringLiteral("txtUCF"));
    ShowOnly(txtUCF, dcIntakeModel, "UCF");
    // The measure factor box can be typed into (it is kept between 1 and 10) but, as every
    // model box, writes nothing back: a pick uses the model's stored factor.
    txtMMF = forms::Make<QLineEdit>(fraUnits, QStringLiteral("txtMMF"));
    ShowOnly(txtMMF, dcIntakeModel, "MMF", false);
    // The range check runs when the box loses focus, in txtMMF_LostFocus.
    forms::onLostFocus(txtMMF, QStringLiteral("txtMMF_LostFocus"), [this] { txtMMF_LostFocus(); });
    cboWtUnits = UnitsCombo(fraUnits, QStringLiteral("cboWtUnits"), dcUnits);
    ShowOnly(cboWtUnits, dcIntakeModel, "WtUnitsID");
    cboEquationUnits = UnitsCombo(fraUnits, QStringLiteral("cboEquationUnits"), dcUnits);
    ShowOnly(cboEquationUnits, dcIntakeModel, "EqnUnitsID");
    cboFinalUnits = UnitsCombo(fraUnits, QStringLiteral("cboFinalUnits"), dcUnits);
    ShowOnly(cboFinalUnits, dcIntakeModel, "FinalUnitsID");
    txtWtUnitsFactor = forms::Make<QLineEdit>(fraUnits, QStringLiteral("txtWtUnitsFactor"));
    // Unbound like txtEquation, and filled by ShowModel on each reposition.
    forms::setLocked(txtWtUnitsFactor, true);

    // Four columns of caption and value pairs. Only the value columns 1 and 3 stretch, so the
    // captions keep their natural width.
    auto* units = new QGridLayout(fraUnits);
    units->addWidget(FieldCaption(fraUnits, "Value \"a\" : "), 0, 0);
    units->addWidget(txt_a, 0, 1);
    units->addWidget(FieldCaption(fraUnits, "Value \"b\" : "), 0, 2);
    units->addWidget(txt_b(ExponentBox), 0, 3);
    units->addWidget(FieldCaption(fraUnits, "Correction Factor"), 1, 0);
    units->addWidget(txtUCF, 1, 1);
    units->addWidget(FieldCaption(fraUnits, "Measure Factor"), 1, 2);
    units->addWidget(txtMMF, 1, 3);
    units->addWidget(FieldCaption(fraUnits, "Wt. Units:"), 2, 0);
    units->addWidget(cboWtUnits, 2, 1);
    units->addWidget(FieldCaption(fraUnits, "Wt Units Factor:"), 2, 2);
    units->addWidget(txtWtUnitsFactor, 2, 3);
    units->addWidget(FieldCaption(fraUnits, "Eqn. Units:"), 3, 0);
    units->addWidget(cboEquationUnits, 3, 1);
    units->addWidget(FieldCaption(fraUnits, "Final Units:"), 3, 2);
    units->addWidget(cboFinalUnits, 3, 3);
    units->setColumnStretch(1, 1);
    units->setColumnStretch(3, 1);

    // Regression statistics.
    auto* fraStats = forms::Make<QGroupBox>(frame, QStringLiteral("fraStatistics"), "Regression Statistics to display");
    txtAllEq.add(R2Box, new QLineEdit(fraStats), QStringLiteral("txtAllEq"));
    ShowOnly(txtAllEq(R2Box), dcIntakeModel, "r2");
    txtFields.add(SampleBox, new QLineEdit(fraStats), QStringLiteral("txtFields"));
    ShowOnly(txtFields(SampleBox), dcIntakeModel, "Sample");
    txtMean = forms::Make<QLineEdit>(fraStats, QStringLiteral("txtMean"));
    ShowOnly(txtMean, dcIntakeModel, "Mean_Log_X");
    txtC.add(CBox, new QLineEdit(fraStats), QStringLiteral("txtC"));
    ShowOnly(txtC(CBox), dcIntakeModel, "c");
    txtD.add(DBox, new QLineEdit(fraStats), QStringLiteral("txtD"));
    ShowOnly(txtD(DBox), dcIntakeModel, "d");
    txtE = forms::Make<QLineEdit>(fraStats, QStringLiteral("txtE"));
    ShowOnly(txtE, dcIntakeModel, "e");
    auto* stats = new QGridLayout(fraStats);
    stats->addWidget(FieldCaption(fraStats, "r^2:"), 0, 0);
    stats->addWidget(txtAllEq(R2Box), 0, 1);
    stats->addWidget(FieldCaption(fraStats, "Sample Size:"), 0, 2);
    stats->addWidget(txtFields(SampleBox), 0, 3);
    stats->addWidget(FieldCaption(fraStats, "Mean log X:"), 0, 4);
    stats->addWidget(txtMean, 0, 5);
    stats->addWidget(FieldCaption(fraStats, "c:"), 1, 0);
    stats->addWidget(txtC(CBox), 1, 1);
    stats->addWidget(FieldCaption(fraStats, "d:"), 1, 2);
    stats->addWidget(txtD(DBox), 1, 3);
    stats->addWidget(FieldCaption(fraStats, "e:"), 1, 4);
    stats->addWidget(txtE, 1, 5);

    auto* fraReference = forms::Make<QGroupBox>(frame, QStringLiteral("fraReference"), "Reference");
    auto* reference = txtReference.add(ReferenceBox, new forms::MultiLineTextBox(fraReference), QStringLiteral("txtReference"));
    // Three text lines plus 12 pixels of margin: with a line spacing of 16 the box is 16 * 3 + 12
    // = 60 pixels high.
    reference->setFixedHeight(reference->fontMetrics().lineSpacing() * 3 + 12);
    ShowOnly(reference, dcIntakeModel, "Reference");
    (new QVBoxLayout(fraReference))->addWidget(reference);

    // row++ moves down after each full-width item. Taxon and group take row 0, the equation row 1,
    // units 2, statistics 3, data source 4, reference 5 and the data control 6.
    auto* grid = new QGridLayout(frame);
    int row = 0;
    grid->addWidget(FieldCaption(frame, "Taxon:"), row, 0);
    grid->addWidget(cboAllometricEqn(TaxonCombo), row, 1);
    grid->addWidget(FieldCaption(frame, "Species Group:"), row, 2);
    grid->addWidget(cboCategory(CategoryCombo), row++, 3);
    grid->addWidget(FieldCaption(frame, "Allometric Equation:"), row, 0);
    // The equation box starts at column 1 and spans three columns, reaching the right edge of the
    // four-column grid.
    grid->addWidget(txtEquation, row++, 1, 1, 3);
    grid->addWidget(fraUnits, row++, 0, 1, 4);
    grid->addWidget(fraStats, row++, 0, 1, 4);
    grid->addWidget(FieldCaption(frame, "Data Source"), row, 0);
    grid->addWidget(cboDataSource, row++, 1, 1, 3);
    grid->addWidget(fraReference, row++, 0, 1, 4);
    grid->addWidget(dcIntakeModel, row++, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // The equation and the weight units' factor describe the model shown.
    forms::Handle(dcIntakeModel.data(), &forms::DataControl::Reposition, top, QStringLiteral("LoadIntakeModels"),
                  [this] { ShowModel(); });
    return fraAllEq;
}

QWidget* frmSelect_Intake::buildMeasuredFrame(QWidget* top)
{
    // The measured frame is the single entry of the fraMeasuredIntake array, at MeasuredFrame.
    QGroupBox* frame = fraMeasuredIntake.add(MeasuredFrame, new QGroupBox(QStringLiteral("Measurement"), top),
                                             QStringLiteral("fraMeasuredIntake"));
    // Each entry gives a column caption, its field in dcIntakeMeasured and a width. "Variance"
    // shows VarValue, "N" shows Sample and "Notes" shows Note.
    forms::Grid* grid = forms::MakeGrid(frame, QStringLiteral("ssGrdMeasuredAir"), dcIntakeMeasured,
                                        {{"Mean", "Mean", 1100},
                                         {"Min", "Min", 1000},
                                         {"Max", "Max", 1000},
                                         {"Variance", "VarValue", 1100},
                                         {"IntakeMeasuredID", "IntakeMeasuredID", 2000},
                                         {"Units", "Units", 1000},
                                         {"Status", "Status", 1000},
                                         {"Gender", "Gender", 900},
                                         {"N", "Sample", 600},
                                         {"Notes", "Note", 2000}});
    ssGrdMeasuredAir.add(MeasuredGrid, grid, QStringLiteral("ssGrdMeasuredAir"));
    // Groups take columns in order: the first five (Mean, Min, Max, Variance, IntakeMeasuredID)
    // fall under Intake Rate, and the remaining five under Other Information. The two counts add
    // up to the grid's ten columns.
    grid->AddGroup(QStringLiteral("Intake Rate"), 5);
    grid->AddGroup(QStringLiteral("Other Information"), 5);

    auto* fraEstimator = forms::Make<QGroupBox>(frame, QStringLiteral("fraEstimator"), "Estimator");
    auto* estimators = new QGridLayout(fraEstimator);
    // Options are placed column by column, three per column, at row i % 3 and column i / 3. For
    // example, index 4 (Mean + Variance) lands at row 1, column 1.
    for (int i = EstDetectionLimit; i <= EstMeanMinusVariance; ++i)
        estimators->addWidget(optMeanMaxMin.add(i, new QRadioButton(QString::fromLatin1(kEstimatorCaptions[i]), fraEstimator),
                                                QStringLiteral("optMeanMaxMin")),
                              i % 3, i / 3);

    // The conversion factor box is neither bound nor locked here, unlike the model frame's boxes.
    auto* factor = txtMeasuredCorrectionFactor.add(MeasureFactorBox, new QLineEdit(frame),
                                                   QStringLiteral("txtMeasuredCorrectionFactor"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fraEstimator, 1);
    auto* factorLayout = new QVBoxLayout;
    factorLayout->addWidget(FieldCaption(frame, "Measure Conversion Factor:"));
    factorLayout->addWidget(factor);
    factorLayout->addStretch(1);
    bottom->addLayout(factorLayout);

    auto* layout = new QVBoxLayout(frame);
    // The grid takes the frame's spare height, while the estimator row keeps its natural height.
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    return frame;
}
