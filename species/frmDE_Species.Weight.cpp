// The Weight and Intake tabs: the species' body weights, edited in place, and its measured
// intakes, edited in the measured-intake window.
#include "species/frmDE_Species.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Toolbar.h"
#include "shell/frmSelect_Reference.h"
#include "species/frmDE_IntakeMeasured.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

void frmDE_Species::BindMeasuredIntakes()
{
    dcMeasured->setDatabaseName(gDBPath);
    dcMeasured->setRecordSource(
        QStringLiteral("SELECT tblIntakeMeasured.IntakeMeasuredID, tblIntakeType.Description AS IntakeType,"
                       " tblGender.Description AS Gender, tblStatus.Description AS Status,"
                       " tblVarianceType.Description AS VarianceType, tblUnits.Description AS Units, tblIntakeMeasured.Mean,"
                       " tblIntakeMeasured.Min, tblIntakeMeasured.Max, tblIntakeMeasured.Sample,"
                       " tblDataSource.Description AS DataSource"
                       " FROM tblIntakeMeasured LEFT JOIN tblIntakeType ON tblIntakeMeasured.IntakeTypeID = tblIntakeType.IntakeTypeID"
                       " LEFT JOIN tblGender ON tblIntakeMeasured.GenderID = tblGender.GenderID"
                       " LEFT JOIN tblVarianceType ON tblIntakeMeasured.VarianceTypeID = tblVarianceType.VarianceTypeID"
                       " LEFT JOIN tblStatus ON tblIntakeMeasured.StatusID = tblStatus.StatusID"
                       " LEFT JOIN tblUnits ON tblIntakeMeasured.UnitsID = tblUnits.UnitsID"
                       " LEFT JOIN tblDataSource ON tblIntakeMeasured.DataSourceID = tblDataSource.DataSourceID"
                       " Where tblIntakeMeasured.SpeciesID = ")
        + QString::number(speciesKey_) + QStringLiteral(" ORDER BY tblIntakeType.Description, tblGender.Description"));
    dcMeasured->Refresh();
}

void frmDE_Species::LoadWeights()
{
    dcWeight->setDatabaseName(gDBPath);
    // Joined from the weight, so that every weight comes back with its reference text.
    dcWeight->setRecordSource(QStringLiteral("SELECT tblWeight.*, qryReference.Reference")
                              + QStringLiteral(" FROM tblWeight LEFT JOIN qryReference ON qryReference.ReferenceID =")
                              + QStringLiteral(" tblWeight.ReferenceID")
                              + QStringLiteral(" WHERE tblWeight.SpeciesID = ") + QString::number(speciesKey_));
    dcWeight->Refresh();
    SetSaveSelectBySource(DsWeight);
}

void frmDE_Species::dcWeight_Reposition()
{
    try {
        const bool empty = !dcWeight->hasCurrentRow();
        lblNoRecords(NoWeights)->setVisible(empty);
        if (!empty) {
            forms::DataRecordset rs = dcWeight->Recordset();
            dcWeight->setCaption(QStringLiteral("Weight: ") + QString::number(rs.AbsolutePosition() + 1) + QStringLiteral(" of ")
                                 + QString::number(rs.RecordCount()));
        }
        ApplyTabState(StateWeight);
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmDE_Species.dcWeight_Reposition"));
    }
}

void frmDE_Species::NewWeight()
{
    const int32_t key = Utilities::AddNewRecord(QStringLiteral("tblWeight"), QStringLiteral("WeightID"),
                                                QStringLiteral("SpeciesID"), speciesKey_, 0);
    dcWeight->Refresh();
    dcWeight->Recordset().FindFirst(QStringLiteral("WeightID = ") + QString::number(key));
    ApplyTabState(StateWeight);
}

void frmDE_Species::WeightReference()
{
    if (!dcWeight->hasCurrentRow())
        return;
    forms::DataRecordset rs = dcWeight->Recordset();
    const int32_t key = rs[QStringLiteral("WeightID")].toLong();
    const vb::Variant ref = rs[QStringLiteral("ReferenceID")];
    auto& picker = forms::Default<frmSelect_Reference>();
    picker.Filter(key, QStringLiteral("Read"), QStringLiteral("tblWeight"), QStringLiteral("WeightID"),
                  ref.isNull() || ref.isEmpty() ? 0 : ref.toLong());
    picker.Show(forms::vbModal);
    dcWeight->Refresh();
    dcWeight->Recordset().FindFirst(QStringLiteral("WeightID = ") + QString::number(key));
}

void frmDE_Species::NewMeasuredIntake()
{
    auto& editor = forms::Default<frmDE_IntakeMeasured>();
    editor.AddRecord(speciesKey_, QStringLiteral("Data Entry"), QStringLiteral("tblIntakeMeasured"));
    editor.Show(forms::vbModal);
    dcMeasured->Refresh();
}

void frmDE_Species::ModifyMeasuredIntake()
{
    // An empty list has no key to read: the box names cmdEdit_Click.
    const int32_t key = ssGridMeasurement->Columns(QStringLiteral("IntakeMeasuredID")).Value().toLong();
    auto& editor = forms::Default<frmDE_IntakeMeasured>();
    editor.Filter(key, QStringLiteral("Read"), Table, KeyField);
    editor.Show(forms::vbModal);
    dcMeasured->Refresh();
}

void frmDE_Species::ssGridMeasurement_DblClick()
{
    ModifyMeasuredIntake();
    dcMeasured->Refresh();
}

void frmDE_Species::cmdEdit_Click(int Index)
{
    switch (Index) {
    case EditIntake:
        ModifyMeasuredIntake();
        break;
    case EditAddDietItem:
        AddDietItem();
        break;
    case EditModifyDietItem:
        ModifyDietItem();
        break;
    default:
        break;
    }
}
