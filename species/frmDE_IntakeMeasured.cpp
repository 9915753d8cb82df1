/*
 * Edits one measured-intake row of the current species on top of the shared data-entry base.
 * buildBody adds the species header, five lookup lists with their combos, five number boxes, the
 * notes and the reference row, all bound to the base's data control. Form_Load fills the lists,
 * runs the base load, and then locks everything when the row is vetted. Saving goes through
 * StoreRow to SaveIntake, which converts every value before editing the recordset. cmdRef_Click
 * opens the reference picker on the same row.
 */
#include "species/frmDE_IntakeMeasured.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/dao/DaoErrors.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "shell/frmSelect_Reference.h"
#include "species/TypedValue.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int32_t kIntakeHelpID = 2575;
} // namespace

// The base gets no field list: every bound control is made and bound in buildBody, and the
// data-source combo is the base's own.
frmDE_IntakeMeasured::frmDE_IntakeMeasured()
    : DataEntryBase({.formName = QStringLiteral("frmDE_IntakeMeasured"),
                     .caption = QStringLiteral("Measured Intake Data Entry"),
                     .dataName = QStringLiteral("dcIntake"),
                     .table = QStringLiteral("tblIntakeMeasured"),
                     .keyField = QStringLiteral("IntakeMeasuredID"),
                     .fields = {},
                     .helpContextID = kIntakeHelpID,
                     .toolbarRoutine = QStringLiteral("frmDE_IntakeMeasured.TB_MDI"),
                     .loadRoutine = QStringLiteral("frmDE_IntakeMeasured.Form_Load"),
                     .dataSourceCombo = true,
                     .writeBackOnClose = false,
                     .newToolTip = "Add New record",
                     .size = QSize(640, 480)})
{
}

void frmDE_IntakeMeasured::AddRecord(int32_t SpeciesKey, const QString& Mode_, const QString& Table_)
{
    // A new row keyed on IntakeMeasuredID is added for the species with the user data source.
    // Filter then opens the window on that new key in the given mode.
    const int32_t key = Utilities::AddNewRecord(Table_, QStringLiteral("IntakeMeasuredID"), QStringLiteral("SpeciesID"),
                                                SpeciesKey, 0, Utilities::kUserDataSource);
    Filter(key, Mode_, Table_, QStringLiteral("IntakeMeasuredID"));
}

void frmDE_IntakeMeasured::buildBody(QWidget* top, QGridLayout* fields, QVBoxLayout* layout)
{
    forms::DataControl* dcIntake = data();
    // The navigation bar stays visible; dcIntake_Reposition replaces this caption with the row
    // count.
    dcIntake->setVisible(true);
    dcIntake->setCaption(QStringLiteral("Intake"));

    fraMain = forms::Make<QGroupBox>(top, QStringLiteral("fraMain"), "Currently Viewing Data for the following Species");
    auto* header = new QHBoxLayout(fraMain);
    for (int i = 0; i < 3; ++i)
        header->addWidget(LblSpeciesInfo.add(i, forms::Make<QLabel>(fraMain), QStringLiteral("LblSpeciesInfo")), 1);
    // The species header goes to position 1 of the base's layout; its three labels are filled in
    // Form_Load from the globals.
    layout->insertWidget(1, fraMain);

    // These lists are hidden and get their record sources in Form_Load.
    auto list = [&](const char* name) { return forms::MakeHiddenDataControl(top, QString::fromUtf8(name)); };
    dcIntakeType = list("dcIntakeType");
    dcUnits = list("dcUnits");
    dcGender = list("dcGender");
    dcVarianceTypeList = list("dcVarianceType");
    dcStatusList = list("dcStatus");
    // Each combo lists the Description of its source and stores the column of the same name into
    // dcIntake. For example, cboUnits shows the descriptions of tblUnits and writes UnitsID.
    auto combo = [&](forms::DataControl* source, const char* column) {
        return forms::MakeLookupCombo(top, source, QStringLiteral("Description"), QString::fromUtf8(column), dcIntake,
                                      QString::fromUtf8(column));
    };
    cboIntakeType = forms::Named(combo(dcIntakeType, "IntakeTypeID"), QStringLiteral("cboIntakeType"));
    cboUnits = forms::Named(combo(dcUnits, "UnitsID"), QStringLiteral("cboUnits"));
    cboGender = forms::Named(combo(dcGender, "GenderID"), QStringLiteral("cboGender"));
    cboStatus.add(IdxStatus, combo(dcStatusList, "StatusID"), QStringLiteral("cboStatus"));
    cboVarianceType.add(IdxVarianceType, combo(dcVarianceTypeList, "VarianceTypeID"), QStringLiteral("cboVarianceType"));

    // The value boxes and the lists, above the base's data-source row.
    const char* captions[] = {"Mean: ", "Minimum(g):", "Maximum(g):", "Sample Size:", "Variance"};
    const char* columns[] = {"Mean", "Min", "Max", "Sample", "VarValue"};
    auto* grid = new QGridLayout;
    int r = 0;
    // Each call puts a caption at the given column and its control in the next, so one grid row
    // holds two pairs in columns 0 to 3.
    auto row = [&](const char* caption, QWidget* w, int column) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), top), r, column);
        grid->addWidget(w, r, column + 1);
    };
    row("Intake Type:", cboIntakeType, 0);
    row("Units", cboUnits, 2);
    ++r;
    row("Gender:", cboGender, 0);
    row("Status:", cboStatus(IdxStatus), 2);
    const char* names[] = {"Mean", "Minimum(g)", "Maximum(g)", "Sample Size", "Variance"};
    // The loop and the two tables rely on FldMean to FldVarValue being consecutive, since i -
    // FldMean indexes columns and names. Only Sample Size is bound as a whole number.
    for (int i = FldMean; i <= FldVarValue; ++i) {
        txtFields.add(i, forms::Make<QLineEdit>(top), QStringLiteral("txtFields"));
        forms::BindNumber(txtFields(i), dcIntake, QString::fromUtf8(columns[i - FldMean]),
                          QString::fromUtf8(names[i - FldMean]),
                          i == FldSample ? forms::NumberKind::Whole : forms::NumberKind::Any);
    }
    ++r;
    row(captions[0], txtFields(FldMean), 0);
    row(captions[1], txtFields(FldMin), 2);
    ++r;
    row(captions[2], txtFields(FldMax), 0);
    row(captions[3], txtFields(FldSample), 2);
    ++r;
    row("Variance Type", cboVarianceType(IdxVarianceType), 0);
    row(captions[4], txtFields(FldVarValue), 2);
    ++r;
    auto* notes = txtNotes.add(IdxNotes, new forms::MultiLineTextBox(top), QStringLiteral("txtNotes"));
    forms::Bind(notes, dcIntake, QStringLiteral("Note"));
    notes->setMaximumHeight(70);
    grid->addWidget(new QLabel(QStringLiteral("Notes:"), top), r, 0);
    // The notes span columns 1 to 3, under both pairs, and columns 1 and 3 take the extra width.
    grid->addWidget(notes, r, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* measurement = forms::Make<QGroupBox>(top, QStringLiteral("fraMeasurement"), "Measurement");
    auto* ml = new QVBoxLayout(measurement);
    ml->addLayout(grid);
    // The measurement frame goes in at position 2, right after the header.
    layout->insertWidget(2, measurement);
    (void)fields;   // the base's data-source row follows the measurement

    fraReferences = forms::Make<QGroupBox>(top, QStringLiteral("fraReferences"), "Reference");
    auto* rl = new QHBoxLayout(fraReferences);
    txtReference.add(IdxReference, forms::Make<QLineEdit>(fraReferences), QStringLiteral("txtReference"));
    forms::Bind(txtReference(IdxReference), dcIntake, QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    cmdRef.add(IdxRefButton, forms::Make<QPushButton>(fraReferences, QString(), "&Reference"), QStringLiteral("cmdRef"));
    rl->addWidget(txtReference(IdxReference), 1);
    rl->addWidget(cmdRef(IdxRefButton));
    // The reference row is appended after everything already in the layout.
    layout->addWidget(fraReferences);

    forms::HandleArrayClicks(cmdRef, top, QStringLiteral("cmdRef_Click"), [this](int Index) { cmdRef_Click(Index); });
    forms::Handle(dcIntake, &forms::DataControl::Reposition, top, QStringLiteral("dcIntake_Reposition"),
                  [this] { dcIntake_Reposition(); });
}

QString frmDE_IntakeMeasured::RowSource() const
{
    // The LEFT JOIN keeps a row that has no reference, with a Null Reference; the WHERE selects by
    // IntakeMeasuredID.
    return QStringLiteral("SELECT tblIntakeMeasured.*, qryReference.Reference")
           + QStringLiteral(" FROM tblIntakeMeasured LEFT JOIN qryReference ON qryReference.ReferenceID = tblIntakeMeasured.ReferenceID")
           + QStringLiteral(" Where tblIntakeMeasured.IntakeMeasuredID = ") + QString::number(ID);
}

void frmDE_IntakeMeasured::Form_Load()
{
    // The lists are filled before the base load, so they already hold their rows when the intake
    // row is read and bound.
    forms::Guard(design().loadRoutine, [this] {
        LblSpeciesInfo(0)->setText(gTaxon);
        LblSpeciesInfo(1)->setText(gCommonName);
        LblSpeciesInfo(2)->setText(gLatinName);
        auto list = [](forms::DataControl* dc, const char* source) {
            dc->setConnectionString(gConnect);
            dc->setRecordSource(QString::fromUtf8(source));
            dc->Refresh();
        };
        list(dcIntakeType, "Select * From tblIntakeType Order By Description");
        list(dcUnits, "Select * From tblUnits Order By Description");
        list(dcGender, "Select * from tblGender Order By Description");
        list(dcVarianceTypeList, "Select * From tblVarianceType Order By Description");
        list(dcStatusList, "Select * from tblStatus Order By Description");
    });
    DataEntryBase::Form_Load();
    // This runs after the base load. For a vetted row, every control named cbo… or txt… that has a
    // binding is switched to read-only, otherwise to write-back, and the reference button is
    // disabled.
    forms::Guard(design().loadRoutine, [this] {
        forms::setToolbarKeyVisible(toolbar(), QStringLiteral("Select"), false);
        const bool vetted = Vetted();
        Utilities::SetControlInfo(widget(), QStringLiteral("lock"), vetted);
        for (QWidget* w : forms::ControlsWithPrefix(widget(), QStringLiteral("cbo")) + forms::ControlsWithPrefix(widget(), QStringLiteral("txt")))
            if (forms::BoundField* b = forms::BindingOf(w))
                b->setMode(vetted ? forms::BindMode::ReadOnly : forms::BindMode::WriteBack);
        cmdRef(IdxRefButton)->setEnabled(!vetted);
        // The data source of a row that may be changed is chosen here and stored by Save; a
        // vetted row shows it only. The reference text is never typed.
        forms::setLocked(dataSourceCombo(), vetted);
        forms::setLocked(txtReference(IdxReference), true);
    });
}

void frmDE_IntakeMeasured::dcIntake_Reposition()
{
    forms::DataControl* dc = data();
    forms::DataRecordset rs = dc->Recordset();
    // Without a recordset or a current row, the caption reads 0 of 0. Otherwise AbsolutePosition
    // is zero-based, so the third of five rows shows "Intake: 3 of 5".
    if (!rs.isSet() || !dc->hasCurrentRow())
        dc->setCaption(QStringLiteral("Intake: 0 of 0"));
    else
        dc->setCaption(QStringLiteral("Intake: ") + QString::number(rs.AbsolutePosition() + 1) + QStringLiteral(" of ")
                       + QString::number(rs.RecordCount()));
}

// New adds nothing: rows are added through AddRecord only.
void frmDE_IntakeMeasured::OnNew()
{
    // This only moves the recordset with a search for key 0; no row is added.
    data()->Recordset().FindFirst(QStringLiteral("IntakeMeasuredID = 0"));
}

bool frmDE_IntakeMeasured::StoreRow()
{
    return SaveIntake();
}

bool frmDE_IntakeMeasured::SaveIntake()
{
    forms::DataControl* dc = data();
    // No current row, or a key that is Null or not positive, returns false before anything is
    // edited.
    if (!dc->hasCurrentRow())
        return false;
    forms::DataRecordset rs = dc->Recordset();
    try {
        const vb::Variant keyValue = rs[QStringLiteral("IntakeMeasuredID")];
        if (keyValue.isNull() || keyValue.toLong() <= 0)
            return false;
        // Every value is converted before Edit, so a box holding no number raises 3421 naming its
        // field while the row is untouched. Empty boxes and unset combos store 0.
        const vb::Variant intakeType = TypedValue::NumberOrZero(cboIntakeType->BoundText(), QStringLiteral("Intake Type"));
        const vb::Variant status = TypedValue::NumberOrZero(cboStatus(IdxStatus)->BoundText(), QStringLiteral("Status"));
        const vb::Variant varianceType =
            TypedValue::NumberOrZero(cboVarianceType(IdxVarianceType)->BoundText(), QStringLiteral("Variance Type"));
        const vb::Variant dataSource =
            TypedValue::NumberOrZero(dataSourceCombo()->BoundText(), QStringLiteral("Data Source"));
        const vb::Variant units = TypedValue::NumberOrZero(cboUnits->BoundText(), QStringLiteral("Units"));
        const vb::Variant gender = TypedValue::NumberOrZero(cboGender->BoundText(), QStringLiteral("Gender"));
        const vb::Variant mean = TypedValue::NumberOrZero(txtFields(FldMean)->text(), QStringLiteral("Mean"));
        const vb::Variant min = TypedValue::NumberOrZero(txtFields(FldMin)->text(), QStringLiteral("Minimum(g)"));
        const vb::Variant max = TypedValue::NumberOrZero(txtFields(FldMax)->text(), QStringLiteral("Maximum(g)"));
        const vb::Variant sample = TypedValue::NumberOrZero(txtFields(FldSample)->text(), QStringLiteral("Sample Size"));
        const vb::Variant varValue = TypedValue::NumberOrZero(txtFields(FldVarValue)->text(), QStringLiteral("Variance"));
        rs.Edit();
        rs.Fields(QStringLiteral("IntakeTypeID")).setValue(intakeType);
        rs.Fields(QStringLiteral("StatusID")).setValue(status);
        rs.Fields(QStringLiteral("VarianceTypeID")).setValue(varianceType);
        rs.Fields(QStringLiteral("DataSourceID")).setValue(dataSource);
        rs.Fields(QStringLiteral("UnitsID")).setValue(units);
        rs.Fields(QStringLiteral("GenderID")).setValue(gender);
        // Notes are stored as StoredText, with no number conversion.
        rs.Fields(QStringLiteral("Note")).setValue(vb::Variant(forms::StoredText(txtNotes(IdxNotes))));
        rs.Fields(QStringLiteral("Mean")).setValue(mean);
        rs.Fields(QStringLiteral("Min")).setValue(min);
        rs.Fields(QStringLiteral("Max")).setValue(max);
        rs.Fields(QStringLiteral("Sample")).setValue(sample);
        rs.Fields(QStringLiteral("VarValue")).setValue(varValue);
        rs.Update();
        return true;
    } catch (const vb::Error& e) {
        // An edit begun before the failure is cancelled so that the recordset leaves edit mode. A
        // missing current record ends silently; any other error is shown under SaveIntake.
        if (rs.editMode() != dao::EditMode::None)
            rs.CancelUpdate();
        if (e.Number() != dao::errNoCurrentRecord)
            Utilities::ShowRoutineError(e, QStringLiteral("SaveIntake"));
        return false;
    }
}

// The values on screen are stored first, even when the picker is then cancelled.
void frmDE_IntakeMeasured::cmdRef_Click(int Index)
{
    (void)Index;
    if (!data()->hasCurrentRow())
        return;
    // The key is read before RoundTrip stores the screen values, and the picker is then filtered
    // on it.
    const int32_t key = data()->Recordset()[QStringLiteral("IntakeMeasuredID")].toLong();
    RoundTrip([this, key] {
        const vb::Variant ref = data()->Recordset()[QStringLiteral("ReferenceID")];
        auto& picker = forms::Default<frmSelect_Reference>();
        // The picker opens in Read mode on this row and is given its ReferenceID, or 0 when that
        // column is Null or Empty; it is shown modally.
        picker.Filter(key, QStringLiteral("Read"), QStringLiteral("tblIntakeMeasured"), QStringLiteral("IntakeMeasuredID"),
                      ref.isNull() || ref.isEmpty() ? 0 : ref.toLong());
        picker.Show(forms::vbModal);
    });
}
