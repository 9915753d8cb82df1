#pragma once
// The descriptor table editor: property names with their units (tblDescriptor), edited one row
// at a time with a record navigator and seven command buttons.
//
// Usage:  forms::Default<frmDE_Descriptor>().Show(forms::vbModeless);
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace forms { class DataControl; }

class frmDE_Descriptor : public forms::Form {
public:
    frmDE_Descriptor();

    int32_t HelpContextID = 0;

    // Handlers of the design.
    void dcTable_Reposition();
    void txtFields_KeyPress(int Index, int& KeyAscii);
    void cmdControl_Click(int Index);
    void LocalShowEnableDisable(int Mode);
    // Whether other rows depend on the current descriptor; nothing refers to descriptors.
    bool CheckDependency() const { return true; }

    // Editing: the user started typing or pressed Edit; adding: New started a row.
    bool Editing() const { return editing_; }
    bool Adding() const { return adding_; }

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void NewRow();
    bool SaveRow();
    void CancelRow();
    bool DeleteRow();
    bool EditRow();
    void ClearFlags();

    bool editing_ = false;
    bool adding_ = false;

    QPointer<forms::DataControl> dcTable;
    QPointer<QGroupBox> fraMain;
    QPointer<QGroupBox> fraControl;
    forms::ControlArray<QLabel> lblFields;
    forms::ControlArray<QLineEdit> txtFields;
    forms::ControlArray<QPushButton> cmdControl;
};
