// The scenario editor's Species and Weight tabs: their design, the species names kept in the
// shared name globals and the labels below the tabs, and the hypothetical weight.
#include "editor/frmTOV.h"
#include "editor/frmTOVLayout.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MousePointer.h"
#include "platform/runtime/Error.h"
#include "model/clsScenario.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/NumberBox.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using frmTOVLayout::FieldLabel;
using frmTOVLayout::StepButtons;

QWidget* frmTOV::buildSpeciesTab(QWidget* page)
{
    Frame1 = forms::Make<QGroupBox>(page, QStringLiteral("Frame1"));
    txtCommonName = forms::Make<QLineEdit>(Frame1, QStringLiteral("txtCommonName"));
    txtLatinName = forms::Make<QLineEdit>(Frame1, QStringLiteral("txtLatinName"));
    cboTaxon = forms::Make<forms::DataCombo>(Frame1, QStringLiteral("cboTaxon"));
    cboTaxon->setEditable(true);
    cboTaxon->setRowSource(dcTaxon);
    cboTaxon->setListField(QStringLiteral("Description"));
    cboTaxon->setBoundColumn(QStringLiteral("TaxonID"));
    Label1 = forms::Make<QLabel>(Frame1, QStringLiteral("Label1"), "Taxon:");
    auto* notes = txtNotes.add(NoteSpecies, new forms::MultiLineTextBox(Frame1), QStringLiteral("txtNotes"));
    LbLDataSource.add(SectionSpecies, new QLabel(Frame1), QStringLiteral("LbLDataSource"));

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(FieldLabel(Frame1, "Common Name:"), 0, 0);
    grid->addWidget(txtCommonName, 0, 1);
    grid->addWidget(FieldLabel(Frame1, "Scientific Name:"), 1, 0);
    grid->addWidget(txtLatinName, 1, 1);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(cboTaxon, 2, 1);
    grid->addWidget(FieldLabel(Frame1, "Species Comments:"), 3, 0, Qt::AlignTop);
    grid->addWidget(notes, 3, 1);
    grid->addWidget(LbLDataSource(SectionSpecies), 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    fraScenarioDescription = forms::Make<QGroupBox>(page, QStringLiteral("fraScenarioDescription"), "Scenario Description");
    auto* description = txtNotes.add(NoteScenario, new forms::MultiLineTextBox(fraScenarioDescription),
                                     QStringLiteral("txtNotes"));
    (new QVBoxLayout(fraScenarioDescription))->addWidget(description);

    cmdSelect.add(SelectSpecies, forms::Make<QPushButton>(page, QString(), "Select from Database..."), QStringLiteral("cmdSelect"));
    cmdSelect.add(HypotheticalSpecies, forms::Make<QPushButton>(page, QString(), "Enter Hypothetical Data"),
                  QStringLiteral("cmdSelect"));
    // The species step offers only the database selection.
    cmdSelect(HypotheticalSpecies)->setVisible(false);
    cmdMoreInfo.add(MoreSpecies, forms::Make<QPushButton>(page, QString(), "More Information..."), QStringLiteral("cmdMoreInfo"));

    auto* layout = new QGridLayout(page);
    layout->addWidget(Frame1, 0, 0);
    layout->addLayout(StepButtons(cmdSelect(SelectSpecies), cmdSelect(HypotheticalSpecies), cmdMoreInfo(MoreSpecies)), 0, 1);
    layout->addWidget(fraScenarioDescription, 1, 0, 1, 2);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);

    forms::Handle(txtCommonName.data(), &QLineEdit::textChanged, page, QStringLiteral("txtCommonName_Change"),
                  [this] { txtCommonName_Change(); });
    forms::Handle(txtLatinName.data(), &QLineEdit::textChanged, page, QStringLiteral("txtLatinName_Change"),
                  [this] { txtLatinName_Change(); });
    forms::Handle(cboTaxon.data(), &QComboBox::editTextChanged, page, QStringLiteral("cboTaxon_Change"),
                  [this] { cboTaxon_Change(); });
    return Frame1;
}

QWidget* frmTOV::buildWeightTab(QWidget* page)
{
    Frame2 = forms::Make<QGroupBox>(page, QStringLiteral("Frame2"));
    txtWeightWeight = forms::Make<QLineEdit>(Frame2, QStringLiteral("txtWeightWeight"));
    // A typed weight that is no number is refused as the box is left (the message takes the
    // focus back to it); nothing is stored from it.
    forms::onLostFocus(txtWeightWeight, QStringLiteral("txtWeightWeight_LostFocus"), [this] {
        if (txtWeightWeight->isVisible() && !txtWeightWeight->isReadOnly())
            forms::ReadNumberBox(txtWeightWeight, QStringLiteral("Weight(g)"));
    });
    txtWeightSex = forms::Make<QLineEdit>(Frame2, QStringLiteral("txtWeightSex"));
    txtWeightEstimator = forms::Make<QLineEdit>(Frame2, QStringLiteral("txtWeightEstimator"));
    txtWeightEstimator->setReadOnly(true);
    lblSB.add(27, new QLabel(QStringLiteral("Estimator:"), Frame2), QStringLiteral("lblSB"));
    auto* notes = txtNotes.add(NoteWeight, new forms::MultiLineTextBox(Frame2), QStringLiteral("txtNotes"));
    LbLDataSource.add(SectionWeight, new QLabel(Frame2), QStringLiteral("LbLDataSource"));

    auto* grid = new QGridLayout(Frame2);
    grid->addWidget(FieldLabel(Frame2, "Weight(g):"), 0, 0);
    grid->addWidget(txtWeightWeight, 0, 1);
    grid->addWidget(FieldLabel(Frame2, "Gender:"), 1, 0);
    grid->addWidget(txtWeightSex, 1, 1);
    grid->addWidget(lblSB(27), 2, 0);
    grid->addWidget(txtWeightEstimator, 2, 1);
    grid->addWidget(FieldLabel(Frame2, "Weight Comments:"), 3, 0, Qt::AlignTop);
    grid->addWidget(notes, 3, 1);
    grid->addWidget(LbLDataSource(SectionWeight), 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    cmdSelect.add(SelectWeight, forms::Make<QPushButton>(page, QString(), "Select from Database..."), QStringLiteral("cmdSelect"));
    cmdSelect.add(HypotheticalWeight, forms::Make<QPushButton>(page, QString(), "Enter Hypothetical Data"),
                  QStringLiteral("cmdSelect"));
    cmdMoreInfo.add(MoreWeight, forms::Make<QPushButton>(page, QString(), "More Information..."), QStringLiteral("cmdMoreInfo"));
    cmdMoreInfo(MoreWeight)->setVisible(false);

    auto* layout = new QGridLayout(page);
    layout->addWidget(Frame2, 0, 0);
    layout->addLayout(StepButtons(cmdSelect(SelectWeight), cmdSelect(HypotheticalWeight), cmdMoreInfo(MoreWeight)), 0, 1);
    layout->setColumnStretch(0, 1);
    return Frame2;
}

// The species names follow the boxes, also when code fills them.
void frmTOV::txtCommonName_Change()
{
    gCommonName = txtCommonName->text();
    LblSpeciesInfo(InfoCommon)->setText(QStringLiteral("Common Name: ") + gCommonName);
}

void frmTOV::txtLatinName_Change()
{
    gLatinName = txtLatinName->text();
    LblSpeciesInfo(InfoLatin)->setText(QStringLiteral("Scientific Name: ") + gLatinName);
}

void frmTOV::cboTaxon_Change()
{
    gTaxon = forms::ControlText(cboTaxon.data());
    LblSpeciesInfo(InfoTaxon)->setText(QStringLiteral("Taxon: ") + gTaxon);
}

// The weight step of the scenario's wildlife row, with its estimator's description.
void frmTOV::PrS_LoadWeightControls()
{
    LoadWeight(nullptr);
}

void frmTOV::LoadWeight(dao::Recordset* stored)
{
    Load();
    weightBeforeEntry_.reset();
    try {
        std::unique_ptr<dao::Recordset> read;
        vb::Variant estimator;
        if (stored) {
            estimator = gDB->LookupValue(QStringLiteral("tblEstimator"), QStringLiteral("Description"),
                                         QStringLiteral("EstimatorID = ?"), {(*stored)[QStringLiteral("WtEstimator")]});
        } else {
            read = gDB->OpenRecordset(
                QStringLiteral("SELECT tblWildlife.ScenarioID, tblWildlife.WeightID, tblWildlife.Weight, tblWildlife.WtComments,"
                               " tblWildlife.WtSex, tblEstimator.Description AS Estimator, tblWildlife.WtDataSourceID FROM"
                               " tblEstimator RIGHT JOIN tblWildlife ON tblEstimator.EstimatorID = tblWildlife.WtEstimator"
                               " WHERE tblWildlife.ScenarioID = ?"),
                {vb::Variant(gScenario->ScenarioID)}, dao::RecordsetType::Snapshot);
            stored = read.get();
        }
        dao::Recordset& rs = *stored;
        if (!rs.EOF_()) {
            if (read)
                estimator = rs[QStringLiteral("Estimator")];
            const vb::Variant weight = rs[QStringLiteral("Weight")];
            ShowText(txtWeightWeight, weight.isNull() ? QString() : vb::Format(weight, QStringLiteral("#0.00")).text());
            ShowText(txtWeightSex, rs[QStringLiteral("WtSex")].text());
            ShowText(txtWeightEstimator, estimator.text());
            setNoteText(NoteWeight, rs[QStringLiteral("WtComments")].text());
            const vb::Variant key = rs[QStringLiteral("WeightID")];
            gScenario->WeightID = key.isNull() ? 0 : vb::CLng(key);
            // Read again: what a save compares the key and the comment box with.
            gScenario->LoadedWildlife.Remember(QStringLiteral("WeightID"), vb::Variant(gScenario->WeightID));
            gScenario->LoadedWildlife.Remember(QStringLiteral("WtComments"), vb::Variant(NoteText(NoteWeight)));
            const vb::Variant source = rs[QStringLiteral("WtDataSourceID")];
            SetDataSource(source.isNull() ? 0 : vb::CLng(source), SectionWeight);
        }
        if (read)
            read->Close();
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("PrS_LoadWeightControls"));
    }
    forms::ResetPointer();
}

void frmTOV::ClearWeightControls()
{
    txtWeightEstimator->clear();
    txtWeightSex->clear();
    txtWeightWeight->clear();
    LbLDataSource(SectionWeight)->clear();
    gScenario->WtEstimator = 6;
}

// The user types the weight and its gender; they are saved when the Weight tab is left. Until a
// weight is typed, the weight chosen before is the scenario's (a save with the box empty keeps it).
void frmTOV::EnterHypotheticalWeight()
{
    if (!weightBeforeEntry_)
        weightBeforeEntry_ = WeightChoice{gScenario->WeightID, gScenario->WtDataSourceID, gScenario->WtEstimator};
    gScenario->WeightID = 0;
    gScenario->WtDataSourceID = 2;
    cmdMoreInfo(MoreWeight)->setVisible(false);
    ClearWeightControls();
    SetDataSource(2, ssTabSB->Tab());
    txtWeightWeight->setFocus();
}

void frmTOV::KeepStoredWeight()
{
    if (!weightBeforeEntry_)
        return;
    gScenario->WeightID = weightBeforeEntry_->WeightID;
    gScenario->WtDataSourceID = weightBeforeEntry_->WtDataSourceID;
    gScenario->WtEstimator = weightBeforeEntry_->WtEstimator;
    // A weight comment typed meanwhile is not the stored weight's: it stays to be saved.
    const QString comments = NoteText(NoteWeight);
    PrS_LoadWeightControls();
    setNoteText(NoteWeight, comments);
}

void frmTOV::ClearSpeciesControls()
{
    txtCommonName->clear();
    txtLatinName->clear();
    forms::setControlText(cboTaxon.data(), QString());
    setNoteText(NoteSpecies, QString());
    gScenario->SpeciesID = 0;
}

// The names a species save stores are those the editor shows: another window (species data
// entry) may have put another species' names into the globals since. Every save the editor
// starts refreshes them first.
void frmTOV::RefreshNameGlobals()
{
    if (!isLoaded())
        return;
    gCommonName = txtCommonName->text();
    gLatinName = txtLatinName->text();
    gTaxon = forms::ControlText(cboTaxon.data());
}

// A species of the species table (any data source) is read with its taxon; a species the user
// typed into this scenario (key 0, data source 2) is read from the scenario's own wildlife row.
// A species replacing another first offers the species-change reset; the species step is saved
// either way.
void frmTOV::PrS_LoadSpeciesControls(int32_t SpeciesID, int32_t DataSourceID)
{
    // A search that only browses, with no scenario open, changes nothing.
    if (!gScenario || gScenario->ScenarioID == 0)
        return;
    Load();
    clsScenario& s = *gScenario;
    try {
        if (SpeciesID != 0 && s.SpeciesID != 0 && SpeciesID != s.SpeciesID) {
            s.SpeciesChanged = vb::Variant(true);
            ClearCurrentScenario();
            s.DataChanged = 0;
            s.SpeciesChanged = vb::Variant(false);
            SaveScenario(QStringLiteral("Species"));
        } else {
            s.SpeciesChanged = vb::Variant(false);
        }

        std::unique_ptr<dao::Recordset> rs;
        if (SpeciesID == 0 && DataSourceID == 2)
            rs = gDB->OpenRecordset(QStringLiteral("SELECT * FROM tblWildlife WHERE ScenarioID = ?"),
                                    {vb::Variant(s.ScenarioID)}, dao::RecordsetType::Snapshot);
        else
            rs = gDB->OpenRecordset(QStringLiteral("SELECT tblSpecies.*, tblTaxon.Description AS Taxon FROM tblSpecies"
                                                   " INNER JOIN tblTaxon ON tblSpecies.TaxonID = tblTaxon.TaxonID"
                                                   " Where SpeciesID = ?"),
                                    {vb::Variant(SpeciesID)}, dao::RecordsetType::Snapshot);
        SetDataSource(DataSourceID, SectionSpecies);
        if (!rs->EOF_()) {
            // The boxes' change handlers put the names into the globals and the labels.
            const QString common = (*rs)[QStringLiteral("Common")].text();
            txtCommonName->setText(common);
            s.Identifier = common;
            txtLatinName->setText((*rs)[QStringLiteral("Latin")].text());
            forms::setControlText(cboTaxon.data(), (*rs)[QStringLiteral("Taxon")].text());
            s.SpeciesID = SpeciesID;
            s.SpeciesDataSourceID = DataSourceID;
        }
        rs->Close();
        SaveScenario(QStringLiteral("Species"));
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("PrS_LoadSpeciesControls"));
    }
    forms::ResetPointer();
}
