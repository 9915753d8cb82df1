#pragma once
// The base of the data-entry windows over one bound row or a whole table (reference editor,
// exposure-factor and species data windows and the like). The base owns what they share: the
// `Filter` entry (the key of the row, or 0 for the whole table, with the caller's mode, table and
// key field), the toolbar New / Save / Select / Close / Help dispatched by key, the hidden bound
// data control whose edits are written back on Save and when the window closes, the text boxes
// of a table of fields (txtFields with their lblFields), the read-only data-source combo, and
// the lock rule: a row of vetted data (data source 4 or 7) opens with its boxes read-only, Save
// and Select hidden, and nothing is written on close. Its rows from load to close follow
// app/RowLifecycle.h, as in the other data-entry base: a new row its list added for it (by key)
// or its New added (AddNewRow) goes again when the window closes with nothing stored into it; a
// Save that stored the row keeps it; a way out that would drop what was typed asks first. It also gives the round trip to a picker (save first, the modal
// picker, the texts read again). A window states its design and hooks.
//
// Usage:
//   class frmDE_AE : public DataEntryBase {
//   public:
//       frmDE_AE() : DataEntryBase({.formName = "frmDE_AE", .caption = "Assimilation Efficiency",
//           .dataName = "dcAE", .table = "tblAE", .keyField = "AEID",
//           .fields = {{"Consumer:", "ConsumerName"}, {"Mean:", "Mean"}},
//           .helpContextID = 2570, .toolbarRoutine = "frmDE_AE.TB_MDI_ButtonClick",
//           .loadRoutine = "frmDE_AE.Form_Load"}) {}
//   protected:
//       void OnSelect() override { RoundTrip([this] { ...reference picker on this row... }); }
//   };
//   // caller:
//   editor.Filter(AEID, "DE", "", "");   editor.Show(forms::vbModal);
#include "app/RowLifecycle.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
namespace forms {
class DataCombo;
class DataControl;
class Toolbar;
} // namespace forms

class DataEntryBase : public forms::Form {
public:
    // One text box: its label and the column of the row it shows and writes.
    struct FieldSpec {
        const char* label;
        const char* column;
    };
    struct Design {
        QString formName{};
        QString caption{};
        QString dataName{};               // the hidden bound data control
        QString table{};                  // the row's table
        QString keyField{};               // its key column
        std::vector<FieldSpec> fields{};  // txtFields(0..n-1) with lblFields
        int32_t helpContextID = 0;
        QString toolbarRoutine{};         // the routine the toolbar's errors are reported under
        QString loadRoutine{};            // the routine Form_Load's errors are reported under
        bool dataSourceCombo = true;    // the read-only "Data Source" combo under the fields
        bool writeBackOnClose = true;   // false: Close stores nothing typed (it asks first, UnsavedEdits)
        bool adoptsNewRow = true;       // false: the row shown is another window's (its new row stays)
        const char* newToolTip = nullptr;  // the New button's tool tip; none: its key
        QString fieldsFrame{};          // the frame around the fields ("name|Caption"); "" = none
        QSize size = QSize(560, 260);
    };

    // Data sources whose rows are vetted reference data: shown, never changed.
    static bool IsVettedSource(const QString& code);

    explicit DataEntryBase(Design design);

    // Stores the row to show (its key; 0 for the whole table) and the caller's mode, table and
    // key column. Touches no control.
    void Filter(int32_t ID, const QString& Mode, const QString& Table, const QString& KeyField);

    int32_t ID = 0;
    QString Mode;
    QString Table;
    QString KeyField;
    int32_t HelpContextID = 0;
    int32_t FormHelpContextID() const override { return HelpContextID; }   // F1

    // The toolbar's commands. Save: true when the row was stored.
    void NewRow();
    bool Save();
    void SelectRow();

    // True when the row shown is vetted data (boxes locked, Save hidden).
    bool Vetted() const;

    const Design& design() const { return design_; }
    forms::DataControl* data() const;
    forms::Toolbar* toolbar() const;
    QLineEdit* field(int index) const;

protected:
    // ---- Hooks ----
    // The record source of the row (or the table when ID is 0).
    virtual QString RowSource() const;
    // New and Select; default: nothing.
    virtual void OnNew() {}
    virtual void OnSelect() {}
    // After Save stored the row (a picker's list shown again ...).
    virtual void AfterSave() {}
    // Stores the row on Save; default: the edited bound values. A window that converts or
    // checks its values first raises, or answers false after its own box, when one cannot be
    // stored (nothing written). True when the row was stored.
    virtual bool StoreRow();
    // The window's own controls under the fields; made in buildWidgets after the data control,
    // the fields (in `fields`) and the data-source combo exist.
    virtual void buildBody(QWidget* top, QGridLayout* fields, QVBoxLayout* layout);

    // Save first, then `showPicker` (a modal picker writing into the row), then the row's texts
    // read again. Nothing happens when the save was refused.
    void RoundTrip(const std::function<void()>& showPicker);
    // Shows the row again (texts read from the database).
    void ShowRow();
    // New: a row of user-entered data added to the window's table (ParentField set to ParentID
    // when that is not 0); the close removes it when nothing was stored into it. Its key.
    int32_t AddNewRow(const QString& ParentField = QString(), int32_t ParentID = 0);
    // The "Data Source" combo (nullptr when the design has none); locked and only showing
    // unless the window unlocks it.
    forms::DataCombo* dataSourceCombo() const;

    void buildWidgets(QWidget* top) final;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    forms::ControlArray<QLabel> lblFields;
    forms::ControlArray<QLineEdit> txtFields;

private:
    void ApplyDataSourceLock();

    Design design_;
    RowLifecycle rows_;
    bool loaded_ = false;   // the lock follows row moves once the load has shown the first row
    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::DataControl> data_;
    QPointer<forms::DataControl> dcDataSource;
    QPointer<QLabel> lblDataSource;
    QPointer<forms::DataCombo> cboDataSource;
};
