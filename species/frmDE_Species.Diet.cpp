// The Diet tab: the species' reference diets, one at a time, and the items of the diet shown.
// The diet shown is this window's own: the current scenario's diet is never touched here.
#include "species/frmDE_Species.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmDE_DietItem.h"
#include "model/Diet.h"
#include "model/clsDietItem.h"
#include "platform/dao/Database.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "shell/frmSelect_Reference.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

void frmDE_Species::LoadDiet()
{
    dcDiet->setDatabaseName(gDBPath);
    // Joined from the diet, so that every diet comes back with its reference text.
    dcDiet->setRecordSource(QStringLiteral("SELECT tblDiet.*, qryReference.Reference")
                            + QStringLiteral(" FROM tblDiet LEFT JOIN qryReference ON qryReference.ReferenceID =")
                            + QStringLiteral(" tblDiet.ReferenceID WHERE tblDiet.SpeciesID = ") + QString::number(speciesKey_));
    dcDiet->Refresh();
    SetSaveSelectBySource(DsDiet);
}

void frmDE_Species::LoadDietItems()
{
    dcDietItem->setDatabaseName(gDBPath);
    dcDietItem->setRecordSource(Diet::GetDietItemsSQL(QStringLiteral("Perm"), currentDietID_));
    dcDietItem->Refresh();
    SetSaveSelectBySource(DsDietItem);
}

void frmDE_Species::dcDiet_Reposition()
{
    try {
        const bool empty = !dcDiet->hasCurrentRow();
        lblNoRecords(NoDiets)->setVisible(empty);
        for (QWidget* frame : {static_cast<QWidget*>(fraDiet.data()), static_cast<QWidget*>(fraCollection(FraColDiet)),
                               static_cast<QWidget*>(fraReferences(FraRefDiet)), static_cast<QWidget*>(fraDietItems.data())})
            frame->setVisible(!empty);
        forms::DataRecordset rs = dcDiet->Recordset();
        currentDietID_ = empty ? 0 : rs[QStringLiteral("DietID")].toLong();
        // The items of the diet shown (none without a diet).
        dcDietItem->setDatabaseName(gDBPath);
        dcDietItem->setRecordSource(Diet::GetDietItemsSQL(QStringLiteral("Perm"), currentDietID_));
        dcDietItem->Refresh();
        if (!empty)
            dcDiet->setCaption(QStringLiteral("Species Diet: ") + QString::number(rs.AbsolutePosition() + 1)
                               + QStringLiteral(" of ") + QString::number(rs.RecordCount()));
        ApplyTabState(StateDiet);
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmDE_Species.dcDiet_Reposition"));
    }
}

void frmDE_Species::ssTabDiet_Click(int PreviousTab)
{
    (void)PreviousTab;
    ApplyTabState(ssTabDiet->Tab() == DietTabDiet ? StateDiet : StateDietItems);
}

void frmDE_Species::NewDiet()
{
    const int32_t key = Utilities::AddNewRecord(QStringLiteral("tblDiet"), QStringLiteral("DietID"),
                                                QStringLiteral("SpeciesID"), speciesKey_, 0);
    dcDiet->Refresh();
    dcDiet->Recordset().FindFirst(QStringLiteral("DietID = ") + QString::number(key));
    ApplyTabState(StateDiet);
}

void frmDE_Species::DietReference()
{
    if (!dcDiet->hasCurrentRow())
        return;
    forms::DataRecordset rs = dcDiet->Recordset();
    const int32_t key = rs[QStringLiteral("DietID")].toLong();
    const vb::Variant ref = rs[QStringLiteral("ReferenceID")];
    auto& picker = forms::Default<frmSelect_Reference>();
    picker.Filter(key, QStringLiteral("Read"), QStringLiteral("tblDiet"), QStringLiteral("DietID"),
                  ref.isNull() || ref.isEmpty() ? 0 : ref.toLong());
    picker.Show(forms::vbModal);
    dcDiet->Refresh();
    dcDiet->Recordset().FindFirst(QStringLiteral("DietID = ") + QString::number(key));
}

// A new item of the diet shown (this window's diet, whatever the scenario editor holds).
void frmDE_Species::AddDietItem()
{
    if (currentDietID_ <= 0) {
        forms::MsgBox(QStringLiteral("No diet record found."), forms::vbCritical, QStringLiteral("System Developer Message"));
        return;
    }
    gDietItem->Mode = QStringLiteral("New");
    // The new item is the user's own data (source 6, so that it may be deleted again) and has no
    // moisture or trophic level yet (0 = none), which the editor describes as it opens.
    const int32_t key = gDietItem->AddNew(QStringLiteral("tblDietItem"), currentDietID_);
    gDB->Execute(QStringLiteral("UPDATE tblDietItem SET DataSourceID = 6, WaterConversionID = 0, TrophicLevelID = 0"
                                " WHERE DietItemID = ?"),
                 {vb::Variant(key)}, dao::dbFailOnError);
    auto& editor = forms::Default<frmDE_DietItem>();
    editor.Filter(key, QStringLiteral("Data Entry"), QStringLiteral("tblDietItem"), QStringLiteral("DietItemID"));
    editor.Show(forms::vbModal);
    LoadDietItems();
}

void frmDE_Species::ModifyDietItem()
{
    if (!dcDietItem->hasCurrentRow()) {
        forms::MsgBox(QStringLiteral("No record to edit."), forms::vbExclamation);
        return;
    }
    const int32_t key = dcDietItem->Recordset()[QStringLiteral("DietItemID")].toLong();
    gDietItem->Mode = QStringLiteral("Edit");
    auto& editor = forms::Default<frmDE_DietItem>();
    editor.Filter(key, QStringLiteral("Data Entry"), QStringLiteral("tblDietItem"), QStringLiteral("DietItemID"));
    editor.Show(forms::vbModal);
    LoadDietItems();
}

// Opens the item only when both the species and the diet may be changed here: the item editor
// writes the row on Save and on Close.
void frmDE_Species::ssGrdDietItems_DblClick()
{
    const QString species = cboDataSource(DsSpecies)->BoundText();
    if (species == QStringLiteral("4") || species == QStringLiteral("7"))
        return;
    if (!Editable(DsDiet))
        return;
    try {
        ModifyDietItem();
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("cmdEdit_Click"));
    }
}

void frmDE_Species::ssGrdDietItems_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != forms::vbKeyDelete)
        return;
    try {
        DeleteDietItem();
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmDE_Species.ssGrdDietItems_KeyDown"));
    }
}

// Only items changed by the user (data source 6) are deleted; any other item stays, silently.
void frmDE_Species::DeleteDietItem()
{
    if (!dcDietItem->hasCurrentRow())
        return;
    if (forms::MsgBox(QStringLiteral("Are you sure you want to delete this record ?"),
                      forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2, QString())
        != forms::vbYes)
        return;
    const int32_t key = dcDietItem->Recordset()[QStringLiteral("DietItemID")].toLong();
    auto rs = gDB->OpenRecordset(QStringLiteral("Select * from tblDietItem where DietItemID = ?"), {vb::Variant(key)});
    if (rs->EOF_())
        return;
    const vb::Variant source = (*rs)[QStringLiteral("DataSourceID")];
    if (!source.isNull() && !source.isEmpty() && source.toLong() == 6)
        rs->Delete();
    rs->Close();
    dcDietItem->Refresh();
}
