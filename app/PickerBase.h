#pragma once
// The base of the windows that list reference rows and hand a choice back to the caller's row
// (reference, species, diet, exposure-factor pickers and the like). The base owns what they
// share: the `Filter` entry (caller's record key, mode, table, key field and the key the row
// holds now), the toolbar New / Select / Close / Help dispatched by key, the list (a read-only
// grid over a hidden data control) with its heading click and double click, the preselection
// of the assigned row, an optional record-position caption, and Select writing the chosen key
// into exactly one column of the caller's row (the row's key bound, a missing row refused with
// "No current record." and nothing written). A window states its design and its hooks.
//
// Usage:
//   class frmSelect_Species : public PickerBase {
//   public:
//       frmSelect_Species() : PickerBase({.formName = "frmSelect_Species", .caption = "Species",
//           .dataName = "dcSpecies", .gridName = "ssGrdSpecies", .listTable = "tblSpecies",
//           .keyField = "SpeciesID", .columns = {{"SpeciesID", "SpeciesID", 900}, {"Common", "Common", 3000}},
//           .helpContextID = 2510, .toolbarRoutine = "frmSelect_Species.TB_MDI_ButtonClick"}) {}
//   protected:
//       QString ListSQL(const QString& OrderBy) const override { return "Select ... From tblSpecies" + OrderBy; }
//       QString DefaultOrder() const override { return " Order By Common"; }
//       void OpenEditor(int32_t key, const QString& mode) override { ... modal data-entry window ... }
//   };
//   // caller:
//   picker.Filter(AEID, "DE", "tblAE", "AEID", speciesIdOrZero);
//   picker.Show(forms::vbModal);          // Select wrote tblAE.SpeciesID; read the row again
#include "platform/forms/Builders.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <cstdint>

class QVBoxLayout;
namespace forms {
class DataControl;
class Grid;
class Toolbar;
} // namespace forms

class PickerBase : public forms::Form {
public:
    struct Design {
        QString formName{};              // the window's design name
        QString caption{};               // the window's caption
        QString dataName{};              // the hidden data control of the list
        QString gridName{};              // the list; its handlers are named "<gridName>_HeadClick" ...
        QString handlerPrefix{};         // ... after this ("frmSelect_AE." names the window; "" none)
        QString listTable{};             // the table New adds a row to
        QString keyField{};              // the list's key column
        QString callerColumn{};          // the caller's column Select writes; "" = keyField
        forms::GridColumns columns{};    // the list's columns
        int32_t helpContextID = 0;
        QString toolbarRoutine{};        // the routine the toolbar's errors are reported under
        const char* newToolTip = "New record";
        QString listCaption{};           // the list's caption; "" = none
        bool showRecordPosition = false;   // "Record: n of m" as the list's caption
        QSize size = QSize(720, 520);
    };

    explicit PickerBase(Design design);

    // Stores the caller's row (RecordID in Table, key column KeyField), its mode and the key it
    // holds now (0 for none). Touches no control.
    void Filter(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField,
                int32_t AssignedID);

    // Runs the list's statement again (after an editor stored a row); nothing happens while the
    // picker is not loaded.
    void RefreshList();

    int32_t RecordID = 0;
    QString Mode;
    QString Table;
    QString KeyField;
    int32_t AssignedID = 0;
    int32_t HelpContextID = 0;
    int32_t FormHelpContextID() const override { return HelpContextID; }   // F1

    // The list's heading click (re-sorts by the column, the assigned row chosen again) and
    // double click (opens the editor on the row); public so that callers and the window's
    // controls reach them.
    virtual void List_HeadClick(int ColIndex);
    virtual void List_DblClick();

    // The toolbar's commands (a window whose New or Select does more than write one column
    // states its own).
    virtual void NewRow();
    virtual void SelectIntoCaller();

    const Design& design() const { return design_; }
    forms::DataControl* listData() const;
    // True when the list has no rows (or none were read yet).
    bool ListIsEmpty() const;
    forms::Grid* listGrid() const;
    forms::Toolbar* toolbar() const;

protected:
    // ---- Hooks ----
    // The list's statement with `OrderBy` (" Order By Name") at its end.
    virtual QString ListSQL(const QString& OrderBy) const = 0;
    // The order the list opens with.
    virtual QString DefaultOrder() const = 0;
    // The order of a heading click; default " Order By " and the column's field.
    virtual QString HeadingOrder(int ColIndex) const;
    // Opens the row's editor (modal) on `key`: the double click passes the picker's Mode, New "DE".
    virtual void OpenEditor(int32_t key, const QString& mode) = 0;
    // New: adds an empty row to listTable and returns its key (then the editor opens on it).
    virtual int32_t AddNewRow();
    // What follows a Select that wrote the caller's row; default: the picker closes.
    virtual void AfterSelect();
    // The window's own controls between the list and the data controls (search boxes, filter
    // frame); made in buildWidgets after the toolbar, data control and list exist.
    virtual void buildBody(QWidget* top, QVBoxLayout* layout);

    // Shows the rows of `sql` in the list.
    void List(const QString& sql);
    // The list's current and highlighted row becomes the row of `key`; false when it is not listed.
    bool Preselect(int32_t key);

    void buildWidgets(QWidget* top) final;
    void Form_Load() override;

private:
    Design design_;
    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::DataControl> list_data_;
    QPointer<forms::Grid> list_;
};
