#include "refdata/DataEntryLinks.h"

#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"

namespace DataEntryLinks {

namespace {

// A window that is not part of this program yet.
void NotAvailable(const QString& what)
{
    forms::MsgBox(what + QStringLiteral(" is not available."), forms::vbExclamation);
}

} // namespace

void ReturnToAEList(int32_t RecordID)
{
    (void)RecordID;
}

void ReturnToTrophicLevelList(int32_t RecordID)
{
    (void)RecordID;
}

void ReturnToIntakeModelList(int32_t AssignedID, int32_t RecordID)
{
    (void)AssignedID;
    (void)RecordID;
}

void ReturnToWaterConversionList(int32_t AssignedID, const QString& Table, const QString& KeyField, int32_t RecordID)
{
    (void)AssignedID;
    (void)Table;
    (void)KeyField;
    (void)RecordID;
}

void ReturnToSoilIngestionList(int32_t AssignedID, int32_t RecordID)
{
    (void)AssignedID;
    (void)RecordID;
}

void SelectWaterConversionFor(int32_t GrossEnergyID)
{
    (void)GrossEnergyID;
    NotAvailable(QStringLiteral("The moisture content list"));
}

void ShowClassificationPicker(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField,
                              bool ShowCollection)
{
    (void)RecordID;
    (void)Mode;
    (void)Table;
    (void)KeyField;
    (void)ShowCollection;
    NotAvailable(QStringLiteral("The classification picker"));
}

} // namespace DataEntryLinks
