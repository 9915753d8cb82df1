// The scenario editor's step buttons: "Select from Database" (the checks before a picker opens),
// "Enter Hypothetical Data" and "More Information...".
//
// The pickers and reference windows these buttons open are windows of their own; a button
// whose window is not part of the program yet stops after its checks, without a message.
#include "editor/frmTOV.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Diet.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/runtime/Error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kSelectRecordText =
    QStringLiteral("More Information not available. Please select a record from the database. ");

void Exclamation(const char* text)
{
    forms::MsgBox(QString::fromLatin1(text), forms::vbExclamation);
}

// A key looked up with Utilities::Lookup: 0 for "not found", an empty value or an error.
int32_t LookedUpKey(const vb::Variant& value)
{
    if (value.isEmpty() || value.isNull() || (value.isString() && value.rawString() == QLatin1String("not found")))
        return 0;
    return vb::CLng(value);
}

} // namespace

void frmTOV::cmdSelect_Click(int Index)
{
    clsScenario& s = *gScenario;
    switch (Index) {
    case SelectSpecies:
        // The species picker is a window of its own.
        break;
    case SelectWeight:
        if (s.SpeciesDataSourceID == 2)
            Exclamation("Weight is not available for Hypothetical Species...!!!");
        break;
    case HypotheticalWeight:
        EnterHypotheticalWeight();
        break;
    case SelectDiet:
        if (s.SpeciesDataSourceID == 2)
            Exclamation("Diet is not available for Hypothetical Species...!!!");
        else
            PrS_LoadSelectDietScreen();
        break;
    case HypotheticalDiet:
        EnterHypotheticalDiet();
        break;
    case SelectIntake:
        if (ssTabIntake->Tab() == TabSoil)
            break;   // the soil-ingestion picker is a window of its own
        {
            // The taxon named in the species box, bound: its text is the user's.
            const vb::Variant taxon = gDB->LookupValue(QStringLiteral("tblTaxon"), QStringLiteral("TaxonID"),
                                                       QStringLiteral("Description = ?"),
                                                       {vb::Variant(forms::ControlText(cboTaxon.data()))});
            auto rs = gDB->OpenRecordset(
                QStringLiteral("SELECT tblCategory.CategoryID, tblCategory.Description FROM tblCategory INNER JOIN"
                               " tblIntakeModel ON tblCategory.CategoryID = tblIntakeModel.CategoryID"
                               " Where (tblIntakeModel.IntakeTypeID = ?) And ((tblIntakeModel.TaxonID) = ?)"
                               " ORDER BY tblCategory.Description"),
                {vb::Variant(ssTabIntake->Tab() + 1), vb::Variant(taxon.isNull() || taxon.isEmpty() ? 0 : vb::CLng(taxon))},
                dao::RecordsetType::Snapshot);
            const bool none = rs->EOF_();
            rs->Close();
            if (none) {
                forms::ResetPointer();
                forms::MsgBox(QStringLiteral("No data available"), forms::vbInformation);
                break;
            }
            PrS_LoadSelectIntakeScreen();
            cmdMoreInfo(MoreIntake)->setVisible(true);
            const int tab = ssTabIntake->Tab();
            if (tab <= TabFood)
                for (QWidget* w : {static_cast<QWidget*>(txtUCF(tab)), static_cast<QWidget*>(lblUCF(tab)),
                                   static_cast<QWidget*>(txtIntakeMeasureCF(tab)), static_cast<QWidget*>(lblMCF(tab + 3))})
                    w->setVisible(true);
        }
        break;
    case HypotheticalIntake:
        EnterHypotheticalIntake();
        break;
    default:
        break;
    }
}

void frmTOV::PrS_LoadSelectDietScreen()
{
    if (gScenario->SpeciesDataSourceID == 2) {
        Exclamation("Diets not available for Hypothetical Species...!!!");
        return;
    }
    forms::SetHourglass();
    if (gScenario->SpeciesID == 0) {
        Exclamation("Species not selected/saved. Cannot Proceed...!!!");
        forms::ResetPointer();
        return;
    }
    forms::ResetPointer();   // the diet picker is a window of its own
}

void frmTOV::PrS_LoadSelectIntakeScreen()
{
    try {
        if (vb::Val(txtWeightWeight->text()) <= 0) {
            Exclamation("Weight not selected. Please select weight and then continue.");
            return;
        }
        // The intake-rate picker is a window of its own.
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("PrS_LoadSelectIntakeScreen"));
    }
}

// A diet the user describes: the copied reference diet goes (when the user agrees), the diet
// descriptors are typed. Declining the overwrite changes nothing.
void frmTOV::EnterHypotheticalDiet()
{
    clsScenario& s = *gScenario;
    const int32_t dietID = s.DietID;
    const int32_t dietSource = s.DietDataSourceID;
    const int16_t dietType = s.DietType;
    s.DietID = 0;
    s.DietDataSourceID = 2;
    const int answer = forms::MsgBox(QStringLiteral("Is this diet wet weight basis?  "), forms::vbYesNo);
    s.DietType = answer == forms::vbYes ? 1 : 0;
    if (!Diet::ReplaceWildlifeDietItems()) {
        // The copied diet stays: so do its key, source and basis.
        s.DietID = dietID;
        s.DietDataSourceID = dietSource;
        s.DietType = dietType;
        return;
    }
    cmdMoreInfo(MoreDiet)->setVisible(false);
    txtNotes(NoteDietRecord)->setVisible(false);
    lblDietNotes->setVisible(false);
    txtDietSex->clear();
    txtDietHabitat->clear();
    txtDietSeason->clear();
    SetDataSource(2, SectionDiet);
    txtDietTL->clear();
    for (QLineEdit* box : {txtDietSex.data(), txtDietHabitat.data(), txtDietSeason.data()})
        forms::setLocked(box, false);
    txtDietSeason->setFocus();
}

void frmTOV::cmdMoreInfo_Click(int Index)
{
    clsScenario& s = *gScenario;
    switch (Index) {
    case MoreSpecies:
        if (s.SpeciesDataSourceID == 2)
            Exclamation("Information not available for user entered Species.");
        else if (s.SpeciesID == 0)
            forms::MsgBox(kSelectRecordText, forms::vbInformation);
        break;
    case MoreWeight:
        if (s.WtDataSourceID == 2)
            Exclamation("Information not available for user entered weight.");
        else if (s.WeightID == 0)
            forms::MsgBox(kSelectRecordText, forms::vbInformation);
        break;
    case MoreDiet:
        if (s.DietDataSourceID == 2)
            Exclamation("Information not available for user entered diet.");
        else if (s.DietID == 0)
            forms::MsgBox(kSelectRecordText, forms::vbInformation);
        break;
    case MoreIntake: {
        const int tab = ssTabIntake->Tab();
        if (LbLDataSource(tab + 3)->text() == QLatin1String("Data Source: User entered  ")) {
            forms::MsgBox(QStringLiteral("More Information not available for user entered data."), forms::vbInformation);
            break;
        }
        if (tab == TabSoil) {
            s.SoilIngestionID = LookedUpKey(Utilities::Lookup(
                QStringLiteral("tblIntakeTOV"), QStringLiteral("SoilIngestionID"),
                QStringLiteral("ScenarioID = ") + QString::number(s.ScenarioID) + QStringLiteral(" AND IntakeTypeID = 4")));
            if (s.SoilIngestionID == 0)
                forms::MsgBox(kSelectRecordText, forms::vbInformation);
        } else if (tab <= TabFood) {
            const int32_t categories[] = {s.AirCategoryID, s.WaterCategoryID, s.FoodCategoryID};
            if (categories[tab] == 0)
                forms::MsgBox(kSelectRecordText, forms::vbInformation);
        }
        break;
    }
    default:
        break;
    }
    forms::ResetPointer();
}
