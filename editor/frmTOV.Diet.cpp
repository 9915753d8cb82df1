// The scenario editor's Diet tab: the diet's descriptors, notes and average trophic level on the
// inner "Diet" tab, the scenario's diet items on "Diet Items".
#include "editor/frmTOV.h"
#include "editor/DietItemGrid.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmSelect_Diet.h"
#include "editor/frmSelect_DryWetWeight.h"
#include "editor/frmTOVLayout.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Calculations.h"
#include "model/Diet.h"
#include "model/clsDietItem.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using frmTOVLayout::FieldLabel;
using frmTOVLayout::StepButtons;

namespace {

// The key code ssGrdDietItems_KeyDown compares with; any other key leaves the grid as it is.
constexpr int kDeleteKey = 46;
// The scenario's own item table. The item editor and the trophic-level average are given it, so
// both work on the items this grid shows.
const QString kScenarioItems = QStringLiteral("tblWildlifeDietItems");

// Pop-up help of the item grid's headers.
constexpr DietItemGrid::HelpTopics kHeaderHelp = {0, 1035, 2508, 1035, 2508, 0, 1037, 2518, 1036, 2509, 2519, 2519, 0, 0, 0};

// Null and Empty both give an empty QString, so a missing field clears its box; any other value
// gives its text.
QString TextOf(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.text();
}

// With no scenario loaded (gScenario null) the key is 0, and the queries below run with 0 as with
// any other key.
int32_t ScenarioKey()
{
    return gScenario ? gScenario->ScenarioID : 0;
}

} // namespace

// Builds the inner tab control with two pages: "Diet" holds the descriptor boxes and the two
// notes, and "Diet Items" holds the item grid and its buttons. The step buttons sit beside it on
// the outer page. It returns the inner tab control, not the page.
QWidget* frmTOV::buildDietTab(QWidget* page)
{
    SSTab1 = new forms::TabControl(page, QStringLiteral("SSTab1"));
    QWidget* diet = SSTab1->addPage(QStringLiteral("Diet"));
    QWidget* items = SSTab1->addPage(QStringLiteral("Diet Items"));

    txtDietSeason = forms::Make<QLineEdit>(diet, QStringLiteral("txtDietSeason"));
    txtDietSex = forms::Make<QLineEdit>(diet, QStringLiteral("txtDietSex"));
    txtDietHabitat = forms::Make<QLineEdit>(diet, QStringLiteral("txtDietHabitat"));
    txtDietTL = forms::Make<QLineEdit>(diet, QStringLiteral("txtDietTL"));
    // The average trophic level is only computed (after an item change or a deletion) or set from
    // the picker's choice, never typed.
    txtDietTL->setReadOnly(true);
    // Both note boxes join the txtNotes array under one name and are told apart by their indexes,
    // NoteDiet and NoteDietRecord.
    auto* notes = txtNotes.add(NoteDiet, new forms::MultiLineTextBox(diet), QStringLiteral("txtNotes"));
    // The collection notes of the diet record picked: shown, never stored from here, so no typing.
    auto* recordNotes = new forms::MultiLineTextBox(diet);
    recordNotes->setReadOnly(true);
    auto* record = txtNotes.add(NoteDietRecord, recordNotes, QStringLiteral("txtNotes"));
    lblDietNotes = forms::Make<QLabel>(diet, QStringLiteral("lblDietNotes"), "Diet Record Notes:");
    chkIsWet = forms::Make<QCheckBox>(diet, QStringLiteral("chkIsWet"));
    // SetDataSource and ShowDataQuality write into LbLDataSource(Section), so the diet label must
    // be in the array at SectionDiet before LoadDietRecord runs.
    LbLDataSource.add(SectionDiet, new QLabel(diet), QStringLiteral("LbLDataSource"));

    auto* grid = new QGridLayout(diet);
    grid->addWidget(FieldLabel(diet, "Season:"), 0, 0);
    grid->addWidget(txtDietSeason, 0, 1);
    grid->addWidget(chkIsWet, 0, 2);
    grid->addWidget(FieldLabel(diet, "Gender:"), 1, 0);
    grid->addWidget(txtDietSex, 1, 1);
    grid->addWidget(FieldLabel(diet, "Habitat:"), 2, 0);
    grid->addWidget(txtDietHabitat, 2, 1);
    // The long caption spans the first two columns so that its box can share the third column with
    // chkIsWet above it.
    auto* level = FieldLabel(diet, "Average Trophic Level for Diet (add 1 for Average Trophic Level of Consumer):");
    level->setWordWrap(true);
    grid->addWidget(level, 3, 0, 1, 2);
    grid->addWidget(txtDietTL, 3, 2);
    grid->addWidget(FieldLabel(diet, "Diet Comments:"), 4, 0, Qt::AlignTop);
    grid->addWidget(notes, 4, 1, 1, 2);
    grid->addWidget(lblDietNotes, 5, 0, Qt::AlignTop);
    grid->addWidget(record, 5, 1, 1, 2);
    grid->addWidget(LbLDataSource(SectionDiet), 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    cmdEdit.add(AddDietItem, new QPushButton(QStringLiteral("&Add Diet Item"), items), QStringLiteral("cmdEdit"));
    cmdEdit.add(ModifyDietItem, new QPushButton(QStringLiteral("&Modify Current Diet Item"), items), QStringLiteral("cmdEdit"));
    cmdSumProportions = forms::Make<QPushButton>(items, QStringLiteral("cmdSumProportions"), "&Sum Proportions to 1.0");
    // The grid shows whatever dcDietItems holds; BindDietItems later points that data control at
    // the scenario's items.
    ssGrdDietItems = DietItemGrid::Make(items, QStringLiteral("ssGrdDietItems"), dcDietItems);
    ssGrdDietItems->setCaption(QStringLiteral("Diet Items"));
    QWidget* top = page->window();
    // Each handler is registered on the top window under its design name, and the array handler
    // receives the button's index (AddDietItem or ModifyDietItem).
    forms::HandleArrayClicks(cmdEdit, top, QStringLiteral("cmdEdit_Click"), [this](int Index) { cmdEdit_Click(Index); });
    forms::Handle(cmdSumProportions, &QPushButton::clicked, top, QStringLiteral("cmdSumProportions_Click"),
                  [this] { cmdSumProportions_Click(); });
    forms::Handle(ssGrdDietItems, &forms::Grid::DblClick, top, QStringLiteral("ssGrdDietItems_DblClick"),
                  [this] { ssGrdDietItems_DblClick(); });
    forms::Handle(ssGrdDietItems, &forms::Grid::KeyDown, top, QStringLiteral("ssGrdDietItems_KeyDown"),
                  [this](int& KeyCode, int Shift) { ssGrdDietItems_KeyDown(KeyCode, Shift); });
    forms::Handle(ssGrdDietItems, &forms::Grid::HeadClick, top, QStringLiteral("ssGrdDietItems_HeadClick"),
                  [this](int ColIndex) { ssGrdDietItems_HeadClick(ColIndex); });
    forms::Handle(ssGrdDietItems, &forms::Grid::InitColumnProps, top, QStringLiteral("ssGrdDietItems_InitColumnProps"),
                  [this] { ssGrdDietItems_InitColumnProps(); });
    auto* itemButtons = new QHBoxLayout;
    itemButtons->addWidget(cmdEdit(AddDietItem));
    itemButtons->addWidget(cmdEdit(ModifyDietItem));
    itemButtons->addWidget(cmdSumProportions);
    itemButtons->addStretch(1);
    auto* itemLayout = new QVBoxLayout(items);
    itemLayout->addWidget(ssGrdDietItems, 1);
    itemLayout->addLayout(itemButtons);

    cmdSelect.add(SelectDiet, new QPushButton(QStringLiteral("Select from Database"), page), QStringLiteral("cmdSelect"));
    cmdSelect.add(HypotheticalDiet, new QPushButton(QStringLiteral("Enter Hypothetical Data"), page), QStringLiteral("cmdSelect"));
    cmdMoreInfo.add(MoreDiet, new QPushButton(QStringLiteral("More Information..."), page), QStringLiteral("cmdMoreInfo"));
    // It stays hidden until SetDataSource shows it, for data source 6 or for a locked source.
    cmdMoreInfo(MoreDiet)->setVisible(false);

    auto* layout = new QGridLayout(page);
    layout->addWidget(SSTab1, 0, 0);
    layout->addLayout(StepButtons(cmdSelect(SelectDiet), cmdSelect(HypotheticalDiet), cmdMoreInfo(MoreDiet)), 0, 1);
    layout->setColumnStretch(0, 1);
    return SSTab1;
}

// ---------------------------------------------------------------------------------------------
// Loading and refreshing

// The grid shows the scenario's own items, ordered by name.
void frmTOV::BindDietItems()
{
    dcDietItems->setDatabaseName(gDBPath);
    dcDietItems->setRecordSource(Diet::GetDietItemsSQL(QStringLiteral("User"), ScenarioKey()));
    // Refresh runs the query again, so a changed scenario key or a changed item row shows at once.
    dcDietItems->Refresh();
}

void frmTOV::LoadDietControls()
{
    // Items are bound only when the record loaded without error; a failure has already been
    // reported by LoadDietRecord.
    if (LoadDietRecord())
        ShowDietItems();
}

// Given a recordset, it uses the caller's current row and leaves that recordset open. Otherwise it
// reads the scenario's tblWildlife row itself and closes it again. It returns true only when every
// step succeeded.
bool frmTOV::LoadDietRecord(dao::Recordset* stored)
{
    try {
        std::unique_ptr<dao::Recordset> read;
        if (!stored) {
            read = gDB->OpenRecordset(QStringLiteral("SELECT * From tblWildlife WHERE tblWildlife.ScenarioID = ?"),
                                      {vb::Variant(ScenarioKey())}, dao::RecordsetType::Snapshot);
            stored = read.get();
        }
        dao::Recordset* const rs = stored;
        // With no row, the boxes keep what they showed and nothing is remembered; the record notes
        // and the data-source display are still set.
        if (!rs->EOF_()) {
            ShowText(txtDietSex, TextOf(rs->Fields(QStringLiteral("DietSex")).Value()));
            ShowText(txtDietSeason, TextOf(rs->Fields(QStringLiteral("DietSeason")).Value()));
            ShowText(txtDietHabitat, TextOf(rs->Fields(QStringLiteral("DietHabitat")).Value()));
            setNoteText(NoteDiet, TextOf(rs->Fields(QStringLiteral("DietComments")).Value()));
            // An empty data source reads as none (0): the rest of the tab still loads.
            const vb::Variant source = rs->Fields(QStringLiteral("DietDataSourceID")).Value();
            // For example, a Null DietDataSourceID gives 0 and a stored 3 gives 3.
            gScenario->DietDataSourceID = source.isNull() || source.isEmpty() ? 0 : vb::CLng(source);
            // Read again: what a save compares the diet boxes and data source with.
            dao::LoadedRow& loaded = gScenario->LoadedWildlife;
            // The box texts are remembered, not the raw fields, so a Null DietSex is remembered as
            // the empty text the box shows.
            loaded.Remember(QStringLiteral("DietSex"), vb::Variant(txtDietSex->text()));
            loaded.Remember(QStringLiteral("DietSeason"), vb::Variant(txtDietSeason->text()));
            loaded.Remember(QStringLiteral("DietHabitat"), vb::Variant(txtDietHabitat->text()));
            loaded.Remember(QStringLiteral("DietComments"), vb::Variant(NoteText(NoteDiet)));
            loaded.Remember(QStringLiteral("DietDataSourceID"), vb::Variant(gScenario->DietDataSourceID));
        }
        // Only the recordset opened here is closed; a caller's stays open.
        if (read)
            read->Close();
        const vb::Variant notes = gDB->LookupValue(QStringLiteral("tblWildlifeDiet"), QStringLiteral("CollectionNotes"),
                                                   QStringLiteral("ScenarioID = ?"), {vb::Variant(ScenarioKey())});
        // A Null lookup result empties the record-notes box through TextOf.
        setNoteText(NoteDietRecord, TextOf(notes));
        // With source 0, SetDataSource colours the diet boxes with colour 0 and locks them.
        SetDataSource(gScenario->DietDataSourceID, SectionDiet);
        return true;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("frmTOV.LoadDietControls"));
    }
    // Reached only after a failure, since success returns above.
    forms::ResetPointer();
    return false;
}

void frmTOV::ShowDietItems()
{
    try {
        BindDietItems();
    } catch (const vb::Error& e) {
        // Errors are reported under the same procedure name as those of the record part.
        Utilities::ShowError(e, QStringLiteral("frmTOV.LoadDietControls"));
    }
    forms::ResetPointer();
}

void frmTOV::UpdateDietItems()
{
    // Load comes first, as in ShowSelectedDiet, before any box is set. The grid is then rebound,
    // the average recomputed from the scenario's items and the data source shown again.
    Load();
    BindDietItems();
    txtDietTL->setText(Calculations::GetAvgTrophicLevel(ScenarioKey(), kScenarioItems).text());
    SetDataSource(gScenario->DietDataSourceID, SectionDiet);
    widget()->update();
}

// Sets the boxes from the record the user chose and leaves LoadedWildlife alone, so the values
// remembered at load stay what a save compares these boxes with.
void frmTOV::ShowSelectedDiet(const QString& Season, const QString& Sex, const QString& Habitat,
                              const QString& TrophicLevel, const QString& RecordNotes)
{
    Load();
    txtDietSeason->setText(Season);
    txtDietSex->setText(Sex);
    txtDietHabitat->setText(Habitat);
    txtDietTL->setText(TrophicLevel);
    setNoteText(NoteDietRecord, RecordNotes);
}

// The diet windows belong to the scenario shown: they close with it.
void frmTOV::CloseDietWindows()
{
    frmSelect_Diet::CloseIfOpen();
    auto& item = forms::Default<frmDE_DietItem>();
    // The item editor is unloaded only when it is loaded; otherwise nothing happens.
    if (item.isLoaded())
        item.Unload();
}

// ---------------------------------------------------------------------------------------------
// Item commands

// The DietItemID of the grid's current row; false when there is none.
static bool CurrentItem(forms::DataControl* items, int32_t& DietItemID)
{
    forms::DataRecordset rs = items->Recordset();
    // With no recordset, or with the cursor past either end (an empty grid included), it returns
    // false and leaves DietItemID unchanged.
    if (!rs.isSet() || rs.EOF_() || rs.BOF())
        return false;
    DietItemID = vb::CLng(rs[QStringLiteral("DietItemID")]);
    return true;
}

// The item editor is modal here as for species data entry: the user finishes one item before
// touching the list again, and the editor cannot outlive the scenario it edits.
void frmTOV::cmdEdit_Click(int Index)
{
    try {
        auto& editor = forms::Default<frmDE_DietItem>();
        if (Index == AddDietItem) {
            // The mode is set on gDietItem before the editor is prepared: "New" for Add, "Edit"
            // with the current row's key for Modify.
            gDietItem->Mode = QStringLiteral("New");
            editor.NewDietItem(gScenario->DietID, QStringLiteral("TOV"), kScenarioItems);
        } else {
            int32_t key = 0;
            if (!CurrentItem(dcDietItems, key)) {
                forms::MsgBox(QStringLiteral("No record to edit."), forms::vbExclamation);
                return;
            }
            gDietItem->Mode = QStringLiteral("Edit");
            editor.Filter(key, QStringLiteral("TOV"), kScenarioItems, QStringLiteral("DietItemID"));
        }
        // The editor is shown only if it is still loaded after NewDietItem or Filter.
        if (editor.isLoaded())
            editor.Show(forms::vbModal);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("cmdEdit_Click"));
    }
}

void frmTOV::ssGrdDietItems_DblClick()
{
    cmdEdit_Click(ModifyDietItem);
}

void frmTOV::ssGrdDietItems_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;   // Shift and Ctrl with Delete delete as well
    if (KeyCode != kDeleteKey)
        return;
    try {
        // The second button (No) is the default, so pressing Enter keeps the record.
        if (forms::MsgBox(QStringLiteral("Are you sure you want to delete this record ?"),
                          forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2)
            != forms::vbYes)
            return;
        int32_t key = 0;
        // The ScenarioID condition limits the delete to this scenario's items. With no current row
        // nothing is deleted, but the grid is still refreshed.
        if (CurrentItem(dcDietItems, key))
            gDB->Execute(QStringLiteral("DELETE FROM tblWildlifeDietItems WHERE DietItemID = ? AND ScenarioID = ?"),
                         {vb::Variant(key), vb::Variant(ScenarioKey())}, dao::dbFailOnError);
        dcDietItems->Refresh();
        forms::DataRecordset rs = dcDietItems->Recordset();
        // After the refresh, the first row becomes current when there is one; an empty list is
        // left as it is.
        if (rs.isSet() && !rs.EOF_())
            rs.MoveFirst();
        ssGrdDietItems->Refresh();
        // The average is computed again because the deleted item no longer counts in it.
        txtDietTL->setText(Calculations::GetAvgTrophicLevel(ScenarioKey(), kScenarioItems).text());
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmTOV.ssGrdDietItems_KeyDown"));
    }
}

// The user says on which basis the proportions were entered; that basis is rescaled to sum to 1,
// the other derived from it by the water contents and rescaled in turn, all or nothing. Cancel
// changes nothing.
void frmTOV::cmdSumProportions_Click()
{
    auto& dialog = forms::Default<frmSelect_DryWetWeight>();
    dialog.Mode = frmSelect_DryWetWeight::ModeSumProportions;
    // The dialog is given chkIsWet as its target, so the basis the user picks is read back from
    // that box below.
    dialog.TargetCheckBox = chkIsWet;
    dialog.Show(forms::vbModal);
    if (!dialog.OK)
        return;
    // The three passes are one unit: a failing one leaves both bases as they were.
    const bool wet = chkIsWet->isChecked();
    // For example, with the box checked, SumProportions(1) runs and the box is then cleared; with
    // it unchecked, SumProportions(0) runs and the box stays unchecked.
    Calculations::SumProportions(wet ? 1 : 0);
    if (wet)
        chkIsWet->setChecked(false);
    // Refreshing shows the rescaled proportions in the grid.
    dcDietItems->Refresh();
}

void frmTOV::ssGrdDietItems_HeadClick(int ColIndex)
{
    // ShowColumnHelp takes the topic for ColIndex from kHeaderHelp, one entry per column.
    DietItemGrid::ShowColumnHelp(ssGrdDietItems, kHeaderHelp, ColIndex);
}

void frmTOV::ssGrdDietItems_InitColumnProps()
{
    // The range is inclusive: every column from ColWetProportion through ColGEDry is made visible
    // each time the grid sets up its columns.
    for (int col = DietItemGrid::ColWetProportion; col <= DietItemGrid::ColGEDry; ++col)
        ssGrdDietItems->Columns(col).setVisible(true);
}
