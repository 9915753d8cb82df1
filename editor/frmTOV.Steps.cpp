// The scenario editor's step buttons: "Select from Database" (the checks, then the step's
// picker), "Enter Hypothetical Data" and "More Information..." (the step's reference record,
// read-only).
//
// A modal picker that is still open from the Data Entry menu is closed first, so that it loads
// afresh for the editor.
#include "editor/frmTOV.h"

#include "editor/frmSelect_Diet.h"
#include "editor/frmSelect_Intake.h"
#include "editor/frmSelect_SoilIngestion.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Diet.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/NumberBox.h"
#include "platform/forms/TabControl.h"
#include "platform/runtime/Error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shared by every branch of cmdMoreInfo_Click whose step key is still 0, meaning no database
// record has been chosen for that step yet.
const QString kSelectRecordText =
    QStringLiteral("More Information not available. Please select a record from the database. ");

// Turns a Latin-1 literal into an exclamation box; used for the refusals about hypothetical or
// user-entered steps.
void Exclamation(const char* text)
{
    forms::MsgBox(QString::fromLatin1(text), forms::vbExclamation);
}

// A key looked up with Utilities::Lookup: 0 for "not found", an empty value or an error.
int32_t LookedUpKey(const vb::Variant& value)
{
    // Folds the three "no key" results into 0, so callers test one value: a Lookup that returns
    // "not found" gives 0, and cmdMoreInfo_Click then shows kSelectRecordText instead of opening a
    // window.
    if (value.isEmpty() || value.isNull() || (value.isString() && value.rawString() == QLatin1String("not found")))
        return 0;
    // Any other value, text included, goes through CLng unchanged.
    return vb::CLng(value);
}

// The key of the taxon with this description; the text is bound. "not found" when there is none.
vb::Variant TaxonByName(const QString& description)
{
    // The description is bound as a parameter, not pasted into the criteria, so a quote in the
    // user's text cannot break the statement.
    const vb::Variant key = gDB->LookupValue(QStringLiteral("tblTaxon"), QStringLiteral("TaxonID"),
                                             QStringLiteral("Description = ?"), {vb::Variant(description)});
    // Follows the same "not found" convention as Utilities::Lookup, so PrS_LoadSelectIntakeScreen
    // handles both taxon sources with one CLng.
    return key.isEmpty() || key.isNull() ? vb::Variant(QStringLiteral("not found")) : key;
}

// A window shown modally from the editor starts afresh, also when it is open modeless.
void ShowFresh(forms::Form& form)
{
    // Callers unload first and only then set Caller and Filter, so the settings apply to the load
    // that the following Show starts.
    if (form.isLoaded())
        form.Unload();
}

} // namespace

// Index picks the button in the cmdSelect array. Select buttons open a database picker, and
// Hypothetical buttons hand over to the EnterHypothetical methods. The intake button branches
// further on the Intake tab that is showing.
void frmTOV::cmdSelect_Click(int Index)
{
    clsScenario& s = *gScenario;
    switch (Index) {
    case SelectSpecies: {
        // The picker hands the chosen species to PrS_LoadSpeciesControls.
        auto& picker = forms::Default<frmSelect_Species>();
        ShowFresh(picker);
        picker.Caller = QStringLiteral("TOV");
        picker.Filter(s.ScenarioID, QStringLiteral("ReadOnly"), QStringLiteral("tblWildlife"), QStringLiteral("ScenarioID"));
        picker.Show(forms::vbModal);
        break;
    }
    case SelectWeight: {
        // Data source 2 is the user-entered source throughout this file (see SetDataSource(2, ...)
        // and the "user entered" messages). A hypothetical species has no reference weights or
        // diets to pick from.
        if (s.SpeciesDataSourceID == 2) {
            Exclamation("Weight is not available for Hypothetical Species...!!!");
            break;
        }
        // Shown before the modal picker opens, so it stays visible even if the user closes the
        // picker without choosing. cmdMoreInfo_Click then reports kSelectRecordText while WeightID
        // is 0.
        cmdMoreInfo(MoreWeight)->setVisible(true);
        // The picker stores the weight and calls PrS_LoadWeightControls.
        auto& picker = forms::Default<frmSelect_Weight>();
        ShowFresh(picker);
        picker.Filter(QStringLiteral("Read"));
        picker.Show(forms::vbModal);
        break;
    }
    case HypotheticalWeight:
        EnterHypotheticalWeight();
        break;
    case SelectDiet:
        if (s.SpeciesDataSourceID == 2) {
            Exclamation("Diet is not available for Hypothetical Species...!!!");
            break;
        }
        cmdMoreInfo(MoreDiet)->setVisible(true);
        txtNotes(NoteDietRecord)->setVisible(true);
        lblDietNotes->setVisible(true);
        // The diet picker opens modeless, so this returns at once and the refresh below runs
        // before the user has chosen a diet.
        PrS_LoadSelectDietScreen();
        // An empty record source means no item list has been bound yet, and there is nothing to
        // re-read.
        if (dcDietItems && !dcDietItems->RecordSource().isEmpty())
            dcDietItems->Refresh();
        break;
    case HypotheticalDiet:
        EnterHypotheticalDiet();
        break;
    case SelectIntake:
        // The Soil tab has its own study picker. The other tabs first check that the taxon has
        // intake models of the tab's type.
        if (ssTabIntake->Tab() == TabSoil) {
            // The picker writes the soil row and shows it again on the Soil tab.
            auto& picker = forms::Default<frmSelect_SoilIngestion>();
            ShowFresh(picker);
            picker.SelectMode = true;
            // 4 is the IntakeTypeID that the soil row carries in tblIntakeTOV, the same value
            // cmdMoreInfo_Click looks up.
            picker.Filter(4, QStringLiteral("Write"), QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"), 0);
            picker.Show(forms::vbModal);
            // Runs only after the modal picker closes.
            cmdMoreInfo(MoreIntake)->setVisible(true);
            break;
        }
        {
            // The taxon named in the species box, bound: its text is the user's. A taxon that is
            // not found has no models.
            const vb::Variant taxon = gDB->LookupValue(QStringLiteral("tblTaxon"), QStringLiteral("TaxonID"),
                                                       QStringLiteral("Description = ?"),
                                                       {vb::Variant(forms::ControlText(cboTaxon.data()))});
            // IntakeTypeID is the tab index plus one, so tab 0 asks for type 1. A taxon that is
            // not found is passed as 0.
            auto rs = gDB->OpenRecordset(
                QStringLiteral("SELECT tblCategory.CategoryID, tblCategory.Description FROM tblCategory INNER JOIN"
                               " tblIntakeModel ON tblCategory.CategoryID = tblIntakeModel.CategoryID"
                               " Where (tblIntakeModel.IntakeTypeID = ?) And ((tblIntakeModel.TaxonID) = ?)"
                               " ORDER BY tblCategory.Description"),
                {vb::Variant(ssTabIntake->Tab() + 1), vb::Variant(taxon.isNull() || taxon.isEmpty() ? 0 : vb::CLng(taxon))},
                dao::RecordsetType::Snapshot);
            // Only emptiness matters, so the snapshot is closed as soon as EOF has been read.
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
            // Only the air, water and food tabs have unit and measure correction boxes. lblMCF is
            // indexed tab + 3 for the same tab, as LbLDataSource is in cmdMoreInfo_Click.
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

// Two guards come first: a hypothetical species, then a species that is not selected or saved
// (SpeciesID 0). The hourglass is set after the first guard, so each later exit resets the
// pointer.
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
    auto& picker = forms::Default<frmSelect_Diet>();
    // 0 stands where cmdMoreInfo_Click passes s.DietID to show one particular diet.
    picker.Filter(0, QStringLiteral("Read"));
    picker.Show(forms::vbModeless);
    forms::ResetPointer();
}

void frmTOV::PrS_LoadSelectIntakeScreen()
{
    try {
        const auto weight = forms::TypedNumberValue(txtWeightWeight->text(), forms::NumberKind::Positive);
        // The intake picker needs the weight. No value, or a null one, from the positive-number
        // box stops here before any lookup.
        if (!weight || weight->isNull()) {
            Exclamation("Weight not selected. Please select weight and then continue.");
            return;
        }
        // A taxon that cannot be found ("not found") is no number: the error box, no picker.
        const vb::Variant taxon =
            gScenario->SpeciesID != 0
                ? Utilities::Lookup(QStringLiteral("tblSpecies"), QStringLiteral("TaxonID"),
                                    QStringLiteral("SpeciesID = ") + QString::number(gScenario->SpeciesID))
                : TaxonByName(forms::ControlText(cboTaxon.data()));
        // "not found" from either lookup is text, not a number. The vb::Error raised here is
        // caught below, so ShowError appears and no picker opens.
        const int32_t taxonID = vb::CLng(taxon);
        // The picker saves the chosen rate and calls PrS_LoadIntakeControls.
        auto& picker = forms::Default<frmSelect_Intake>();
        ShowFresh(picker);
        // Unlike the model query in cmdSelect_Click, the picker gets the tab index itself, not the
        // IntakeTypeID.
        picker.Filter(ssTabIntake->Tab(), taxonID, QStringLiteral("Read"));
        picker.Show(forms::vbModal);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("PrS_LoadSelectIntakeScreen"));
    }
}

// A diet the user describes: the copied reference diet goes (when the user agrees), the diet
// descriptors are typed. Declining the overwrite changes nothing.
void frmTOV::EnterHypotheticalDiet()
{
    clsScenario& s = *gScenario;
    // The old key, source and basis are saved before the scenario is switched to a user-entered
    // diet, so they can be put back if ReplaceWildlifeDietItems returns false.
    const int32_t dietID = s.DietID;
    const int32_t dietSource = s.DietDataSourceID;
    const int16_t dietType = s.DietType;
    s.DietID = 0;
    s.DietDataSourceID = 2;
    const int answer = forms::MsgBox(QStringLiteral("Is this diet wet weight basis?  "), forms::vbYesNo);
    // Yes gives DietType 1 (wet weight basis), and No gives 0.
    s.DietType = answer == forms::vbYes ? 1 : 0;
    if (!Diet::ReplaceWildlifeDietItems()) {
        // The copied diet stays: so do its key, source and basis.
        s.DietID = dietID;
        s.DietDataSourceID = dietSource;
        s.DietType = dietType;
        return;
    }
    // A user-entered diet has no reference record, so its More Information button and record notes
    // are hidden.
    cmdMoreInfo(MoreDiet)->setVisible(false);
    txtNotes(NoteDietRecord)->setVisible(false);
    lblDietNotes->setVisible(false);
    txtDietSex->clear();
    txtDietHabitat->clear();
    txtDietSeason->clear();
    SetDataSource(2, SectionDiet);
    // Cleared like the descriptors, but txtDietTL stays locked; only the three boxes below are
    // opened for typing.
    txtDietTL->clear();
    for (QLineEdit* box : {txtDietSex.data(), txtDietHabitat.data(), txtDietSeason.data()})
        forms::setLocked(box, false);
    txtDietSeason->setFocus();
}

// Each step is checked in the same order: a user-entered source (2) gets an exclamation, a key of
// 0 gets kSelectRecordText, and otherwise the reference record opens read-only.
void frmTOV::cmdMoreInfo_Click(int Index)
{
    clsScenario& s = *gScenario;
    switch (Index) {
    case MoreSpecies:
        if (s.SpeciesDataSourceID == 2)
            Exclamation("Information not available for user entered Species.");
        else if (s.SpeciesID == 0)
            forms::MsgBox(kSelectRecordText, forms::vbInformation);
        else {
            auto& species = forms::Default<frmDE_Species>();
            species.Filter(s.SpeciesID, QStringLiteral("Read"), QString(), QString());
            species.Show(forms::vbModeless);
        }
        break;
    case MoreWeight:
        if (s.WtDataSourceID == 2)
            Exclamation("Information not available for user entered weight.");
        else if (s.WeightID == 0)
            forms::MsgBox(kSelectRecordText, forms::vbInformation);
        else {
            auto& weight = forms::Default<frmDE_Weight>();
            weight.Filter(s.WeightID, QStringLiteral("Read"), QStringLiteral("tblWeight"), QStringLiteral("WeightID"));
            weight.Show(forms::vbModeless);
        }
        break;
    case MoreDiet:
        if (s.DietDataSourceID == 2)
            Exclamation("Information not available for user entered diet.");
        else if (s.DietID == 0)
            forms::MsgBox(kSelectRecordText, forms::vbInformation);
        else {
            // Diet information reuses the diet picker, filtered to the chosen diet.
            auto& picker = forms::Default<frmSelect_Diet>();
            picker.Filter(s.DietID, QStringLiteral("Read"));
            picker.Show(forms::vbModeless);
        }
        break;
    case MoreIntake: {
        const int tab = ssTabIntake->Tab();
        // A user-entered intake is recognised only by this exact caption, two trailing spaces
        // included. Whatever sets the label must write it character for character.
        if (LbLDataSource(tab + 3)->text() == QLatin1String("Data Source: User entered  ")) {
            forms::MsgBox(QStringLiteral("More Information not available for user entered data."), forms::vbInformation);
            break;
        }
        if (tab == TabSoil) {
            // The soil key is read again from the scenario's type-4 intake row each time and
            // stored in the scenario. LookedUpKey turns a missing row into 0.
            s.SoilIngestionID = LookedUpKey(Utilities::Lookup(
                QStringLiteral("tblIntakeTOV"), QStringLiteral("SoilIngestionID"),
                QStringLiteral("ScenarioID = ") + QString::number(s.ScenarioID) + QStringLiteral(" AND IntakeTypeID = 4")));
            if (s.SoilIngestionID == 0) {
                forms::MsgBox(kSelectRecordText, forms::vbInformation);
            } else {
                auto& study = forms::Default<frmDE_SoilIngestion>();
                study.Filter(s.SoilIngestionID, QStringLiteral("Read"), QString(), QString(), 0);
                study.Show(forms::vbModeless);
            }
        } else if (tab <= TabFood) {
            // Indexed by tab, in the order CopyStoredScenario fills these members from
            // IntakeTypeID 1 to 3.
            const int32_t categories[] = {s.AirCategoryID, s.WaterCategoryID, s.FoodCategoryID};
            if (categories[tab] == 0) {
                forms::MsgBox(kSelectRecordText, forms::vbInformation);
            } else {
                // A taxon that cannot be found is no number: the error box, no picker.
                const int32_t taxonID = vb::CLng(Utilities::Lookup(
                    QStringLiteral("tblSpecies"), QStringLiteral("TaxonID"),
                    QStringLiteral("SpeciesID = ") + QString::number(s.SpeciesID)));
                auto& picker = forms::Default<frmSelect_Intake>();
                ShowFresh(picker);
                picker.Filter(tab, taxonID, QStringLiteral("Read"));
                picker.Show(forms::vbModal);
            }
        }
        break;
    }
    default:
        break;
    }
    // Reached after every branch, including the early breaks, so the pointer is always reset when
    // the click ends.
    forms::ResetPointer();
}
