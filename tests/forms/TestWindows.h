#pragma once
// Windows that exist only for the forms-layer tests: one with every control kind, a small
// modal dialog, and an MDI child. Each records its events in `log`, so that tests check order.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QMenuBar;

namespace forms { class Toolbar; class TabControl; }

namespace formstest {

// A window with each control kind the program uses.
class frmAllControls : public forms::Form {
public:
    frmAllControls();

    // Entry procedure storing into members only: must not load the window.
    void Filter(int recordId) { RecordID = recordId; }
    // A public procedure that touches a control: loads the window invisibly.
    void ShowName(const QString& name);

    int RecordID = 0;
    QStringList log;
    int cancelQueryUnload = 0;
    bool unloadInsideClick = false;
    bool unloadInActivate = false;
    bool failInClick = false;

    QPointer<QLineEdit> txtName;
    QPointer<QPlainTextEdit> txtNotes;
    QPointer<QLabel> lblName;
    QPointer<QLabel> imgLogo;
    QPointer<QGroupBox> fraOptions;
    forms::ControlArray<QRadioButton> optKind;
    forms::ControlArray<QLineEdit> txtFields;
    QPointer<QCheckBox> chkIsWet;
    QPointer<QListWidget> lstItems;
    QPointer<QComboBox> cboUnits;
    QPointer<QPushButton> cmdOK;
    QPointer<QPushButton> cmdCancel;
    QPointer<QLineEdit> TxtOther;       // not walked: "Txt" is not "txt"
    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::TabControl> ssTabMain;
    QPointer<QMenuBar> mnuBar;
    QPointer<QTimer> Timer1;

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    void buildToolbarAndMenus(QWidget* top);
    void buildTabs(QWidget* top);
    void cmdOK_Click();
    void TB_MDI_ButtonClick(int position, const QString& key);
    void ssTabMain_Click(int PreviousTab);
};

// A small modal dialog handing a result back through a member, as the pickers do.
class frmAskName : public forms::Form {
public:
    frmAskName();
    bool OK = false;
    QString Answer;
    QStringList log;
    QPointer<QLineEdit> txtAnswer;
    QPointer<QPushButton> cmdControl0;

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override { log << "Load"; }
    void Form_Activate() override { log << "Activate"; }
    void Form_Unload(int&) override { log << "Unload"; }
};

// An MDI child recording its activations.
class frmChild : public forms::Form {
public:
    explicit frmChild(const QString& name);
    int activations = 0;
    QStringList log;

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Activate() override { ++activations; }
    void Form_QueryUnload(int&, int UnloadMode) override { log << QStringLiteral("QueryUnload %1").arg(UnloadMode); }
    void Form_Unload(int&) override { log << "Unload"; }
};

class frmChildA : public frmChild { public: frmChildA() : frmChild("frmChildA") {} };
class frmChildB : public frmChild { public: frmChildB() : frmChild("frmChildB") {} };

} // namespace formstest
