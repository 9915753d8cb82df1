#pragma once
// The diet-item editor ("Add/Modify Diet Item"): one diet item's name, notes and wet and dry
// proportions, and through five value pickers its classification, moisture content, trophic
// level, gross energy and assimilation efficiency, each shown as a one-line text. Two callers:
// the scenario editor's Diet tab (caller "TOV", the scenario's items in tblWildlifeDietItems)
// and species data entry (caller "Data Entry", reference items in tblDietItem). A scenario item
// is always the row of the current scenario with that DietItemID (copies of one reference diet
// in several scenarios share their DietItemIDs).
//
// Usage (both callers show it modally):
//   auto& editor = forms::Default<frmDE_DietItem>();
//   editor.Filter(DietItemID, "TOV", "tblWildlifeDietItems", "DietItemID");   // loads, binds
//   // or: editor.NewDietItem(gScenario->DietID, "TOV", "tblWildlifeDietItems");
//   editor.Show(forms::vbModal);
// Save and Close both write the item and close; a value the user changed marks the scenario's
// diet as changed by the user (scenario items only); for "TOV" the Diet tab is refreshed at
// every close. A new item (NewDietItem, or one its caller remembered as new) left with nothing
// typed and no value picked is removed when the editor closes, however it closes: the diet gets
// no unnamed item.
//
// A value picker opened from the editor writes its choice into the item's row (the row named by
// ItemRowCriteria) and then calls ValueWritten, which flags the item, marks the diet and shows
// the row again.
#include "app/NewRows.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/runtime/Variant.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace forms {
class DataControl;
class Toolbar;
}

class frmDE_DietItem : public forms::Form {
public:
    // txtDI indexes.
    enum ItemBox {
        TxtClassification = 1, TxtWet = 3, TxtDry = 4, TxtNotes = 5, TxtName = 6,
        TxtWater = 8, TxtTrophicLevel = 9, TxtGrossEnergy = 10, TxtAE = 11,
    };
    // cmdSelectDD indexes: the value pickers.
    enum PickerButton { CmdClassification = 0, CmdMoisture = 1, CmdTrophicLevel = 2, CmdGrossEnergy = 3, CmdAE = 4 };

    static constexpr int32_t HelpContextID = 2575;

    frmDE_DietItem();

    // Loads the window (not shown) on the item DietItemID of Table (KeyField its key column),
    // for the caller tag Caller ("TOV" or "Data Entry").
    void Filter(int32_t DietItemID, const QString& Caller, const QString& Table, const QString& KeyField);
    // Adds an empty item to diet DietID in Table and loads the window on it.
    void NewDietItem(int32_t DietID, const QString& Caller, const QString& Table);

    // "Item: <item> Wet: <wet> Dry:  <dry>" of a gross-energy row (IsGE) or "<consumer> eating
    // <food> - <mean>" of an assimilation-efficiency row; "" for an empty key or no row.
    QString Get_AEGE(bool IsGE, const vb::Variant& key);

    // The WHERE criteria of the item's row in `table`: by DietItemID, and for a scenario item
    // also by the current scenario. For the value pickers, which write into that row.
    static QString ItemRowCriteria(const QString& table, const QString& keyField, int32_t DietItemID);

    // A value picker wrote into the row of `table` with key DietItemID: when the editor is open on
    // that very item, the item is flagged changed, the scenario's diet is marked as changed by the
    // user and the row is shown again; otherwise nothing happens (no window is loaded).
    void ValueWritten(const QString& table, int32_t DietItemID);

    // The item's changed flag: clear after loading; set by Save when a value changed and by the
    // value pickers; cleared again once the scenario's diet has been marked.
    bool ItemChanged = false;
    // The data control holding the item's row (its refresh shows the row again).
    QPointer<forms::DataControl> dcDietItems;

    // What Filter stored (kept after the window closes, until the next Filter).
    int32_t DietItemID = 0;
    QString Caller;
    QString Table;
    QString KeyField;

    int32_t FormHelpContextID() const override { return HelpContextID; }

    // Handlers (design names).
    void dcDietItems_Reposition();
    void cmdSelectDD_Click(int Index);
    void txtDI_DblClick(int Index);
    void Save();          // toolbar "Save" and "Close"
    void ShowHelp();

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    // Stores what was typed (Save without the close); false after the message for a refused
    // proportion.
    bool StoreItem();
    bool IsScenarioTable() const;
    vb::Variant RowValue(const QString& field) const;
    // The notes box, whose text is stored with CR LF line ends.
    QPlainTextEdit* NotesBox() const;
    void MarkDietChanged();

    // The texts Filter showed: Save compares against them.
    QString keptName_, keptNotes_, keptWet_, keptDry_;
    NewRows newRows_;   // the item NewDietItem added, until a Save stores it

    QPointer<forms::Toolbar> TB_MDI;
    QPointer<QGroupBox> fraDI;
    QPointer<QGroupBox> Frame1;
    forms::ControlArray<QWidget> txtDI;      // the notes box is a multi-line box, the others one-line
    forms::ControlArray<QPushButton> cmdSelectDD;
};
