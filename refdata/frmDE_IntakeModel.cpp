/*
 * Runs the intake-model data-entry window on one row of tblIntakeModel: an allometric equation y =
 * a * (body weight(g)) ^ b with its units, regression statistics and reference. buildBody creates
 * the lookup lists and binds the combos and number boxes. Picking an intake type reloads the
 * measure list and sets both unit combos; picking a weight unit shows that unit's factor. The save
 * hooks refuse an empty a or b, write each column with empty combo keys as 0, and afterwards
 * requery the row and its measures. LockForm decides whether the species group is picked in its
 * combo or typed as a new group; a typed group is stored in tblCategory when its box is left.
 */
#include "refdata/frmDE_IntakeModel.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Intake.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Variant.h"
#include "refdata/DataEntryLinks.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTable = QStringLiteral("tblIntakeModel");
const QString kKey = QStringLiteral("IntakeModelID");

// A combo's bound key as a number; 0 when nothing is chosen.
int32_t KeyOf(const forms::DataCombo* combo)
{
    // The bound text goes through CDbl and is truncated to int32, so "12" gives 12. An empty text
    // gives 0 without any conversion.
    const QString key = combo->BoundText();
    return key.isEmpty() ? 0 : static_cast<int32_t>(vb::CDbl(vb::Variant(key)));
}

// Wrapped as a Variant for SetColumn, so an empty combo writes 0 rather than Null.
vb::Variant KeyOrZero(const forms::DataCombo* combo) { return vb::Variant(KeyOf(combo)); }

} // namespace

frmDE_IntakeModel::frmDE_IntakeModel()
    : DataEntryFrame({.formName = QStringLiteral("frmDE_IntakeModel"),
                      .caption = QStringLiteral("Intake Model Allometric Equation"),
                      .dataName = QStringLiteral("dcAllometricEquation"),
                      .table = kTable,
                      .keyField = kKey,
                      .orderBy = QStringLiteral("tblIntakeModel.IntakeModelID"),
                      .loadRoutine = QStringLiteral(" frmDE_IntakeModel.FormLoad"),
                      .toolbarRoutine = QStringLiteral("frmDE_IntakeModel.TB_MDI_ButtonClick"),
                      .moveRoutine = QStringLiteral(" frmDE_IntakeModel.dcAllometricEquation_Reposition"),
                      .saveRoutine = QStringLiteral("frmDE_IntakeModel.SaveIntakeModel"),
                      .saveBox = SaveBox::Shared,
                      .toolbarKeys = {"New", "Save", "Close", "Help"},
                      .newVisible = true,
                      .size = QSize(760, 640)})
{
}

// Fallback text for a unit combo whose bound key finds no unit; cboIntake_Change uses it. Type 3
// gives "kcal/day", and any key outside 1 to 5 gives an empty text.
QString frmDE_IntakeModel::IntakeTypeUnits(int32_t IntakeTypeID)
{
    switch (IntakeTypeID) {
    case 1: return QStringLiteral("m3/day");
    case 2: return QStringLiteral("L/day");
    case 3: return QStringLiteral("kcal/day");
    case 4: return QStringLiteral("% dry diet");
    case 5: return QStringLiteral("g/day");
    default: return QString();
    }
}

void frmDE_IntakeModel::buildBody(QWidget* top, QVBoxLayout* layout)
{
    forms::DataControl* dcTaxon = LookupList(top, QStringLiteral("dcTaxon"), QStringLiteral("Select * From tblTaxon"));
    // dcCategory and dcMeasureDescription are kept as members. The first is refreshed after a new
    // species group is added; the second gets a new record source for each intake type.
    dcCategory = LookupList(top, QStringLiteral("dcCategory"), QStringLiteral("Select * From tblCategory Order By Description"));
    forms::DataControl* dcIntakeType =
        LookupList(top, QStringLiteral("dcIntakeType"), QStringLiteral("Select * From tblIntakeType WHERE IsModel = True"));
    forms::DataControl* dcUnits0 =
        LookupList(top, QStringLiteral("dcUnits"), QStringLiteral("Select * From tblUnits Order By Description"));
    // Two lists share the name dcUnits as array indexes 0 and 1. Index 0 holds all units and feeds
    // the equation and final unit combos. Index 1 holds only units 11 and 13 and feeds the
    // weight-unit combo.
    forms::setControlName(dcUnits0, QStringLiteral("dcUnits"), 0);
    forms::DataControl* dcUnits1 = LookupList(top, QStringLiteral("dcUnits"),
                                              QStringLiteral("Select * From tblUnits WHERE UNITSID IN (11, 13) Order By Description"));
    forms::setControlName(dcUnits1, QStringLiteral("dcUnits"), 1);
    // The measure list starts filtered on IntakeTypeID = 0. LoadMeasureDescription replaces that
    // condition once an intake type is known, from AfterLoad or cboIntake_Change.
    dcMeasureDescription = LookupList(top, QStringLiteral("dcMeasureDescription"),
                                      QStringLiteral("Select * From tblModelDescription Where IntakeTypeID = 0"));

    // The model: intake type, measure, taxon and species group.
    auto* fraModel = forms::Make<QGroupBox>(top, QStringLiteral("fraModel"), "Model");
    auto* g1 = new QGridLayout(fraModel);
    cboAllometricEqn.add(CboIntakeType,
                         LookupCombo(top, QString(), -1, dcIntakeType, QStringLiteral("IntakeTypeID"), QStringLiteral("IntakeTypeID")),
                         QStringLiteral("cboAllometricEqn"));
    cboMeasure = LookupCombo(top, QStringLiteral("cboMeasure"), -1, dcMeasureDescription,
                             QStringLiteral("ModelDescriptionID"), QStringLiteral("ModelDescriptionID"));
    cboAllometricEqn.add(CboTaxon, LookupCombo(top, QString(), -1, dcTaxon, QStringLiteral("TaxonID"), QStringLiteral("TaxonID")),
                         QStringLiteral("cboAllometricEqn"));
    // The species group is stored with the row like any bound value: changed or emptied in the
    // combo, or made by the new-group box.
    cboAllometricEqn.add(CboSpeciesGroup,
                         LookupCombo(top, QString(), -1, dcCategory, QStringLiteral("CategoryID"), QStringLiteral("CategoryID")),
                         QStringLiteral("cboAllometricEqn"));
    AddRow(g1, 0, 0, top, QStringLiteral("lblIntakeType"), QStringLiteral("Intake Type:"), cboAllometricEqn(CboIntakeType));
    AddRow(g1, 0, 2, top, QStringLiteral("lblMeasure"), QStringLiteral("Measure:"), cboMeasure);
    AddRow(g1, 1, 0, top, QStringLiteral("lblTaxon"), QStringLiteral("Taxon:"), cboAllometricEqn(CboTaxon));
    AddRow(g1, 1, 2, top, QStringLiteral("lblSpeciesGroup"), QStringLiteral("Species Group:"),
           cboAllometricEqn(CboSpeciesGroup));
    // The new-group box has no data field, so its text never goes into tblIntakeModel directly. It
    // is inserted into tblCategory when the box is left.
    txtNewSpeciesGroup = BoundBox(top, QStringLiteral("txtNewSpeciesGroup"), -1, QString());
    lblNewSpeciesGroup = AddRow(g1, 2, 2, top, QStringLiteral("lblNewSpeciesGroup"), QStringLiteral("New Species Group"),
                                txtNewSpeciesGroup);
    AddRow(g1, 2, 0, top, QStringLiteral("lblDataQuality"), QStringLiteral("Data Source"), DataSourceCombo(top));
    g1->setColumnStretch(1, 1);
    g1->setColumnStretch(3, 1);

    // The equation's coefficients and factors.
    auto* fraAllEq = forms::Make<QGroupBox>(top, QStringLiteral("fraAllEq"), "Allometric Equation: y = a * (body weight(g)) ^ b");
    auto* g2 = new QGridLayout(fraAllEq);
    txt_a = NumberBox(top, QStringLiteral("txt_a"), -1, QStringLiteral("a"), QStringLiteral("Value \"a\""));
    txt_b = NumberBox(top, QStringLiteral("txt_b"), -1, QStringLiteral("b"), QStringLiteral("Value \"b\""));
    txtMMF = NumberBox(top, QStringLiteral("txtMMF"), -1, QStringLiteral("MMF"), QStringLiteral("Measure Factor"));
    txtUCF = NumberBox(top, QStringLiteral("txtUCF"), -1, QStringLiteral("UCF"), QStringLiteral("Correction Factor"));
    AddRow(g2, 0, 0, top, QStringLiteral("lblA"), QStringLiteral("Value \"a\" : "), txt_a);
    AddRow(g2, 0, 2, top, QStringLiteral("lblB"), QStringLiteral("Value \"b\" : "), txt_b);
    AddRow(g2, 1, 0, top, QStringLiteral("lblMMF"), QStringLiteral("Measure Factor"), txtMMF);
    AddRow(g2, 1, 2, top, QStringLiteral("lblUCF"), QStringLiteral("Correction Factor"), txtUCF);
    txtEquation = BoundBox(top, QStringLiteral("txtEquation"), -1, QString());
    // The equation text and the weight-unit factor are display only; ShowTexts and
    // ShowWeightFactor fill them.
    ShowOnly(txtEquation);
    AddRow(g2, 2, 0, top, QStringLiteral("lblEquation"), QStringLiteral("Allometric Equation:"), txtEquation, 3);
    g2->setColumnStretch(1, 1);
    g2->setColumnStretch(3, 1);

    // Units.
    auto* Frame2 = forms::Make<QGroupBox>(top, QStringLiteral("Frame2"), "Equation Units ");
    auto* g3 = new QGridLayout(Frame2);
    cboEquationUnits = LookupCombo(top, QStringLiteral("cboEquationUnits"), -1, dcUnits0, QStringLiteral("UnitsID"),
                                   QStringLiteral("EqnUnitsID"));
    cboFinalUnits = LookupCombo(top, QStringLiteral("cboFinalUnits"), -1, dcUnits0, QStringLiteral("UnitsID"),
                                QStringLiteral("FinalUnitsID"));
    cboWtUnits = LookupCombo(top, QStringLiteral("cboWtUnits"), -1, dcUnits1, QStringLiteral("UnitsID"),
                             QStringLiteral("WtUnitsID"));
    txtWtUnitsFactor = BoundBox(top, QStringLiteral("txtWtUnitsFactor"), -1, QString());
    ShowOnly(txtWtUnitsFactor);
    AddRow(g3, 0, 0, top, QStringLiteral("lblEqnUnits"), QStringLiteral("Eqn. Units:"), cboEquationUnits);
    AddRow(g3, 0, 2, top, QStringLiteral("lblFinalUnits"), QStringLiteral("Final Units:"), cboFinalUnits);
    AddRow(g3, 1, 0, top, QStringLiteral("lblWtUnits"), QStringLiteral("Wt. Units:"), cboWtUnits);
    AddRow(g3, 1, 2, top, QStringLiteral("lblWtUnitsFactor"), QStringLiteral("Wt Units Factor:"), txtWtUnitsFactor);
    g3->setColumnStretch(1, 1);
    g3->setColumnStretch(3, 1);

    // Regression statistics.
    auto* fraRegressionStats =
        forms::Make<QGroupBox>(top, QStringLiteral("fraRegressionStats"), "Regression Statistics to display");
    auto* g4 = new QGridLayout(fraRegressionStats);
    txtAllEq = NumberBox(top, QStringLiteral("txtAllEq"), -1, QStringLiteral("r2"), QStringLiteral("r^2"));
    // Sample Size accepts whole numbers only; the other statistics boxes take any number.
    txtFields = NumberBox(top, QStringLiteral("txtFields"), -1, QStringLiteral("Sample"), QStringLiteral("Sample Size"),
                          forms::NumberKind::Whole);
    txtMean = NumberBox(top, QStringLiteral("txtMean"), -1, QStringLiteral("Mean_log_X"), QStringLiteral("Mean log X"));
    txtC = NumberBox(top, QStringLiteral("txtC"), -1, QStringLiteral("c"), QStringLiteral("c"));
    txtD = NumberBox(top, QStringLiteral("txtD"), -1, QStringLiteral("d"), QStringLiteral("d"));
    txtE = NumberBox(top, QStringLiteral("txtE"), -1, QStringLiteral("e"), QStringLiteral("e"));
    AddRow(g4, 0, 0, top, QStringLiteral("lblR2"), QStringLiteral("r^2:"), txtAllEq);
    AddRow(g4, 0, 2, top, QStringLiteral("lblSample"), QStringLiteral("Sample Size:"), txtFields);
    AddRow(g4, 0, 4, top, QStringLiteral("lblMeanLogX"), QStringLiteral("Mean log X:"), txtMean);
    AddRow(g4, 1, 0, top, QStringLiteral("lblC"), QStringLiteral("c:"), txtC);
    AddRow(g4, 1, 2, top, QStringLiteral("lblD"), QStringLiteral("d:"), txtD);
    AddRow(g4, 1, 4, top, QStringLiteral("lblE"), QStringLiteral("e:"), txtE);
    for (int c : {1, 3, 5})
        g4->setColumnStretch(c, 1);

    auto* fraReference = forms::Make<QGroupBox>(top, QStringLiteral("fraReference"), "Reference");
    auto* g5 = new QGridLayout(fraReference);
    cmdReference = forms::Make<QPushButton>(top, QStringLiteral("cmdReference"), "&Reference");
    forms::Handle(cmdReference, &QPushButton::clicked, top, QStringLiteral("frmDE_IntakeModel.cmdReference_Click"),
                  [this] { cmdReference_Click(); });
    txtReference = TextArea(top, QStringLiteral("txtReference"), -1, QStringLiteral("Reference"), true);
    g5->addWidget(cmdReference, 0, 0, Qt::AlignTop);
    g5->addWidget(txtReference, 0, 1);
    g5->setColumnStretch(1, 1);

    layout->addWidget(fraModel);
    layout->addWidget(fraAllEq);
    layout->addWidget(Frame2);
    layout->addWidget(fraRegressionStats);
    layout->addWidget(fraReference, 1);

    // Handlers are connected only after every control exists, because cboIntake_Change touches the
    // measure and both unit combos.
    forms::Handle(cboAllometricEqn(CboIntakeType), &forms::DataCombo::Click, top,
                  QStringLiteral(" frmDE_IntakeModel.cboIntake_Change"), [this] { cboIntake_Change(); });
    forms::Handle(cboWtUnits, &forms::DataCombo::Click, top, QStringLiteral("frmDE_IntakeModel.cboWtUnits_Change"),
                  [this] { cboWtUnits_Change(); });
    // Leaving the box requeries the row: never inside the row's own write-back, whose refusal of a
    // value moves the focus out of the box.
    const QString groupLeft = QStringLiteral("frmDE_IntakeModel.txtNewSpeciesGroup_LostFocus");
    forms::Handle(txtNewSpeciesGroup, &QLineEdit::editingFinished, top, groupLeft, [this, groupLeft] {
        forms::RunOutsideWriteBack(txtNewSpeciesGroup, groupLeft, [this] { txtNewSpeciesGroup_LostFocus(); });
    });
}

void frmDE_IntakeModel::AfterLoad()
{
    // After a load, the measure list is first narrowed to the row's intake type. The measure
    // binding then reads the row again so the combo can show a measure that is now in its list.
    // With no intake type (0) the list stays as it was.
    const int32_t type = KeyOf(cboAllometricEqn(CboIntakeType));
    if (type > 0) {
        LoadMeasureDescription(type);
        forms::BindingOf(cboMeasure)->rowChanged();   // the row's measure, now in the list
    }
}

// The row's equation text and its weight unit's factor.
void frmDE_IntakeModel::ShowTexts()
{
    const int32_t key = CurrentKey();
    // With no stored key, the equation box is emptied instead of looked up.
    txtEquation->setText(key > 0 ? Intake::GetIntakeEquationText(key, QStringLiteral("Equation")) : QString());
    ShowWeightFactor();
}

// Without a weight unit the factor box stays empty (no lookup is made).
void frmDE_IntakeModel::ShowWeightFactor()
{
    // The lookup uses the weight unit chosen in the combo, so an unsaved change shows its factor
    // at once.
    const int32_t unit = KeyOf(cboWtUnits);
    txtWtUnitsFactor->setText(
        unit > 0 ? Utilities::Lookup(QStringLiteral("tblUnits"), QStringLiteral("Factor"),
                                     QStringLiteral("UnitsID=") + QString::number(unit))
                       .text()
                 : QString());
}

void frmDE_IntakeModel::LockForm(bool locked)
{
    // The frame's lock runs first, so the settings below are the final ones for these controls.
    DataEntryFrame::LockForm(locked);
    cmdReference->setVisible(!locked);
    // A model without a species group offers the new-group box and keeps the combo locked; a
    // model showing one may change it for another group or clear it.
    const bool noGroup = !locked && cboAllometricEqn(CboSpeciesGroup)->Text().isEmpty();
    lblNewSpeciesGroup->setVisible(noGroup);
    txtNewSpeciesGroup->setVisible(noGroup);
    cboAllometricEqn(CboSpeciesGroup)->setLocked(locked || noGroup);
    // Here the unit combos are always locked; cboIntake_Change is the one place that unlocks them,
    // briefly, to set them.
    cboEquationUnits->setLocked(true);
    cboFinalUnits->setLocked(true);
}

void frmDE_IntakeModel::LoadData() { Requery(); }

void frmDE_IntakeModel::LoadMeasureDescription(int32_t IntakeTypeID)
{
    try {
        // The intake type is an integer key, so it is appended to the statement as a number.
        dcMeasureDescription->setRecordSource(QStringLiteral("Select * From tblModelDescription Where IntakeTypeID = ")
                                              + QString::number(IntakeTypeID));
        dcMeasureDescription->Refresh();
    } catch (const vb::Error& err) {
        Utilities::ShowError(err, QStringLiteral(" frmDE_IntakeModel.LoadMeasureDescription"));
    }
}

// A chosen intake type: its first model description, and its units for the equation and result.
void frmDE_IntakeModel::cboIntake_Change()
{
    const int32_t type = KeyOf(cboAllometricEqn(CboIntakeType));
    if (type > 0) {
        LoadMeasureDescription(type);
        // The first field of the list's first row becomes the measure's bound key. If the type has
        // no descriptions, the measure is emptied.
        forms::DataRecordset list = dcMeasureDescription->Recordset();
        cboMeasure->setBoundText(list.RecordCount() > 0 ? list.dao()->Fields(0).Value().text() : QString());
    }
    // This loop runs even when the type is 0. Each unit combo is unlocked, set to the intake
    // type's key as a unit key, and locked again. When no unit matches that key, the
    // IntakeTypeUnits text is shown instead (empty for type 0).
    for (forms::DataCombo* units : {cboFinalUnits.data(), cboEquationUnits.data()}) {
        units->setLocked(false);
        units->setBoundText(QString::number(type));
        if (units->BoundText().isEmpty())
            units->setText(IntakeTypeUnits(type));
        units->setLocked(true);
    }
}

void frmDE_IntakeModel::cboWtUnits_Change() { ShowWeightFactor(); }

// a and b are needed by the equation: an empty one stops the save with the message of any
// value that is no number. An empty measure or correction factor is stored empty (read as 1).
bool frmDE_IntakeModel::CheckBeforeSave()
{
    // a is checked before b; the first empty box gets the refusal message and the save stops
    // there.
    for (QLineEdit* box : {txt_a.data(), txt_b.data()}) {
        if (box->text().trimmed().isEmpty()) {
            forms::RefuseNumber(box == txt_a ? QStringLiteral("Value \"a\"") : QStringLiteral("Value \"b\""), box);
            return false;
        }
    }
    return true;
}

// The keys of empty combos and an empty sample size or r^2 are stored as 0; the coefficients
// as the numbers typed (double precision), an empty factor as empty.
void frmDE_IntakeModel::WriteColumns(forms::DataRecordset& rs)
{
    // Key columns: an empty combo writes 0, not Null.
    SetColumn(rs, QStringLiteral("IntakeTypeID"), KeyOrZero(cboAllometricEqn(CboIntakeType)), cboAllometricEqn(CboIntakeType));
    SetColumn(rs, QStringLiteral("TaxonID"), KeyOrZero(cboAllometricEqn(CboTaxon)), cboAllometricEqn(CboTaxon));
    const struct {
        QLineEdit* box;
        const char* column;
    } numbers[] = {{txtMMF, "MMF"}, {txtUCF, "UCF"}, {txt_a, "a"}, {txt_b, "b"}};
    for (const auto& n : numbers)
        SetColumn(rs, QString::fromUtf8(n.column), NumberIn(n.box), n.box);
    SetColumn(rs, QStringLiteral("WtUnitsID"), KeyOrZero(cboWtUnits), cboWtUnits);
    SetColumn(rs, QStringLiteral("FinalUnitsID"), KeyOrZero(cboFinalUnits), cboFinalUnits);
    SetColumn(rs, QStringLiteral("EqnUnitsID"), KeyOrZero(cboEquationUnits), cboEquationUnits);
    // Sample size and r^2 are written to the column their boxes bind (Sample, r2), and a Null
    // there becomes 0.
    for (QLineEdit* box : {txtFields.data(), txtAllEq.data()}) {
        const vb::Variant typed = NumberIn(box);
        SetColumn(rs, forms::BindingOf(box)->DataField(), typed.isNull() ? vb::Variant(int32_t(0)) : typed, box);
    }
    SetColumn(rs, QStringLiteral("ModelDescriptionID"), KeyOrZero(cboMeasure), cboMeasure);
    SetColumn(rs, QStringLiteral("DataSourceID"), KeyOrZero(dataSource()), dataSource());
}

bool frmDE_IntakeModel::SaveIntakeModel() { return Save(); }

// The stored row again (its equation text), and the measures of its type.
void frmDE_IntakeModel::AfterSave()
{
    // The requery comes first so the stored equation text shows; AfterLoad then narrows the
    // measure list again to the stored type.
    LoadData();
    AfterLoad();
}

// A new species group: added to tblCategory and linked to the model.
void frmDE_IntakeModel::txtNewSpeciesGroup_LostFocus()
{
    const QString text = txtNewSpeciesGroup->text().trimmed();
    // A group is added only in Write mode, with text typed, the box visible and a stored model
    // (key 1 or more), because the new group is linked to that existing row.
    if (Mode != QLatin1String("Write") || text.isEmpty() || txtNewSpeciesGroup->isHidden() || CurrentKey() < 1)
        return;
    int32_t categoryID = 0;
    try {
        auto rs = gDB->OpenRecordset(QStringLiteral("tblCategory"), dao::RecordsetType::Dynaset);
        rs->AddNew();
        rs->Fields(QStringLiteral("Description")).setValue(vb::Variant(text));
        // The new CategoryID is read between AddNew and Update; the link statement below uses it.
        categoryID = static_cast<int32_t>(vb::CDbl(rs->Fields(QStringLiteral("CategoryID")).Value()));
        rs->Update();
    } catch (const vb::Error& err) {
        // Error 3022 is a duplicate key: the description is already in tblCategory. The user is
        // told, and no link is made.
        if (err.Number() == 3022)
            forms::MsgBox(QStringLiteral("This category description is already in the database.  Please try another description."),
                          forms::vbInformation);
        else
            Utilities::ShowProcedureError(err, QStringLiteral("frmDE_IntakeModel.txtNewSpeciesGroup_LostFocus"));
        return;
    }
    try {
        // The link is written straight to tblIntakeModel, not through the window's row. The
        // category list and the row are then read again so the combo shows the new group.
        gDB->Execute(QStringLiteral("Update tblIntakeModel Set CategoryID = ? Where IntakeModelID = ?"),
                     {vb::Variant(categoryID), vb::Variant(CurrentKey())}, dao::dbFailOnError);
        txtNewSpeciesGroup->clear();
        dcCategory->Refresh();
        Requery();
        // The group just made is shown locked until the window loads the row again.
        cboAllometricEqn(CboSpeciesGroup)->setLocked(true);
    } catch (const vb::Error& err) {
        Utilities::ShowProcedureError(err, QStringLiteral("frmDE_IntakeModel.txtNewSpeciesGroup_LostFocus"));
    }
}

// In mode "Write" the model is saved before the picker opens.
void frmDE_IntakeModel::cmdReference_Click() { ReferenceRoundTrip(Mode == QLatin1String("Write")); }

// New: an empty model of user-entered data, shown in this window for editing.
void frmDE_IntakeModel::OnNew()
{
    // Mode becomes "Write" only when the frame actually started the new row.
    if (StartNewRow())
        Mode = QStringLiteral("Write");
}

void frmDE_IntakeModel::OnClose()
{
    // Both keys are taken before Unload. If Unload refuses, the window stays and nothing goes back
    // to the list.
    const int32_t shown = RecordID, caller = AssignedID;
    if (!Unload())
        return;   // a value refused as typed keeps the window
    // The list is shown again with its caller's row and the row left, only after this window has
    // unloaded.
    DataEntryLinks::ReturnToIntakeModelList(caller, RowLeft(shown));
}
