#pragma once
// The folder picker: the caller puts its folder into gTransferText and shows the picker
// modally; OK leaves the chosen folder followed by "/" in gTransferText, Cancel leaves it as it
// was.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>

class QLineEdit;
class QPushButton;
namespace forms { class DriveListBox; class DirListBox; }

class frmGetDir : public forms::Form {
public:
    frmGetDir();

    void drvMain_Change();
    void dirMain_Change();
    void cmdControl_Click(int Index);

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    QPointer<forms::DriveListBox> drvMain;
    QPointer<forms::DirListBox> dirMain;
    QPointer<QLineEdit> txtDir;
    forms::ControlArray<QPushButton> cmdControl;
};
