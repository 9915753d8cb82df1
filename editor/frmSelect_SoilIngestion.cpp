#include "editor/frmSelect_SoilIngestion.h"

#include "app/ErrorBoxes.h"
#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"
#include "refdata/frmDE_SoilIngestion.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// The studies with their taxon, units, state and citation; a study without any of them is
// listed all the same.
const QString kStudies = QStringLiteral(
    "SELECT tblSoilIngestion.*, tblTaxon.Description AS Taxon, tblUnits.Description AS Units,"
    " tblStateProvince.Description AS State, qryReference.Reference"
    " FROM tblSoilIngestion LEFT JOIN tblTaxon ON tblSoilIngestion.TaxonID = tblTaxon.TaxonID"
    " LEFT JOIN tblUnits ON tblSoilIngestion.UnitsID = tblUnits.UnitsID"
    " LEFT JOIN tblVarianceType ON tblSoilIngestion.VarianceTypeID = tblVarianceType.VarianceTypeID"
    " LEFT JOIN tblStateProvince ON tblSoilIngestion.StateProvinceID = tblStateProvince.StateProvinceID"
    " LEFT JOIN qryReference ON qryReference.ReferenceID = tblSoilIngestion.ReferenceID");

const QString kSoilUnits = QStringLiteral("% dry wt");
constexpr int32_t kSoilEstimator = 1;   // mean

int32_t KeyOrZero(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() ? 0 : vb::CLng(v);
}

} // namespace

frmSelect_SoilIngestion::frmSelect_SoilIngestion()
    : PickerBase({.formName = QStringLiteral("frmSelect_SoilIngestion"),
                  .caption = QStringLiteral("Select Existing Soil Ingestion"),
                  .dataName = QStringLiteral("dcMain"),
                  .gridName = QStringLiteral("ssGrdMain"),
                  .listTable = QStringLiteral("tblSoilIngestion"),
                  .keyField = QStringLiteral("SoilIngestionID"),
                  .columns = {{"Species Taxon", "Taxon", 1600},
                              {"Species", "Species", 2200},
                              {"Est. % Soil in Diet", "IntakeMean", 2200},
                              {"Intake Units", "Units", 1500},
                              {"Samples of scat", "Sample", 1800},
                              {"Habitat", "", 1200, nullptr, false},
                              {"Beginning Season", "", 1200, nullptr, false},
                              {"End Season", "", 1200, nullptr, false},
                              {"Province /State", "State", 1800},
                              {"SoilIngestationID", "SoilIngestionID", 900, nullptr, false},
                              {"Mean Measured Insoluble Ash in Scat(%)", "Ash_Scat_Mean", 4200},
                              {"Estimated % Digestibility of Diet", "a_Digest", 3600},
                              {"Estimated % Ash in Soil", "c_Ash_Soil", 2600},
                              {"Estimated % Ash in Food", "b_Ash_Food", 2600}},
                  .helpContextID = HelpID,
                  .toolbarRoutine = QStringLiteral("TB_MDI_ButtonClick"),
                  .newToolTip = "Add New record",
                  .size = QSize(980, 520)})
{
}

// An open picker (the menu's browse window) closes first: the next show loads it afresh, with
// the caller's select mode and record key.
void frmSelect_SoilIngestion::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_,
                                     const QString& KeyField_, int32_t AssignedID_)
{
    if (isLoaded())
        Unload();
    PickerBase::Filter(RecordID_, Mode_, Table_, KeyField_, AssignedID_);
}

QString frmSelect_SoilIngestion::SortName(const QString& Field)
{
    if (Field == QLatin1String("Taxon"))
        return QStringLiteral("tblTaxon.Description");
    if (Field == QLatin1String("Units"))
        return QStringLiteral("tblUnits.Description");
    if (Field == QLatin1String("State"))
        return QStringLiteral("tblStateProvince.Description");
    if (Field == QLatin1String("Species"))
        return QStringLiteral("tblTaxon.Description, tblSoilIngestion.Species");
    return Field;
}

QString frmSelect_SoilIngestion::LoadDataSQL(const QString& SortField)
{
    return kStudies + QStringLiteral(" ORDER BY ") + SortName(SortField);
}

QString frmSelect_SoilIngestion::ListSQL(const QString& OrderBy) const { return kStudies + OrderBy; }

QString frmSelect_SoilIngestion::DefaultOrder() const
{
    return QStringLiteral(" ORDER BY ") + SortName(QStringLiteral("Species"));
}

QString frmSelect_SoilIngestion::HeadingOrder(int ColIndex) const
{
    return QStringLiteral(" ORDER BY ") + SortName(listGrid()->Columns(ColIndex).DataField());
}

void frmSelect_SoilIngestion::buildBody(QWidget* top, QVBoxLayout* layout)
{
    txtReference = forms::Make<forms::MultiLineTextBox>(top, QStringLiteral("txtReference"));
    txtReference->setFixedHeight(txtReference->fontMetrics().lineSpacing() * 3 + 12);
    forms::setLocked(txtReference, true);
    forms::Bind(txtReference, listData(), QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    layout->addWidget(txtReference);
}

// Select is offered only to the scenario editor's soil step: select mode with the soil row's
// intake type (a reopening from data entry passes another key and cannot write a row).
void frmSelect_SoilIngestion::Form_Load()
{
    HelpContextID = HelpID;
    try {
        forms::setToolbarKeyVisible(toolbar(), QStringLiteral("Select"), SelectMode && RecordID == SoilIntakeType);
        List(ListSQL(DefaultOrder()));
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmSelect_SoilIngestion.Form_Load"));
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmSelect_SoilIngestion::OpenEditor(int32_t key, const QString& mode)
{
    OpenDataEntry(key, mode, QString(), QString());
}

// The new study exists before data entry shows it; the picker is closed and stays closed.
void frmSelect_SoilIngestion::NewRow()
{
    Unload();
    const int32_t key = AddNewRow();
    OpenDataEntry(key, QStringLiteral("Write"), QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"));
}

void frmSelect_SoilIngestion::SelectIntoCaller()
{
    if (!SelectMode || RecordID != SoilIntakeType)
        return;
    forms::DataRecordset list = listData()->Recordset();
    if (!list.isSet() || list.EOF_() || list.BOF()) {
        forms::MsgBox(QStringLiteral("Please select a record and then continue...!!!"), forms::vbInformation);
        return;
    }
    Save();
    Unload();
    // Only into the editor showing the current scenario.
    auto& editor = forms::Default<frmTOV>();
    if (editor.isLoaded() && gScenario && gScenario->ScenarioID != 0)
        editor.PrS_LoadIntakeControls(SoilIntakeType);
}

// Writes the chosen study into the current scenario's soil row. A study without a mean gives
// both rates 0 (no rate of an earlier choice stays beside the new study). A failure leaves the
// row as it was.
void frmSelect_SoilIngestion::Save()
{
    try {
        const forms::DataRecordset study = listData()->Recordset();
        auto rs = gDB->OpenRecordset(QStringLiteral("Select * From tblIntakeTOV Where IntakeTypeID = ? AND ScenarioID = ?"),
                                     {vb::Variant(SoilIntakeType), vb::Variant(gScenario ? gScenario->ScenarioID : 0)},
                                     dao::RecordsetType::Dynaset);
        rs->Edit();
        const vb::Variant mean = study[QStringLiteral("IntakeMean")];
        const vb::Variant rate(mean.isNull() ? 0.0 : vb::CDbl(vb::Format(mean, QStringLiteral("0.0000"))));
        const vb::Variant dataSource = study[QStringLiteral("DataSourceID")];
        rs->Fields(QStringLiteral("Derivation")) = vb::Variant(QStringLiteral("Measured"));
        rs->Fields(QStringLiteral("SoilIngestionID")) = study[QStringLiteral("SoilIngestionID")];
        rs->Fields(QStringLiteral("AssignedSpecies")) = study[QStringLiteral("Species")];
        rs->Fields(QStringLiteral("BaseRate")) = rate;
        rs->Fields(QStringLiteral("AdjustedRate")) = rate;
        rs->Fields(QStringLiteral("Units")) = vb::Variant(kSoilUnits);
        rs->Fields(QStringLiteral("EstimatorID")) = vb::Variant(kSoilEstimator);
        rs->Fields(QStringLiteral("DataSourceID")) = dataSource;
        rs->Update();
        rs->Close();
        gScenario->SoilDataSourceID = KeyOrZero(dataSource);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("Save"));
    }
    forms::ResetPointer();
}

// The study opens in data entry without waiting; the picker closes (data entry's Close shows
// the list again).
void frmSelect_SoilIngestion::OpenDataEntry(int32_t key, const QString& mode, const QString& table,
                                            const QString& keyField)
{
    auto& entry = forms::Default<frmDE_SoilIngestion>();
    // A list selecting for the scenario hands its own record key over, so that data entry's
    // Close brings it back still selecting; a browsing list hands over 0.
    entry.Filter(key, mode, table, keyField, SelectMode && RecordID == SoilIntakeType ? RecordID : 0);
    Unload();
    entry.Show(forms::vbModeless);
}
