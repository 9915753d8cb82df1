#pragma once
// The frame of the exposure-factor data-entry windows (assimilation efficiency, gross energy,
// trophic level, moisture content, statistics, allometric intake model, soil ingestion): each
// shows one row of its table (or every row, for a key below 1) through a hidden bound data
// control. The frame owns what they share:
// - `Filter(RecordID, Mode, Table, KeyField, AssignedID)`, which only stores the opener's values;
// - the toolbar (New / Save / Select / Close / Help by key), dispatched to hooks;
// - the lookup lists (refreshed at load) and the bound boxes and combos made by its builders;
// - the lock rule, applied at load and on every move to another row: a row of vetted data
//   (data source "4" or "7") shows every txt/cbo control and every bound control (grid combos
//   included) locked and writing nothing, Save and Select hidden and the lockable buttons
//   disabled; the data-source combo is always locked;
// - the rows from load to close (app/RowLifecycle.h, as in the other data-entry base): New
//   starts a row of user-entered data (StartNewRow), a row the window's list added for it is
//   adopted at load (or by Filter, while the window is open), a Save keeps the row, and the
//   window's close removes a new row that nothing was stored into (RowLeft tells the list what
//   stays); a close that would drop what only Save writes asks first;
// - the save: number boxes are checked first (an empty optional box stores Null; text that is no
//   number gets an exclamation box naming the field and nothing is written), then the changed
//   bound columns and the window's own columns are written in one update of the current row on
//   the program's one connection;
// - the round trips to the reference picker, the classification picker and the statistics
//   editor (the picker writes into the row; the row and its texts are read again).
//
// A window states its design, its controls (with the builders) and the hooks that differ.
//
// Usage (a window):
//   class frmDE_Example : public DataEntryFrame {
//   public:
//       frmDE_Example() : DataEntryFrame({.formName = "frmDE_Example", .caption = "Example",
//           .dataName = "dcExample", .table = "tblExample", .keyField = "ExampleID", ...}) {}
//   protected:
//       void buildBody(QWidget* top, QVBoxLayout* layout) override { ... BoundBox(...) ... }
//       void ShowTexts() override { txtClassification->setPlainText(...); }
//   };
//   // caller:
//   auto& w = forms::Default<frmDE_Example>();
//   w.Filter(key, "Write", "tblExample", "ExampleID", key);
//   w.Show(forms::vbModal);
#include "app/RowLifecycle.h"
#include "platform/forms/Form.h"
#include "platform/forms/NumberBox.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
namespace forms {
class DataCombo;
class DataControl;
class DataRecordset;
class GridCombo;
class Toolbar;
} // namespace forms
namespace vb {
class Error;
class Variant;
} // namespace vb

class DataEntryFrame : public forms::Form {
public:
    // How a failed save is reported (the shapes of app/ErrorBoxes.h).
    enum class SaveBox {
        Routine,     // number TAB description "Error found in routine " name
        Save,        // number CRLF description name
        Procedure,   // number CRLF description CRLF "Error in " name
        Shared,      // the shared error box "Error in routine " name ...
    };
    struct Design {
        QString formName{};
        QString caption{};
        QString dataName{};                 // the bound data control
        QString table{};                    // the row's table ...
        QString keyField{};                 // ... and its key column
        QString orderBy{};                  // the order of the whole table ("ConsumerName")
        int32_t helpContextID = 2575;
        QString loadRoutine{};              // the routines errors are reported under
        QString toolbarRoutine{};
        QString moveRoutine{};
        QString saveRoutine{};
        SaveBox saveBox = SaveBox::Save;
        SaveBox eventBox = SaveBox::Shared;   // the shape of the load's and the toolbar's errors
        // Steps that trap their own errors in the per-procedure box and end there, the load going
        // on ("": the load reports them): binding the row and locking the controls.
        QString loadDataRoutine{};          // "frmDE_AE.LoadData"
        QString setFormRoutine{};           // "frmDE_AE.SetForm"
        // The toolbar's keys in order (a separator before each). "New" starts hidden unless
        // newVisible.
        std::vector<const char*> toolbarKeys{"New", "Save", "Select", "Close", "Help"};
        bool newVisible = false;
        bool vettedLock = true;             // the 4/7 rule (the statistics editor has none)
        bool referenceJoin = true;          // the row source carries qryReference.Reference
        QSize size = QSize(640, 480);
    };

    // Stores the row to show (its key; below 1: every row) and the opener's mode, table, key
    // column and assigned key. Touches no control of a closed window; an open one shows that
    // row (after the row shown stored what was typed) and removes it at close when it is a new
    // row nothing was stored into.
    void Filter(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField,
                int32_t AssignedID);

    int32_t RecordID = 0;
    QString Mode;
    QString Table;
    QString KeyField;
    int32_t AssignedID = 0;

    // The toolbar's Save: true when the row was stored.
    bool Save();
    // The current row's key; 0 without a row.
    int32_t CurrentKey() const;
    // True when the current row is vetted data (locked).
    bool Vetted() const { return vetted_; }

    const Design& design() const { return design_; }
    forms::DataControl* data() const { return data_; }
    forms::Toolbar* toolbar() const { return TB_MDI; }
    forms::DataCombo* dataSource() const { return cboDataSource; }
    int32_t FormHelpContextID() const override { return design_.helpContextID; }

protected:
    explicit DataEntryFrame(Design design);

    // ---- Hooks ----
    // The window's controls under the toolbar (the data control exists already).
    virtual void buildBody(QWidget* top, QVBoxLayout* layout) = 0;
    // The table and key column of the row (the statistics editor is handed them).
    virtual QString RowTable() const { return design_.table; }
    virtual QString RowKeyField() const { return design_.keyField; }
    // The record source of the row, or of every row for a key below 1.
    virtual QString RowSource() const;
    // The description texts of the current row (classification, statistics ...).
    virtual void ShowTexts() {}
    // Locks (true) or unlocks every txt/cbo control and the lockable buttons; windows lock
    // their own extras after calling it.
    virtual void LockForm(bool locked);
    // Select's visibility on an editable row (default: shown unless the mode is "Write").
    virtual bool SelectVisible() const;
    // Checks beyond the number boxes (required values); false stops the save.
    virtual bool CheckBeforeSave() { return true; }
    // Columns the save writes beyond the changed bound ones (use SetColumn).
    virtual void WriteColumns(forms::DataRecordset& rs) { (void)rs; }
    virtual void AfterSave() {}
    // Toolbar commands.
    virtual void OnNew() {}
    virtual void OnSelect() {}
    virtual void OnClose() { Unload(); }
    virtual void OnHelp();
    // Extra load steps after the row is shown and locked.
    virtual void AfterLoad() {}

    // ---- Builders (used in buildBody) ----
    // A lookup list (hidden data control on the program's database) refreshed at load.
    forms::DataControl* LookupList(QWidget* top, const QString& name, const QString& sql);
    // A lookup combo over `list`, showing `Description` and bound to `field` of the row.
    forms::DataCombo* LookupCombo(QWidget* top, const QString& name, int index, forms::DataControl* list,
                                  const QString& boundColumn, const QString& field, bool readOnly = false);
    // A grid combo over `list` with the hidden key column and shown columns, bound to `field`.
    struct GridComboColumn {
        const char* caption;
        const char* field;
        int widthTwips;
        bool visible;
    };
    forms::GridCombo* GridComboOn(QWidget* top, const QString& name, int index, forms::DataControl* list,
                                  std::initializer_list<GridComboColumn> columns, const QString& keyField,
                                  const QString& display, const QString& field);
    // A bound one-line box. A number box is read as a typed number (a count for `kind` Whole):
    // Save and every move to another row check it first (`label` names it in the message), and
    // text that is no such number keeps the row and writes nothing.
    QLineEdit* BoundBox(QWidget* top, const QString& name, int index, const QString& field);
    QLineEdit* NumberBox(QWidget* top, const QString& name, int index, const QString& field,
                         const QString& label, forms::NumberKind kind = forms::NumberKind::Any);
    // A multi-line box, bound to `field` (or unbound with an empty field).
    QPlainTextEdit* TextArea(QWidget* top, const QString& name, int index, const QString& field,
                             bool readOnly = false);
    // A button disabled while the row is locked; `handler` runs guarded under its routine.
    QPushButton* LockableButton(QWidget* top, const QString& name, int index, const QString& caption,
                                const QString& routine, std::function<void()> handler);
    // A label and a control in one row of `grid` (label in `col`, control in `col` + 1).
    static QLabel* AddRow(QGridLayout* grid, int row, int col, QWidget* top, const QString& labelName,
                          const QString& text, QWidget* control, int span = 1);

    // ---- Services for the windows ----
    // Writes `value` into the row's column and keeps the bound `control` (if any) from writing
    // its own value over it. The update leaves out a column set to the value the row was read
    // with: a column the user left alone keeps what another program stored since.
    void SetColumn(forms::DataRecordset& rs, const QString& field, const vb::Variant& value,
                   QWidget* control = nullptr);
    // Reads the row again and stays on the current key.
    void Requery();
    // Shows another row of the table (New of the windows that make their row first).
    void ShowRecord(int32_t ID);
    // New: the row shown keeps what was typed (a value refused as typed stops here), then a row
    // of user-entered data is added and shown alone; the close removes it when nothing was
    // stored into it. False when no row was begun.
    bool StartNewRow();
    // After the window closed: `key`, or 0 when the close removed that row as an untouched new
    // one (the list it returns to is handed no row that is gone).
    int32_t RowLeft(int32_t key) const;
    // A control that only shows (description texts): locked whatever the row.
    void ShowOnly(QWidget* control);
    // The reference picker for the current row ("Read", its ReferenceID or 0); `saveFirst`:
    // the row is saved before, else the typed values go into it (either refused: nothing opens);
    // the row is read again after.
    void ReferenceRoundTrip(bool saveFirst);
    // The classification picker for the row; the texts are read again after.
    void ClassificationRoundTrip(const QString& mode);
    // The statistics editor of `kind` for the current row (always handed its row: 0 without
    // one), once the typed values went into the row (refused: it does not open); the row and its
    // texts are read again after.
    void StatisticsRoundTrip(const QString& kind);
    // Reports a failed save in the design's shape.
    void ReportSaveError(const vb::Error& err) const;
    // Runs one step of the window under `routine`: an error is shown in the shape `box` and ends
    // the step; nothing leaves it.
    static void Trapped(const QString& routine, SaveBox box, const std::function<void()>& step);
    // The checked number boxes' messages: false (after the box) when one holds no number.
    bool CheckNumbers();
    // The number typed in a number box made by NumberBox: a Double (a Long for a count) or Null
    // for an empty box. Call after CheckNumbers.
    vb::Variant NumberIn(const QLineEdit* box) const;
    // The lock rule on the current row.
    void ApplyLock();

    QPointer<forms::DataCombo> cboDataSource;   // made by the window with DataSourceCombo
    // The read-only data-source combo over its list (the frame locks it at every load).
    forms::DataCombo* DataSourceCombo(QWidget* top);

    void buildWidgets(QWidget* top) final;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void ShowFiltered();
    // The typed values into the row before a picker; false (told) when one is refused as typed.
    bool KeepTyped();

    struct NumberField {
        QPointer<QLineEdit> box;
        QString label;
        forms::NumberKind kind = forms::NumberKind::Any;
    };
    struct ListSource {
        QPointer<forms::DataControl> list;
        QString sql;
    };
    struct LockButton {
        QPointer<QPushButton> button;
    };

    Design design_;
    RowLifecycle rows_;
    bool vetted_ = false;
    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::DataControl> data_;
    std::vector<NumberField> numbers_;
    std::vector<ListSource> lists_;
    std::vector<LockButton> lockButtons_;
    std::vector<QPointer<QWidget>> showOnly_;
    std::vector<std::pair<QPointer<QWidget>, bool>> bound_;   // bound txt/cbo and read-only flag
};
