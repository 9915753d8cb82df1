/*
 * Opens the lists and pickers that the exposure-factor data-entry windows return to or call, each
 * through its window's one default instance. The four plain returns go through ShowFromEditor in
 * "Write" mode, which chooses modal or modeless. The soil-ingestion list, the moisture selection
 * and the classification picker are given their values by Filter and then shown directly.
 */
#include "refdata/DataEntryLinks.h"

#include "editor/frmSelect_SoilIngestion.h"
#include "platform/forms/Form.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_Classification.h"
#include "refdata/frmSelect_IntakeModel.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"

namespace DataEntryLinks {

void ReturnToAEList(int32_t RecordID)
{
    forms::Default<frmSelect_AE>().ShowFromEditor(RecordID, QStringLiteral("Write"), QStringLiteral("tblAE"),
                                                  QStringLiteral("AEID"), RecordID);
}

void ReturnToTrophicLevelList(int32_t RecordID)
{
    forms::Default<frmSelect_TrophicLevel>().ShowFromEditor(RecordID, QStringLiteral("Write"), QStringLiteral("tblTrophicLevel"),
                                                            QStringLiteral("TrophicLevelID"), RecordID);
}

// The list's caller key is AssignedID and the row it finds again is RecordID, so the two keys swap
// places in the call.
void ReturnToIntakeModelList(int32_t AssignedID, int32_t RecordID)
{
    forms::Default<frmSelect_IntakeModel>().ShowFromEditor(AssignedID, QStringLiteral("Write"), QStringLiteral("tblIntakeModel"),
                                                           QStringLiteral("IntakeModelID"), RecordID);
}

void ReturnToWaterConversionList(int32_t AssignedID, const QString& Table, const QString& KeyField, int32_t RecordID)
{
    // Table and KeyField are passed through unchanged, so the list gets back whatever caller
    // context it handed over.
    forms::Default<frmSelect_WaterConversion>().ShowFromEditor(AssignedID, QStringLiteral("Write"), Table, KeyField,
                                                               RecordID);
}

void ReturnToSoilIngestionList(int32_t AssignedID, int32_t RecordID)
{
    auto& list = forms::Default<frmSelect_SoilIngestion>();
    // Only a list that handed over its own record key was selecting for a scenario.
    if (AssignedID < 1)
        list.SelectMode = false;
    list.Filter(AssignedID, QStringLiteral("Write"), QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"),
                RecordID);
    // Always modeless, even when a modal window is still open below.
    list.Show(forms::vbModeless);
}

void SelectWaterConversionFor(int32_t GrossEnergyID)
{
    auto& list = forms::Default<frmSelect_WaterConversion>();
    list.SelectMode = true;
    // "ReadOnly" mode and an assigned key of 0 hand the list a gross-energy row as its caller and
    // ask it to highlight no row of its own.
    list.Filter(GrossEnergyID, QStringLiteral("ReadOnly"), QStringLiteral("tblGrossEnergy"), QStringLiteral("GrossEnergyID"), 0);
    list.Show(forms::vbModal);
}

void ShowClassificationPicker(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField,
                              bool ShowCollection)
{
    auto& picker = forms::Default<frmSelect_Classification>();
    picker.Filter(RecordID, Mode, Table, KeyField, ShowCollection);
    picker.Show(forms::vbModal);
}

} // namespace DataEntryLinks
