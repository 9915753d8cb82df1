/*
 * Builds the windows the forms tests drive. frmAllControls lays out a toolbar, menus, a three-page
 * tab control, OK and Cancel buttons, and a timer in buildWidgets, and wires each control's event
 * to a handler that appends a line to log. Its public flags (cancelQueryUnload, unloadInsideClick,
 * unloadInActivate, failInClick) steer what the Load, Activate, QueryUnload and click handlers do,
 * so tests can check both the event order and early exits. frmAskName fills OK and Answer before
 * unloading itself, so the caller reads its result afterwards. frmChild is an MDI child whose
 * caption and only label are its form name.
 */
#include "TestWindows.h"

#include "platform/forms/Application.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Menus.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "platform/forms/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace formstest {

namespace {

// Sets the object name and returns the same pointer, so a control is created, named and stored in
// one expression.
template <class W>
W* Named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// A fixed 48-by-48 picture: a filled square with a white circle, giving the image control
// something visible to show.
QPixmap Logo()
{
    QPixmap pix(48, 48);
    pix.fill(QColor(0x4A, 0x86, 0xA8));
    QPainter p(&pix);
    p.setBrush(Qt::white);
    p.drawEllipse(10, 10, 28, 28);
    return pix;
}

} // namespace

frmAllControls::frmAllControls() : Form(QStringLiteral("frmAllControls")) {}

// Load comes first because lblName is only set while the widgets are built in buildTabs. Before
// that the pointer is null.
void frmAllControls::ShowName(const QString& name)
{
    Load();
    lblName->setText(name);
}

void frmAllControls::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("All Controls"));
    auto* layout = new QVBoxLayout(top);
    buildToolbarAndMenus(top);
    // The menu bar goes into the layout's menu-bar slot above everything else, not into the row of
    // widgets.
    layout->setMenuBar(mnuBar);
    layout->addWidget(TB_MDI);
    buildTabs(top);
    // A stretch factor of 1 gives the tab control all spare height, leaving the toolbar and the
    // button row at their natural size.
    layout->addWidget(ssTabMain, 1);

    auto* buttons = new QHBoxLayout;
    cmdOK = Named(new QPushButton(QStringLiteral("&OK"), top), "cmdOK");
    cmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), top), "cmdCancel");
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    forms::setDefaultButton(top, cmdOK);
    forms::setCancelButton(top, cmdCancel);
    // OK's handler runs inside forms::Guard under its event name, while Cancel's handler is
    // connected directly. A Raise from failInClick therefore goes through Guard.
    QObject::connect(cmdOK, &QPushButton::clicked, top, [this] { forms::Guard("cmdOK_Click", [this] { cmdOK_Click(); }); });
    QObject::connect(cmdCancel, &QPushButton::clicked, top, [this] { log << "cmdCancel_Click"; });

    Timer1 = Named(new QTimer(top), "Timer1");
    // The timer fires once, 1 ms after something starts it. Nothing in this file starts it.
    Timer1->setSingleShot(true);
    Timer1->setInterval(1);
    QObject::connect(Timer1, &QTimer::timeout, top, [this] { log << "Timer1_Timer"; });
}

void frmAllControls::buildToolbarAndMenus(QWidget* top)
{
    TB_MDI = new forms::Toolbar(top);
    TB_MDI->addSeparator();
    TB_MDI->addButton("New", "Add New record");
    TB_MDI->addSeparator();
    TB_MDI->addButton("Save", "Save", false);     // hidden in the design: never shown, never acts
    TB_MDI->addSeparator();
    TB_MDI->addButton("Close", "Close");
    TB_MDI->addButton("Help", "Help");             // no separator before it
    QObject::connect(TB_MDI, &forms::Toolbar::ButtonClick, top,
                     [this](int position, const QString& key) { TB_MDI_ButtonClick(position, key); });

    mnuBar = Named(new QMenuBar(top), "mnuBar");
    QMenu* file = forms::addMenu(mnuBar, "mnuFile", "&File");
    // Creates the items of the mnuFileOptions array, indexes 0 to 2. Each item's handler logs the
    // index it receives, and only index 0 gets Ctrl+N.
    for (int i : {0, 1, 2})
        forms::addMenuItem(file, "mnuFileOptions", i, QStringList{"&New", "&Open...", "Close"}[i],
                           [this](int index) { log << QStringLiteral("mnuFileOptions_Click %1").arg(index); },
                           i == 0 ? QKeySequence("Ctrl+N") : QKeySequence());
    // The separator takes index 3 of the same array, after the three items.
    forms::addMenuSeparator(file, "mnuFileOptions", 3);
    forms::FindMenuItem(top, "mnuFileOptions", 1)->setEnabled(false);   // greyed
    forms::FindMenuItem(top, "mnuFileOptions", 2)->setVisible(false);   // hidden
    QMenu* project = forms::addActingMenu(mnuBar, "mnuProject", "&Project", [this] { log << "mnuProject_Click"; });
    forms::addMenuItem(project, "mnuProjectList", "Project &List", [this] { log << "mnuProjectList_Click"; });
    QMenu* hiddenMenu = forms::addMenu(mnuBar, "mnuReferences", "&References");
    forms::addMenuItem(hiddenMenu, "mnuReferenceItem", "Item", [this] { log << "mnuReferenceItem_Click"; });
    // The References menu is hidden through its menu action, but its item and handler are still
    // built.
    hiddenMenu->menuAction()->setVisible(false);
    forms::addActingTitle(mnuBar, "mnuLifeStage", "&Life History", [this] { log << "mnuLifeStage_Click"; });
}

void frmAllControls::buildTabs(QWidget* top)
{
    ssTabMain = new forms::TabControl(top, "ssTabMain");
    QWidget* general = ssTabMain->addPage("General");
    ssTabMain->addPage("Diet ");                       // trailing blank kept
    ssTabMain->addPage("Intake");
    // Disables "Intake", index 2; "Diet " at index 1 stays enabled.
    ssTabMain->setTabEnabled(2, false);
    // Click delivers the tab that was left, and ssTabMain_Click reads the new one from the
    // control.
    QObject::connect(ssTabMain, &forms::TabControl::Click, top, [this](int previous) { ssTabMain_Click(previous); });

    auto* grid = new QGridLayout(general);
    lblName = Named(new QLabel(QStringLiteral("Common name:"), general), "lblName");
    txtName = Named(new QLineEdit(general), "txtName");
    grid->addWidget(lblName, 0, 0);
    grid->addWidget(txtName, 0, 1);
    TxtOther = Named(new QLineEdit(general), "TxtOther");
    grid->addWidget(new QLabel(QStringLiteral("Other:"), general), 1, 0);
    grid->addWidget(TxtOther, 1, 1);

    auto* fields = new QHBoxLayout;
    for (int i : {30, 32, 34})   // sparse indexes, as the design has them
        fields->addWidget(txtFields.add(i, new QLineEdit(general), "txtFields"));
    grid->addWidget(new QLabel(QStringLiteral("Fields:"), general), 2, 0);
    grid->addLayout(fields, 2, 1);

    cboUnits = Named(new QComboBox(general), "cboUnits");
    cboUnits->addItems({"g/day", "kg/day", "mg/kg-day"});
    grid->addWidget(new QLabel(QStringLiteral("Units:"), general), 3, 0);
    grid->addWidget(cboUnits, 3, 1);

    fraOptions = Named(new QGroupBox(QStringLiteral("Kind"), general), "fraOptions");
    auto* options = new QVBoxLayout(fraOptions);
    const QStringList kinds{"Mean", "Maximum", "Minimum"};
    // Indexes run from 1, so kinds[i - 1] maps index 1 to "Mean" and index 3 to "Minimum".
    for (int i = 1; i <= 3; ++i)
        options->addWidget(optKind.add(i, new QRadioButton(kinds[i - 1], fraOptions), "optKind"));
    chkIsWet = Named(new QCheckBox(QStringLiteral("Wet weight basis"), fraOptions), "chkIsWet");
    options->addWidget(chkIsWet);
    grid->addWidget(fraOptions, 4, 0, 1, 2);

    lstItems = Named(new QListWidget(general), "lstItems");
    lstItems->addItems({"Overview", "Species", "Weight"});
    lstItems->setMaximumHeight(70);
    imgLogo = Named(new QLabel(general), "imgLogo");
    imgLogo->setPixmap(Logo());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lstItems, 1);
    bottom->addWidget(imgLogo);
    grid->addLayout(bottom, 5, 0, 1, 2);

    txtNotes = Named(new forms::MultiLineTextBox(general), "txtNotes");
    txtNotes->setMaximumHeight(60);
    grid->addWidget(txtNotes, 6, 0, 1, 2);

    forms::onClick(imgLogo, "imgLogo_Click", [this] { log << "imgLogo_Click"; });
    forms::onDblClick(txtName, "txtName_DblClick", [this] { log << "txtName_DblClick"; });
    forms::onLostFocus(txtName, "txtName_LostFocus", [this] { log << "txtName_LostFocus"; });
    forms::onGotFocus(txtName, "txtName_GotFocus", [this] { log << "txtName_GotFocus"; });
    // KeyAscii is taken by reference. The log records the key as it arrived, before the handler
    // zeroes it.
    forms::onKeyPress(TxtOther, "TxtOther_KeyPress", [this](int& KeyAscii) {
        log << QStringLiteral("KeyPress %1").arg(KeyAscii);
        if (KeyAscii != 3 && KeyAscii != 8)
            KeyAscii = 0;   // read-only box that still allows copy and backspace
    });
    forms::onKeyDown(lstItems, "lstItems_KeyDown", [this](int& KeyCode, int Shift) {
        log << QStringLiteral("KeyDown %1 %2").arg(KeyCode).arg(Shift);
    });
    // This connection is made last. Form_Load then strips the entry caused by its own setText.
    QObject::connect(txtName, &QLineEdit::textChanged, top, [this] { log << "txtName_Change"; });
}

void frmAllControls::Form_Load()
{
    // Logs the RecordID stored by Filter, so Filter(7) followed by a load gives "Load 7".
    log << QStringLiteral("Load %1").arg(RecordID);
    txtName->setText(QStringLiteral("Mallard"));
    // Removes every "txtName_Change" entry so far, which also takes out any logged before the
    // load.
    log.removeAll("txtName_Change");
}

void frmAllControls::Form_Activate()
{
    log << "Activate";
    // Unloads from inside Activate, so tests can check that the window stops after that point.
    if (unloadInActivate)
        Unload();
}

void frmAllControls::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    log << QStringLiteral("QueryUnload %1").arg(UnloadMode);
    // cancelQueryUnload is handed back as Cancel unchanged.
    Cancel = cancelQueryUnload;
}

void frmAllControls::Form_Unload(int&) { log << "Unload"; }

void frmAllControls::cmdOK_Click()
{
    log << "cmdOK_Click";
    // Raises error 13 after the click is logged, so the log still shows the click started.
    if (failInClick)
        vb::Raise(13);
    // "after Unload Me" shows whether the handler goes on running after Unload returns.
    if (unloadInsideClick) {
        Unload();
        log << "after Unload Me";
    }
}

void frmAllControls::TB_MDI_ButtonClick(int position, const QString& key)
{
    log << QStringLiteral("TB_MDI_ButtonClick %1 %2").arg(position).arg(key);
}

void frmAllControls::ssTabMain_Click(int PreviousTab)
{
    // With txtName empty, moving from tab 0 to tab 1 logs "ssTabMain_Click 0 -> 1" and then sets
    // the tab back to 0.
    log << QStringLiteral("ssTabMain_Click %1 -> %2").arg(PreviousTab).arg(ssTabMain->Tab());
    // As the scenario editor does: leaving tab 0 for tab 1 with a bad name goes back to tab 0.
    if (PreviousTab == 0 && ssTabMain->Tab() == 1 && txtName->text().isEmpty())
        ssTabMain->setTab(0);
}

frmAskName::frmAskName() : Form(QStringLiteral("frmAskName")) {}

void frmAskName::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Name"));
    txtAnswer = Named(new QLineEdit(top), "txtAnswer");
    cmdControl0 = new QPushButton(QStringLiteral("&OK"), top);
    // The button is named as element 0 of the cmdControl array through setControlName instead of
    // Named.
    forms::setControlName(cmdControl0, "cmdControl", 0);
    auto* layout = new QHBoxLayout(top);
    layout->addWidget(txtAnswer);
    layout->addWidget(cmdControl0);
    // OK and Answer are set before Unload, so they already hold the result when the caller regains
    // control.
    QObject::connect(cmdControl0, &QPushButton::clicked, top, [this] {
        OK = true;
        Answer = txtAnswer->text();
        Unload();
    });
}

// Built as an MDI child, unlike the other two forms.
frmChild::frmChild(const QString& name) : Form(name, forms::FormKind::MdiChild) {}

void frmChild::buildWidgets(QWidget* top)
{
    setCaption(name());
    auto* layout = new QVBoxLayout(top);
    layout->addWidget(new QLabel(name(), top));
}

} // namespace formstest
