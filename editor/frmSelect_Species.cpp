#include "editor/frmSelect_Species.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"
#include "species/frmDE_Species.h"
#include "species/frmSearch_LifeHistory.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kSelectSpecies = QStringLiteral(
    "SELECT tblSpecies.SpeciesID, tblSpecies.TaxonID, tblTaxon.Description AS Taxon,"
    " tblSpecies.Common, tblSpecies.Latin, tblSpecies.DataSourceID"
    " FROM tblTaxon INNER JOIN tblSpecies ON tblTaxon.TaxonID = tblSpecies.TaxonID");

const QString kSelectRecordText = QStringLiteral("Please select a record and then continue...!!!");

// The caller tag of the scenario editor.
const QString kEditor = QStringLiteral("TOV");

} // namespace

frmSelect_Species::frmSelect_Species()
    : PickerBase({.formName = QStringLiteral("frmSelect_Species"),
                  .caption = QStringLiteral("Select Existing Species"),
                  .dataName = QStringLiteral("dcMain"),
                  .gridName = QStringLiteral("ssGrdMain"),
                  .listTable = QStringLiteral("tblSpecies"),
                  .keyField = QStringLiteral("SpeciesID"),
                  .columns = {{"SpeciesID", "SpeciesID", 900, nullptr, false},
                              {"TaxonID", "TaxonID", 900, nullptr, false},
                              {"Taxon", "Taxon", 1600},
                              {"Common", "Common", 3000},
                              {"Latin", "Latin", 3200}},
                  .helpContextID = HelpID,
                  .toolbarRoutine = QStringLiteral(" frmSelect_Species.ssGrdMain"),
                  .newToolTip = "Add New record",
                  .size = QSize(640, 520)})
{
}

void frmSelect_Species::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_, const QString& KeyField_)
{
    // The picker chooses no row of the caller's: nothing to preselect.
    PickerBase::Filter(RecordID_, Mode_, Table_, KeyField_, 0);
}

QString frmSelect_Species::LoadSpeciesSQL(const QString& OrderColumn)
{
    const QString column = OrderColumn == QLatin1String("Taxon") ? QStringLiteral("tblTaxon.Description") : OrderColumn;
    return kSelectSpecies + QStringLiteral(" Order by ") + column;
}

QString frmSelect_Species::FilterSpeciesSQL(int32_t TaxonID)
{
    return kSelectSpecies + QStringLiteral(" WHERE tblSpecies.TaxonID = ") + QString::number(TaxonID)
           + QStringLiteral(" Order by Common");
}

// The base hands the order as " Order by <column>"; the list knows its columns by name.
QString frmSelect_Species::ListSQL(const QString& OrderBy) const
{
    return kSelectSpecies + OrderBy;
}

QString frmSelect_Species::DefaultOrder() const
{
    return QStringLiteral(" Order by Common");
}

// A heading click lists every species again, sorted by that column (a taxon group chosen
// before is dropped from the list; its option stays marked).
QString frmSelect_Species::HeadingOrder(int ColIndex) const
{
    const QString column = listGrid()->Columns(ColIndex).DataField();
    return QStringLiteral(" Order by ")
           + (column == QLatin1String("Taxon") ? QStringLiteral("tblTaxon.Description") : column);
}

// ---------------------------------------------------------------------------------------------
// Design: the taxon options and the life-history button under the list

void frmSelect_Species::buildBody(QWidget* top, QVBoxLayout* layout)
{
    fraTaxon = forms::Make<QGroupBox>(top, QStringLiteral("fraTaxon"), "Taxon");
    auto* options = new QHBoxLayout(fraTaxon);
    // Screen order: Birds, Mammals, Reptiles, Amphibians; the index gives the taxon key.
    const std::pair<int, const char*> shown[] = {
        {OptBirds, "&Birds"}, {OptMammals, "&Mammals"}, {OptReptiles, "&Reptiles"}, {OptAmphibians, "&Amphibians"}};
    for (const auto& [index, caption] : shown)
        options->addWidget(optSpec.add(index, new QRadioButton(QString::fromLatin1(caption), fraTaxon),
                                       QStringLiteral("optSpec")));
    options->addStretch(1);
    forms::HandleArrayClicks(optSpec, top, QStringLiteral("optSpec_Click"), [this](int Index) { optSpec_Click(Index); });

    cmdBrowseSpecies = forms::Make<QPushButton>(top, QStringLiteral("cmdBrowseSpecies"), "Browse Species Information");
    forms::Handle(cmdBrowseSpecies.data(), &QPushButton::clicked, top, QStringLiteral("cmdBrowseSpecies_Click"),
                  [this] { cmdBrowseSpecies_Click(); });

    auto* row = new QHBoxLayout;
    row->addWidget(fraTaxon, 1);
    row->addWidget(cmdBrowseSpecies, 0, Qt::AlignBottom);
    layout->addLayout(row);
}

// ---------------------------------------------------------------------------------------------
// The list

// Every species by common name; nothing is preselected (the caller's key is a scenario's, not a
// species'). A failing list shows its description and number, and the picker opens empty.
void frmSelect_Species::Form_Load()
{
    HelpContextID = HelpID;
    try {
        LoadSpecies(QStringLiteral("Common"));
    } catch (const vb::Error& e) {
        forms::MsgBox(e.Description() + QStringLiteral(" ") + QString::number(e.Number()), forms::vbOKOnly);
    }
}

void frmSelect_Species::LoadSpecies(const QString& OrderColumn)
{
    List(LoadSpeciesSQL(OrderColumn));
}

// A failing filter shows its description and number under its own title; the list stays.
void frmSelect_Species::FilterSpecies(int32_t TaxonID)
{
    try {
        List(FilterSpeciesSQL(TaxonID));
    } catch (const vb::Error& e) {
        forms::MsgBox(e.Description() + QString::number(e.Number()), forms::vbOKOnly,
                      QStringLiteral("frmSelect_Species.FilterSpecies"));
    }
}

void frmSelect_Species::optSpec_Click(int Index)
{
    FilterSpecies(Index + 1);
}

// ---------------------------------------------------------------------------------------------
// Commands: each one that leaves the picker unloads it

// For the scenario editor the chosen species goes into the scenario through the editor's
// species loader (which asks before replacing another species); for the menu it opens in the
// species data-entry window.
void frmSelect_Species::SelectIntoCaller()
{
    if (ListIsEmpty()) {
        forms::MsgBox(kSelectRecordText, forms::vbInformation);
        return;
    }
    forms::DataRecordset rs = listData()->Recordset();
    const int32_t speciesID = vb::CLng(rs[QStringLiteral("SpeciesID")]);
    if (Caller == kEditor) {
        // A species saved without a data source counts as none.
        const vb::Variant source = rs[QStringLiteral("DataSourceID")];
        const int32_t dataSourceID = source.isNull() || source.isEmpty() ? 0 : vb::CLng(source);
        auto& editor = forms::Default<frmTOV>();
        editor.PrS_LoadSpeciesControls(speciesID, dataSourceID);
        Unload();
        editor.Show(forms::vbModeless);
        return;
    }
    OpenEditor(speciesID, Mode);
}

// A double click opens the species' data, never the scenario.
void frmSelect_Species::List_DblClick()
{
    if (ListIsEmpty()) {
        forms::MsgBox(kSelectRecordText, forms::vbInformation);
        return;
    }
    OpenEditor(vb::CLng(listData()->Recordset()[QStringLiteral("SpeciesID")]), Mode);
}

void frmSelect_Species::OpenEditor(int32_t key, const QString& mode)
{
    auto& species = forms::Default<frmDE_Species>();
    species.Filter(key, mode, QStringLiteral("tblSpecies"), QStringLiteral("SpeciesID"));
    Unload();
    species.Show(forms::vbModeless);
}

// The new row is stored before its data-entry window opens; it goes again when that window is
// closed with nothing stored into it.
void frmSelect_Species::NewRow()
{
    Unload();
    OpenEditor(AddNewRow(), QStringLiteral("Write"));
}

// The search writes a species chosen there into the scenario the editor shows; opened from the
// menu it only browses, whatever scenario is open.
void frmSelect_Species::cmdBrowseSpecies_Click()
{
    const bool forEditor = Caller == kEditor;
    Unload();
    auto& search = forms::Default<frmSearch_LifeHistory>();
    if (forEditor && gScenario && gScenario->ScenarioID != 0)
        search.Filter(gScenario->ScenarioID, QStringLiteral("tblWildlife"), QStringLiteral("ScenarioID"));
    else
        search.Filter(0, QStringLiteral("NA"), QStringLiteral("NA"));
    search.Show(forms::vbModal);
}
