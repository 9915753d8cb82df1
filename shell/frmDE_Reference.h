#pragma once
// The reference editor: one bibliographic source for editing. Sources of vetted data (data
// source 4 or 7) open read-only: Save is hidden and nothing typed is ever written.
//
// Usage:
//   auto& editor = forms::Default<frmDE_Reference>();
//   editor.Filter(referenceId, "DE", "", "");
//   editor.Show(forms::vbModal);
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
namespace forms {
class DataCombo;
class DataControl;
class Toolbar;
} // namespace forms

class frmDE_Reference : public forms::Form {
public:
    frmDE_Reference();

    // Stores the source to show (the key of an existing row) and the caller's mode, table and
    // key column (kept, not used). Touches no control.
    void Filter(int32_t ReferenceID, const QString& Mode, const QString& Table, const QString& KeyField);

    int32_t ReferenceID = 0;
    QString Mode;
    QString Table;
    QString KeyField;
    int32_t HelpContextID = 0;

    void TB_MDI_ButtonClick(int Position);

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void ShowSource();
    void ApplyDataSourceLock();
    void Save();

    bool Vetted_ = false;

    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::DataControl> dcReference;
    QPointer<forms::DataControl> dcDataSource;
    forms::ControlArray<QLabel> lblFields;
    forms::ControlArray<QLineEdit> txtFields;
    QPointer<QLabel> lblDataSource;
    QPointer<forms::DataCombo> cboDataSource;
};
