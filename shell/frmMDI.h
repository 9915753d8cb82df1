#pragma once
// The main window: the menu bar that opens every other window, the area the child windows live
// in, the start of a run (user check) and the end of the program.
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QSize>
#include <QString>

class QMdiArea;
class QMenuBar;
class QStatusBar;

class frmMDI : public forms::Form {
public:
    frmMDI();

    // Asks for a database file (save-file form, so a new name is accepted); the path as chosen,
    // or "" when the user cancelled.
    QString PuF_GetFile();

    // The main window's size at a user's first start on a screen whose free area is `available`:
    // room for the scenario editor whole beside nothing else (1260 x 940 on a 1280 x 1024
    // screen), never more than the screen.
    static QSize StartSize(const QSize& available);
    // Keeps the main window's size (and whether it was maximised) as the user left it, for the
    // user's next start: the settings file "Tessamere.ini" in the application folder. Start-up's
    // end calls it on every way out.
    void KeepWindowSize();

    // Says `Text` in the main window's status line for a while (a save done, not worth a box).
    // Nothing while the main window is not loaded.
    static void ShowStatus(const QString& Text);

    // Menu handlers, one per item, named after the item. File > Exit (also the scenario
    // editor's) closes every other window through its own close, as the user's close would (the
    // scenario editor saves), then ends the program; a window that refuses to close (a value it
    // cannot store, said in its message) stays and the program goes on.
    void mnuIniSetup_Click();
    void mnuExit_Click();
    void mnuProject_Click();
    void mnuProjectOptions_Click(int Index);
    void mnuReferences_Click(int Index);
    void mnuWldDE_Click();
    void mnuIntakeModel_Click();
    void mnuAE_Click();
    void mnuGE_Click();
    void mnuWaterConversion_Click();
    void mnuSoilIngestion_Click();
    void mnuTrophicLevel_Click();
    void mnuLifeStage_Click();
    void mnuContents_Click();
    void mnuAboutZAPH_Click();

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void buildMenus(QMenuBar* bar);
    // Closes every loaded window but this one through its own close, the latest opened first;
    // false as soon as one refused (it stays open, the rest with it).
    bool CloseOtherWindows();
    void MDIForm_Load();
    void MDIForm_Unload();
    void RegisterNewUser();
    // The two windows a run starts in: the project list for a known user, the system setup
    // window for a new one.
    void ShowProjectList();
    void ShowSetup();

    void RestoreWindowSize(QWidget* top);
    void NoteWindowSize(QWidget* top);

    forms::CommonDialog dlgFindDB;
    QPointer<QMdiArea> mdiMain;
    QPointer<QStatusBar> sbStatus;
    // The size the user left the window at (its normal size while maximised).
    QSize lastSize_;
    bool lastMaximized_ = false;
    // The settings file of the application folder the window was opened in ("" once written).
    QString settingsFile_;
};
