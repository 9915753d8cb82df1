// Species data entry: entry, load, toolbar, tab states, Save and Select.
#include "species/frmDE_Species.h"

#include "app/Globals.h"
#include "app/NewRows.h"
#include "app/SaveErrors.h"
#include "app/Utilities.h"
#include "app/VettedSource.h"
#include "editor/frmTOV.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "platform/dao/LoadedRow.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "shell/frmShowHelp.h"
#include "shell/frmZoom.h"
#include "species/TypedValue.h"

#include <QGroupBox>
#include <algorithm>
#include <array>
#include <tuple>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int32_t kSpeciesHelpID = 2575;
const QString kWrite = QStringLiteral("Write");

// The load found no row for the key it was given: another program deleted the species since
// the caller listed it.
struct SpeciesGone {};

QString SpeciesSQL(int32_t key)
{
    return QStringLiteral("Select * from tblSpecies Where SpeciesID = ") + QString::number(key);
}
} // namespace

frmDE_Species::frmDE_Species() : Form(QStringLiteral("frmDE_Species"), forms::FormKind::MdiChild) {}

void frmDE_Species::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_, const QString& KeyField_)
{
    RecordID = RecordID_;
    Mode = Mode_;
    Table = Table_;
    KeyField = KeyField_;
}

bool frmDE_Species::IsEditableSource(const QString& code)
{
    return code == QStringLiteral("2") || code == QStringLiteral("6");
}

bool frmDE_Species::Editable(int Index) const
{
    return IsEditableSource(cboDataSource(Index)->BoundText());
}

QString frmDE_Species::TaxonText() const { return cboTaxon ? cboTaxon->Text() : gTaxon; }
QString frmDE_Species::CommonText() const { return txtCommon ? txtCommon->text() : gCommonName; }
QString frmDE_Species::LatinText() const { return txtLatin ? txtLatin->text() : gLatinName; }

// ---------------------------------------------------------------------------------------------
// Load

void frmDE_Species::Form_Load()
{
    HelpContextID = kSpeciesHelpID;
    speciesKey_ = 0;
    currentDietID_ = 0;
    try {
        LoadForm();
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral(" frmDE_Species.LoadForm"));
    } catch (const SpeciesGone&) {
        // Said plainly, and no window opens on nothing (what would be typed into it could
        // never be stored).
        SaveErrors::TellRowDeleted();
        Unload();
    }
}

void frmDE_Species::LoadForm()
{
    ssTabSB->setTabEnabled(TabIntake, false);
    BindLookups();
    for (int kind : {DsSpecies, DsWeight, DsDiet, DsDietItem})
        VettedSource::AskBeforeChoosing(cboDataSource(kind));
    // A species is listed and picked by its taxon, and edited by its data source; a diet item's
    // editor describes the item by its data source. Emptied, each is refused naming the field,
    // and the stored key stays.
    for (forms::DataCombo* combo : {cboTaxon.data(), cboDataSource(DsSpecies), cboDataSource(DsDietItem)})
        if (forms::BoundField* b = forms::BindingOf(combo))
            b->setRequired(true);
    // The four data-source boxes share one caption: a message names the row each one is for.
    for (auto [kind, name] : {std::pair{DsSpecies, "Species data source"}, std::pair{DsWeight, "Weight data source"},
                              std::pair{DsDiet, "Diet data source"}, std::pair{DsDietItem, "Diet item data source"}})
        if (forms::BoundField* b = forms::BindingOf(cboDataSource(kind)))
            b->setLabel(QString::fromUtf8(name));
    if (RecordID < 1) {
        NewSpecies();
    } else {
        speciesKey_ = RecordID;
        dcSpecies->setDatabaseName(gDBPath);
        dcSpecies->setRecordSource(SpeciesSQL(speciesKey_));
        dcSpecies->Refresh();
        if (!dcSpecies->hasCurrentRow())
            throw SpeciesGone{};
    }
    // Edits reach their rows when the window closes, as with every bound window.
    dcSpecies->writeBackOnUnload(*this);
    dcWeight->writeBackOnUnload(*this);
    dcDiet->writeBackOnUnload(*this);
    dcDietItem->writeBackOnUnload(*this);

    ShowSpeciesHeader();

    BindMeasuredIntakes();
    LoadWeights();
    LoadDiet();
    ApplyTabState(StateSpecies);
}

// A new species: the boxes emptied and a row of user-entered data added, so that it opens
// editable; the window then shows that row and lists, and adds weights and diets to, its key.
// The row goes again when the window closes with nothing stored into it (Form_Unload).
void frmDE_Species::NewSpecies()
{
    Utilities::SetControlInfo(widget(), QStringLiteral("clear"), false);
    speciesKey_ = Utilities::AddNewRecord(QStringLiteral("tblSpecies"), QStringLiteral("SpeciesID"), QString(), 0, 0,
                                          Utilities::kUserDataSource);
    dcSpecies->setDatabaseName(gDBPath);
    dcSpecies->setRecordSource(SpeciesSQL(speciesKey_));
    dcSpecies->Refresh();
}

void frmDE_Species::BindLookups()
{
    auto ado = [](forms::DataControl* dc, const char* source) {
        dc->setConnectionString(gConnect);
        dc->setRecordSource(QString::fromUtf8(source));
        dc->Refresh();
    };
    auto dao = [](forms::DataControl* dc, const char* source) {
        dc->setDatabaseName(gDBPath);
        dc->setRecordSource(QString::fromUtf8(source));
        dc->Refresh();
    };
    ado(dcTaxon, "Select * From tblTaxon Order By Description");
    ado(dcStatus(0), "Select * From tblStatus Order By Description");
    ado(dcVarianceType(0), "Select * From tblVarianceType Order By Description");
    ado(dcDataSource, "Select * From tblDataSource Order by Description");
    ado(dcDietType, "Select * From tblDietType Order By Description");
    ado(dcDataType, "Select * From tblDataType Order By Description");
    ado(dcStateProvince, "Select * From tblStateProvince Order by Description");
    ado(dcSeason, "Select * From tblMonth Order By Description");
    ado(dcLifestage, "Select * From tblLifestage Order By Description");
    ado(dcGender, "Select * From tblGender Order By Description");
    ado(dcHabitatType, "Select * From tblHabitatType Order By Type");
    dao(dcMeasureTerm, "Select * From tblMeasureTerm Order by Term");
    dao(dcMaterialAnalyzed, "Select * From tblMaterialAnalyzed Order By Means");
}

// The header as the load shows it, and the names the weight and intake windows show.
void frmDE_Species::ShowSpeciesHeader()
{
    ShowSpeciesLabels(QStringLiteral("  "));
    gTaxon = cboTaxon->Text();
    gCommonName = txtCommon->text();
    gLatinName = txtLatin->text();
}

void frmDE_Species::ShowSpeciesLabels(const QString& blanks)
{
    LblSpeciesInfo(0)->setText(QStringLiteral("Taxon: ") + cboTaxon->Text());
    LblSpeciesInfo(1)->setText(QStringLiteral("Common Name:") + blanks + txtCommon->text());
    LblSpeciesInfo(2)->setText(QStringLiteral("Scientific Name:") + blanks + txtLatin->text());
}

void frmDE_Species::dcSpecies_Reposition()
{
    // No row to show (another program deleted the species): the load says so.
    if (!dcSpecies->hasCurrentRow())
        return;
    LoadReference(RefAll);
    cmdClassification_GotFocus();
    forms::DataRecordset rs = dcSpecies->Recordset();
    if (rs.isSet() && dcSpecies->hasCurrentRow())
        dcSpecies->setCaption(QStringLiteral("Species: ") + QString::number(rs.AbsolutePosition() + 1) + QStringLiteral(" of ")
                              + QString::number(rs.RecordCount()));
    ShowSpeciesLabels(QStringLiteral(" "));
}

// The rows New added that nothing was stored into go, after the closing write-back stored what
// was typed: the weights and diets first, then a new species that no row names, with its links to
// the sources the references window assigned it.
void frmDE_Species::Form_Unload(int& Cancel)
{
    (void)Cancel;
    forms::ResetPointer();
    try {
        newRows_.DiscardUnstored();
        NewRows::Discard(QStringLiteral("tblSpecies"), speciesKey_,
                         {{QStringLiteral("tblWeight"), QStringLiteral("SpeciesID")},
                          {QStringLiteral("tblDiet"), QStringLiteral("SpeciesID")},
                          {QStringLiteral("tblIntakeMeasured"), QStringLiteral("SpeciesID")},
                          {QStringLiteral("tblWildlife"), QStringLiteral("SpeciesID")}},
                         {{QStringLiteral("jtblSpeciesReference"), QStringLiteral("SpeciesID")}});
    } catch (const vb::Error& e) {
        newRows_ = NewRows();
        Utilities::ShowError(e, QStringLiteral("frmDE_Species.Form_Unload"));
    }
}

// A Save keeps the new rows it stored into: the species, and the weight and diet shown whose
// pending edits were stored (a refused value leaves its row new, so that the close removes it
// when nothing is stored into it after all).
void frmDE_Species::KeepShownRows(const std::vector<forms::DataControl*>& stored)
{
    Utilities::KeepNewRecord(QStringLiteral("tblSpecies"), speciesKey_);
    for (auto [dc, table, key] : {std::tuple{dcWeight.data(), "tblWeight", "WeightID"}, std::tuple{dcDiet.data(), "tblDiet", "DietID"}}) {
        if (dc && dc->hasCurrentRow() && std::find(stored.begin(), stored.end(), dc) != stored.end())
            newRows_.Keep(QString::fromUtf8(table), dc->Recordset()[QString::fromUtf8(key)].toLong());
    }
}

// ---------------------------------------------------------------------------------------------
// Toolbar

void frmDE_Species::TB_MDI_ButtonClick(const QString& Key)
{
    try {
        if (Key == QLatin1String("New"))
            NewRecord();
        else if (Key == QLatin1String("Save"))
            SaveSpecies();
        else if (Key == QLatin1String("Select"))
            SelectSpecies();
        else if (Key == QLatin1String("Close"))
            Unload();
        else if (Key == QLatin1String("Help"))
            ShowHelpTopic(HelpContextID);
    } catch (const vb::Error& e) {
        forms::ResetPointer();
        Utilities::ShowRoutineError(e, QStringLiteral("frmDE_Species.TB_MDI"));
    }
}

// New acts on the tab shown: a weight, a diet (or on the "Diet Items" sub-tab a diet item), a
// measured intake; nothing on the Species tab.
void frmDE_Species::NewRecord()
{
    switch (ssTabSB->Tab()) {
    case TabWeight:
        NewWeight();
        break;
    case TabDiet:
        if (ssTabDiet->Tab() == DietTabDiet)
            NewDiet();
        else
            AddDietItem();
        break;
    case TabIntake:
        NewMeasuredIntake();
        break;
    default:
        break;
    }
}

// Writes the eight columns of the Species tab into the species row, and the pending edits of the
// weight, the diet and the diet item shown, so that Save on any tab stores what the user sees. The taxon and
// the data source are converted before anything is written: a value the row cannot hold shows
// the box naming the field and writes nothing.
void frmDE_Species::SaveSpecies()
{
    // A combo of any tab whose text names no item of its list: told, nothing written.
    if (!forms::CheckBoundChoices(widget()))
        return;
    forms::DataRecordset rs = dcSpecies->Recordset();
    try {
        if (!dcSpecies->hasCurrentRow())
            return;
        // Empty only where the row was stored so (an emptied one was refused above): left empty.
        const vb::Variant taxon = TypedValue::NumberOrNull(cboTaxon->BoundText(), QStringLiteral("Taxon"));
        const vb::Variant dataSource =
            TypedValue::NumberOrNull(cboDataSource(DsSpecies)->BoundText(), QStringLiteral("Data Source"));
        // Only the columns whose box differs from the row as this window read it: what another
        // program stored into the others since stays.
        dao::LoadedRow::EditChanged(*rs.dao(), {
            {QStringLiteral("Common"), vb::Variant(txtCommon->text())},
            {QStringLiteral("Latin"), vb::Variant(txtLatin->text())},
            {QStringLiteral("TaxonID"), taxon},
            {QStringLiteral("DataSourceID"), dataSource},
            {QStringLiteral("Related"), vb::Variant(forms::StoredText(txtRef(RefRelated)))},
            {QStringLiteral("GenDiet"), vb::Variant(forms::StoredText(txtRef(RefGenDiet)))},
            {QStringLiteral("Habitat"), vb::Variant(forms::StoredText(txtRef(RefHabitat)))},
            {QStringLiteral("Distribution"), vb::Variant(forms::StoredText(txtRef(RefDistribution)))},
        });
        rs.Update();
    } catch (const vb::Error& e) {
        if (rs.isSet() && rs.editMode() != dao::EditMode::None)
            rs.CancelUpdate();
        forms::ResetPointer();
        Utilities::ShowRoutineError(e, QStringLiteral("SaveSpecies"));
        SaveErrors::CloseIfRowDeleted(*this, e);
        return;
    }
    KeepShownRows(StorePendingRowEdits());
    // The header above the tabs names the species as now stored.
    ShowSpeciesHeader();
}

std::vector<forms::DataControl*> frmDE_Species::StorePendingRowEdits()
{
    std::vector<forms::DataControl*> stored;
    for (forms::DataControl* dc : {dcWeight.data(), dcDiet.data(), dcDietItem.data()}) {
        if (dc && dc->hasCurrentRow() && dc->UpdateRecord())
            stored.push_back(dc);
    }
    return stored;
}

// Makes the shown species the current scenario's species through the scenario editor's species
// loader, which asks before replacing another species; the scenario's members follow the
// loader. The key and data source are read first (a row without a data source hands over 0).
void frmDE_Species::SelectSpecies()
{
    if (!dcSpecies->hasCurrentRow())
        return;
    forms::DataRecordset rs = dcSpecies->Recordset();
    const vb::Variant idValue = rs.Fields(QStringLiteral("SpeciesID")).Value();
    const vb::Variant dsValue = rs.Fields(QStringLiteral("DataSourceID")).Value();
    const int32_t speciesID = idValue.isNull() ? 0 : idValue.toLong();
    const int32_t dataSourceID = dsValue.isNull() || dsValue.isEmpty() ? 0 : dsValue.toLong();
    forms::Default<frmTOV>().PrS_LoadSpeciesControls(speciesID, dataSourceID);
    Unload();
}

// ---------------------------------------------------------------------------------------------
// Tab states

void frmDE_Species::ssTabSB_Click(int PreviousTab)
{
    (void)PreviousTab;
    ApplyTabState(ssTabSB->Tab());
}

void frmDE_Species::ApplyTabState(int State)
{
    forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("New"), true);
    switch (State) {
    case StateSpecies:
        forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("New"), false);
        ApplySpeciesState(Editable(DsSpecies));
        break;
    case StateWeight:
        ApplyWeightState(Editable(DsWeight));
        break;
    case StateDiet:
        ApplyDietState(Editable(DsDiet));
        break;
    case StateDietItems:
        forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("New"), false);
        break;
    default:
        break;
    }
}

// Save and Select by the data source of the row a load has just shown: vetted data (4 or 7)
// hides both; otherwise Save shows and Select shows outside mode "Write". A load that found no
// row leaves them as the load before it set them.
void frmDE_Species::SetSaveSelectBySource(int Index)
{
    static const std::array<QPointer<forms::DataControl>(frmDE_Species::*), 4> kRows = {
        &frmDE_Species::dcSpecies, &frmDE_Species::dcWeight, &frmDE_Species::dcDiet, &frmDE_Species::dcDietItem};
    const forms::DataControl* rows = this->*kRows[static_cast<size_t>(Index)];
    if (!rows || !rows->hasCurrentRow()) {
        if (Mode == kWrite)
            forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Select"), false);
        return;
    }
    const QString code = cboDataSource(Index)->BoundText();
    if (code == QStringLiteral("4") || code == QStringLiteral("7")) {
        forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Save"), false);
        forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Select"), false);
    } else {
        forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Save"), true);
        forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Select"), Mode != kWrite);
    }
}

namespace {
// Locks (flat) or unlocks (3-D) a bound control; a locked control writes nothing to its row.
void LockBound(QWidget* control, bool locked)
{
    forms::setLocked(control, locked);
    forms::setAppearance(control, locked ? 0 : 1);
    if (forms::BoundField* b = forms::BindingOf(control))
        b->setMode(locked ? forms::BindMode::ReadOnly : forms::BindMode::WriteBack);
}
} // namespace

void frmDE_Species::ApplySpeciesState(bool editable)
{
    forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Save"), editable);
    for (QWidget* w : {static_cast<QWidget*>(cboTaxon.data()), static_cast<QWidget*>(txtCommon.data()),
                       static_cast<QWidget*>(txtLatin.data())})
        LockBound(w, !editable);
    for (const auto& [index, box] : txtRef)
        LockBound(box, !editable);
    cmdAdd->setVisible(editable);
    cmdClassification->setEnabled(editable);
}

void frmDE_Species::ApplyWeightState(bool editable)
{
    forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Save"), editable);
    std::vector<QWidget*> fields;
    for (int i : {FldMean, FldMin, FldMax, FldSample, FldVarValue, FldWeightLongitude, FldWeightLatitude})
        fields.push_back(txtFields(i));
    for (QWidget* w : {static_cast<QWidget*>(cboFrom(OnWeight)), static_cast<QWidget*>(cboTo(OnWeight)),
                       static_cast<QWidget*>(cboVarianceType(0)), static_cast<QWidget*>(cboStatus(0)),
                       static_cast<QWidget*>(txtLocation(OnWeight)), static_cast<QWidget*>(txtRegion(OnWeight)),
                       static_cast<QWidget*>(txtNotes(OnWeight)), static_cast<QWidget*>(cboCollection(ColWeightHabitat)),
                       static_cast<QWidget*>(cboCollection(ColWeightGender)),
                       static_cast<QWidget*>(cboCollection(ColWeightLifestage))})
        fields.push_back(w);
    for (QWidget* w : fields)
        LockBound(w, !editable);
    cmdRef(RefWeight)->setEnabled(editable);
    const bool rows = dcWeight->hasCurrentRow();
    fraMeasurement(0)->setVisible(rows);
    fraCollection(FraColWeight)->setVisible(rows);
    fraReferences(FraRefWeight)->setVisible(rows);
}

void frmDE_Species::ApplyDietState(bool editable)
{
    forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Save"), editable);
    std::vector<QWidget*> fields = {txtFields(FldDietLatitude), txtFields(FldDietLongitude), cboFrom(OnDiet), cboTo(OnDiet),
                                    txtLocation(OnDiet), txtRegion(OnDiet), txtNotes(OnDiet), txtAnalysisNotes,
                                    cboCollection(ColDietLifestage), cboCollection(ColDietGender),
                                    cboCollection(ColDietHabitat), cboDataType, cboDietType, cboStateProvince};
    for (QWidget* w : fields)
        LockBound(w, !editable);
    for (forms::GridCombo* combo : {sscboMaterialAnalyzed.data(), sscboMeasureTerm.data()}) {
        combo->setEnabled(editable);
        if (forms::BoundField* b = forms::BindingOf(combo))
            b->setMode(editable ? forms::BindMode::WriteBack : forms::BindMode::ReadOnly);
    }
    cmdEdit(EditAddDietItem)->setVisible(editable);
    cmdEdit(EditModifyDietItem)->setEnabled(editable);
    cmdRef(RefDiet)->setEnabled(editable);
}

// ---------------------------------------------------------------------------------------------
// Zoom editor on a text box: read-only when the box is locked, so locked data stays unchanged.

void frmDE_Species::ZoomBox(QWidget* box, const QString& routine)
{
    try {
        auto& zoom = forms::Default<frmZoom>();
        zoom.ZoomText(box, QStringLiteral("Text Editor"), forms::ControlText(box), forms::isLocked(box));
        zoom.Show(forms::vbModal);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, routine);
    }
}

void frmDE_Species::txtRef_DblClick(int Index)
{
    ZoomBox(txtRef(Index), QStringLiteral("txtRef_DblClick"));
}

void frmDE_Species::txtNotes_DblClick(int Index)
{
    ZoomBox(txtNotes(Index), QStringLiteral("txtnotes_DblClick"));
}
