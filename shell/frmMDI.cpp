#include "shell/frmMDI.h"

#include "app/AppInit.h"
#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmSelect_SoilIngestion.h"
#include "editor/frmSelect_Species.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/forms/Application.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Files.h"
#include "platform/forms/Os.h"
#include "platform/forms/Menus.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"
#include "projects/frmProjectList.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_IntakeModel.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"
#include "shell/frmSetup.h"
#include "shell/frmShowHelp.h"
#include "shell/frmSplash.h"
#include "species/frmSearch_LifeHistory.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace {

// Help topic of Help > Contents.
constexpr int kContentsHelpID = 1501;

// The main window's first size: the scenario editor whole in its area, on a 1280 x 1024 screen
// less a panel and the window's frame.
constexpr int kStartWidth = 1260;
constexpr int kStartHeight = 940;
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 40;

// How long a status message stays.
constexpr int kStatusMilliseconds = 10000;

// A window that reloads itself while the program closes is unloaded again; a bounded number of
// rounds, so that a window that insists cannot keep the program alive.
constexpr int kShutdownRounds = 3;

const QString WelcomeText = QStringLiteral(
    "Welcome to TOV.  You are a new user.  \r\n"
    "Please complete TOV Setup Information before proceeding.\r\n\r\n"
    "Add User Information on the User Setup tab. \r\n"
    "Add default comments on the Comments Setup tab. \r\n"
    "Add Report header default values on the Report Setup tab.  \r\n\r\n"
    "Thank you!");

} // namespace

frmMDI::frmMDI() : Form(QStringLiteral("frmMDI")) {}

void frmMDI::buildWidgets(QWidget* top)
{
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(top);
    bar->setObjectName(QStringLiteral("mnuBar"));
    bar->setNativeMenuBar(false);
    layout->setMenuBar(bar);
    mdiMain = new QMdiArea(top);
    mdiMain->setObjectName(QStringLiteral("mdiMain"));
    // Child windows larger than the area (a small screen) are reached by scrolling.
    mdiMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiMain->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A child window that closes hands the activation to the one the user was in before it.
    mdiMain->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    layout->addWidget(mdiMain);
    sbStatus = new QStatusBar(top);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    layout->addWidget(sbStatus);
    RestoreWindowSize(top);
    buildMenus(bar);
    forms::setMainWindow(top, mdiMain);
}

QSize frmMDI::StartSize(const QSize& available)
{
    // The window frame (title bar and borders) is not part of the size.
    const QSize frame(kFrameWidth, kFrameHeight);
    return QSize(kStartWidth, kStartHeight).boundedTo(available - frame);
}

namespace {

QString SettingsFile() { return forms::JoinPath(forms::AppPath(), QStringLiteral("Tessamere.ini")); }

// One entry per logon name: users who share the application folder keep their own sizes.
QString SettingsGroup() { return QStringLiteral("MainWindow-") + forms::LogonName(); }

// Only the window's own events: its size and state as the user changes them.
class SizeWatch : public QObject {
public:
    SizeWatch(QObject* parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
            changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

} // namespace

void frmMDI::RestoreWindowSize(QWidget* top)
{
    const QScreen* screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(kStartWidth, kStartHeight);
    settingsFile_ = SettingsFile();
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.beginGroup(SettingsGroup());
    const QSize kept = settings.value(QStringLiteral("Size")).toSize();
    const bool maximized = settings.value(QStringLiteral("Maximized"), false).toBool();
    settings.endGroup();
    lastSize_ = kept.isValid() && !kept.isEmpty() ? kept.boundedTo(available) : StartSize(available);
    lastMaximized_ = maximized;
    top->resize(lastSize_);
    if (maximized)
        top->setWindowState(top->windowState() | Qt::WindowMaximized);
    top->installEventFilter(new SizeWatch(top, [this, top] { NoteWindowSize(top); }));
}

void frmMDI::NoteWindowSize(QWidget* top)
{
    if (!top->isVisible())
        return;
    lastMaximized_ = top->isMaximized();
    if (!lastMaximized_ && !top->isFullScreen() && !top->isMinimized())
        lastSize_ = top->size();
}

void frmMDI::KeepWindowSize()
{
    if (!lastSize_.isValid() || settingsFile_.isEmpty())
        return;
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.beginGroup(SettingsGroup());
    settings.setValue(QStringLiteral("Size"), lastSize_);
    settings.setValue(QStringLiteral("Maximized"), lastMaximized_);
    settings.endGroup();
    settings.sync();
    settingsFile_.clear();
}

void frmMDI::buildMenus(QMenuBar* bar)
{
    QMenu* mnuFile = forms::addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    forms::addMenuItem(mnuFile, QStringLiteral("mnuIniSetup"), QStringLiteral("&Setup..."),
                       forms::GuardedCommand(QStringLiteral("mnuIniSetup_Click"), [this] { mnuIniSetup_Click(); }));
    QAction* mnuBar10 = forms::addMenuSeparator(mnuFile, QStringLiteral("mnuBar10"));
    forms::addMenuItem(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("E&xit"),
                       forms::GuardedCommand(QStringLiteral("mnuExit_Click"), [this] { mnuExit_Click(); }));

    QMenu* mnuProject = forms::addActingMenu(bar, QStringLiteral("mnuProject"), QStringLiteral("Project"),
                                             forms::GuardedCommand(QStringLiteral("mnuProject_Click"), [this] { mnuProject_Click(); }));
    const auto onProject = forms::GuardedIndexCommand(QStringLiteral("mnuProjectOptions_Click"),
                                          [this](int i) { mnuProjectOptions_Click(i); });
    forms::addMenuItem(mnuProject, QStringLiteral("mnuProjectOptions"), 0, QStringLiteral("New..."), onProject,
                       QKeySequence(QStringLiteral("Ctrl+N")));
    forms::addMenuItem(mnuProject, QStringLiteral("mnuProjectOptions"), 1, QStringLiteral("Open..."), onProject,
                       QKeySequence(QStringLiteral("Ctrl+O")));
    QAction* mnuClose = forms::addMenuItem(mnuProject, QStringLiteral("mnuProjectOptions"), 2,
                                           QStringLiteral("Close"), onProject);
    forms::addMenuSeparator(mnuProject, QStringLiteral("mnuProjectOptions"), 3);
    QAction* mnuSave = forms::addMenuItem(mnuProject, QStringLiteral("mnuProjectOptions"), 4, QStringLiteral("&Save"),
                                          onProject, QKeySequence(QStringLiteral("Ctrl+S")));
    QAction* mnuSaveAs = forms::addMenuItem(mnuProject, QStringLiteral("mnuProjectOptions"), 5,
                                            QStringLiteral("Save &As..."), onProject);

    QMenu* mnuDataEntry = forms::addMenu(bar, QStringLiteral("mnuDataEntry"), QStringLiteral("&Data Entry"));
    QAction* mnuReferences = forms::addMenuItem(
        mnuDataEntry, QStringLiteral("mnuReferences"), 0, QStringLiteral("References"),
        forms::GuardedIndexCommand(QStringLiteral("mnuReferences_Click"), [this](int i) { mnuReferences_Click(i); }));
    forms::addMenuItem(mnuDataEntry, QStringLiteral("mnuWldDE"), QStringLiteral("Wildlife Data Entry"),
                       forms::GuardedCommand(QStringLiteral("mnuWldDE_Click"), [this] { mnuWldDE_Click(); }));
    QAction* mnuBar111 = forms::addMenuSeparator(mnuDataEntry, QStringLiteral("mnuBar111"));
    QMenu* mnuGeneric = forms::addSubMenu(mnuDataEntry, QStringLiteral("mnuWLDGenericData"),
                                          QStringLiteral("Generic Data Entry"));
    forms::addMenuItem(mnuGeneric, QStringLiteral("mnuIntakeModel"), QStringLiteral("Allometric Equations"),
                       forms::GuardedCommand(QStringLiteral("mnuIntakeModel_Click"), [this] { mnuIntakeModel_Click(); }));
    forms::addMenuItem(mnuGeneric, QStringLiteral("mnuAE"), QStringLiteral("Assimilation Efficiency"),
                       forms::GuardedCommand(QStringLiteral("mnuAE_Click"), [this] { mnuAE_Click(); }));
    forms::addMenuItem(mnuGeneric, QStringLiteral("mnuGE"), QStringLiteral("Gross Energy"),
                       forms::GuardedCommand(QStringLiteral("mnuGE_Click"), [this] { mnuGE_Click(); }));
    forms::addMenuItem(mnuGeneric, QStringLiteral("mnuWaterConversion"), QStringLiteral("Moisture"),
                       forms::GuardedCommand(QStringLiteral("mnuWaterConversion_Click"), [this] { mnuWaterConversion_Click(); }));
    forms::addMenuItem(mnuGeneric, QStringLiteral("mnuSoilIngestion"), QStringLiteral("Soil Ingestion"),
                       forms::GuardedCommand(QStringLiteral("mnuSoilIngestion_Click"), [this] { mnuSoilIngestion_Click(); }));
    forms::addMenuItem(mnuGeneric, QStringLiteral("mnuTrophicLevel"), QStringLiteral("Trophic Level"),
                       forms::GuardedCommand(QStringLiteral("mnuTrophicLevel_Click"), [this] { mnuTrophicLevel_Click(); }));

    forms::addActingTitle(bar, QStringLiteral("mnuLifeStage"), QStringLiteral("Life History"),
                          forms::GuardedCommand(QStringLiteral("mnuLifeStage_Click"), [this] { mnuLifeStage_Click(); }));

    QMenu* mnuHelp = forms::addMenu(bar, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    forms::addMenuItem(mnuHelp, QStringLiteral("mnuContents"), QStringLiteral("&Contents"),
                       forms::GuardedCommand(QStringLiteral("mnuContents_Click"), [this] { mnuContents_Click(); }));
    forms::addMenuSeparator(mnuHelp, QStringLiteral("mnuSep3"));
    forms::addMenuItem(mnuHelp, QStringLiteral("mnuAboutZAPH"), QStringLiteral("&About ..."),
                       forms::GuardedCommand(QStringLiteral("mnuAboutZAPH_Click"), [this] { mnuAboutZAPH_Click(); }));

    // Close, Save and Save As stay hidden: the project editor switches their availability on and
    // off, and hidden they can never be chosen (Close would end the program without saving).
    for (QAction* item : {mnuClose, mnuSave, mnuSaveAs}) {
        item->setEnabled(false);
        item->setVisible(false);
    }
    // References (its picker needs a caller row to write into) and the two separators are
    // shown greyed.
    for (QAction* item : {mnuReferences, mnuBar10, mnuBar111})
        item->setEnabled(false);
}

void frmMDI::Form_Load()
{
    MDIForm_Load();
}

void frmMDI::MDIForm_Load()
{
    try {
        gProject = std::make_shared<clsProject>();
        gScenario = std::make_shared<clsScenario>();
        setCaption(QStringLiteral("Tessamere (Version: %1.%2.%3)").arg(App::Major).arg(App::Minor).arg(App::Revision));
        gUserName = Utilities::NetworkUserName();
        if (gUserName.isEmpty())
            return;   // nobody to register; the box has been shown
        bool lookupFailed = false;
        if (Utilities::IsValidUser(gUserName, &lookupFailed)) {
            ShowProjectList();
            return;
        }
        // A failing lookup is not a new user: registering would add the same user again.
        if (!lookupFailed)
            RegisterNewUser();
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("MDIForm_Load"));
    }
}

void frmMDI::RegisterNewUser()
{
    // Registration that failed has shown its box and stored nothing: no welcome to a user who
    // is not there.
    if (!AppInit::AddUser())
        return;
    forms::MsgBox(WelcomeText, forms::vbInformation);
    ShowSetup();
}

void frmMDI::ShowProjectList()
{
    forms::Default<frmProjectList>().Show(forms::vbModeless);
}

void frmMDI::ShowSetup()
{
    forms::Default<frmSetup>().Show(forms::vbModeless);
}

void frmMDI::ShowStatus(const QString& Text)
{
    auto& main = forms::Default<frmMDI>();
    if (main.isLoaded() && main.sbStatus)
        main.sbStatus->showMessage(Text, kStatusMilliseconds);
}

// The main window's close (its close box, File > Exit): each window first closes as the user's
// close would, so that what it saves on closing is saved; one that refuses keeps the program
// running.
void frmMDI::Form_Unload(int& Cancel)
{
    if (!forms::IsClosing() && !CloseOtherWindows()) {
        Cancel = 1;
        return;
    }
    MDIForm_Unload();
}

bool frmMDI::CloseOtherWindows()
{
    const std::vector<forms::Form*> loaded = forms::LoadedForms();
    for (auto form = loaded.rbegin(); form != loaded.rend(); ++form)
        if (*form != this && (*form)->isLoaded() && !(*form)->Unload(forms::vbFormMDIForm))
            return false;
    return true;
}

void frmMDI::MDIForm_Unload()
{
    // Every other window closes with its own close handling (the scenario editor saves); the
    // closing flag tells those handlers not to start anything new, such as reopening a project.
    forms::setClosing(true);
    for (int round = 0; round < kShutdownRounds; ++round) {
        bool othersLoaded = false;
        for (forms::Form* form : forms::LoadedForms()) {
            if (form == this)
                continue;
            othersLoaded = true;
            form->Unload(forms::vbFormMDIForm);
        }
        if (!othersLoaded)
            break;
    }
    for (forms::Form* form : forms::LoadedForms())
        if (form != this)
            form->Hide();
    forms::setMainWindow(nullptr, nullptr);
    QCoreApplication::quit();
}

QString frmMDI::PuF_GetFile()
{
    try {
        dlgFindDB.Filter = QStringLiteral("(*.mdb)|*.mdb");
        dlgFindDB.CancelError = true;
        dlgFindDB.DialogTitle = QStringLiteral("Select File Name");
        dlgFindDB.ShowSave();
        // The path is returned as chosen: file names on this system are case-sensitive.
        return dlgFindDB.FileName;
    } catch (const vb::Error& e) {
        if (e.Number() != 32755)
            Utilities::ShowError(e, QStringLiteral("PuF_GetFile"));
        return QString();
    }
}

void frmMDI::mnuIniSetup_Click()
{
    ShowSetup();
}

void frmMDI::mnuExit_Click()
{
    // The main window itself is closed only once every other window has closed; without a main
    // window (loaded) the others are closed all the same.
    if (!CloseOtherWindows() || !Unload())
        return;
    forms::End();
}

void frmMDI::mnuProject_Click()
{
    ShowProjectList();
}

void frmMDI::mnuProjectOptions_Click(int Index)
{
    switch (Index) {
    case 0:
        gProject->AddNew();
        break;
    case 1:
        gProject->Clear();
        gProject->OpenFile();
        break;
    case 2:
        forms::End();
        break;
    case 4:
        gProject->Save();
        gProject->SetCmd(true);
        break;
    default:   // 5, Save As: nothing
        break;
    }
}

// The windows below join the menu together with their own list and picker windows.
void frmMDI::mnuReferences_Click(int Index)
{
    (void)Index;
}

// Species data entry starts from the species list, which opens a species for editing.
void frmMDI::mnuWldDE_Click()
{
    auto& picker = forms::Default<frmSelect_Species>();
    picker.Caller = QStringLiteral("Menu");
    picker.Filter(gScenario ? gScenario->ScenarioID : 0, QStringLiteral("Write"), QStringLiteral("tblWildlife"),
                  QStringLiteral("ScenarioID"));
    picker.Show(forms::vbModeless);
}
// The exposure-factor lists open for browsing over all their rows.
void frmMDI::mnuIntakeModel_Click() { forms::Default<frmSelect_IntakeModel>().ShowForBrowsing(); }
void frmMDI::mnuAE_Click() { forms::Default<frmSelect_AE>().ShowForBrowsing(); }
void frmMDI::mnuGE_Click() { forms::Default<frmSelect_GE>().ShowForBrowsing(); }
void frmMDI::mnuWaterConversion_Click() { forms::Default<frmSelect_WaterConversion>().ShowForBrowsing(); }
// The soil-ingestion list from the menu is a browse window: it has no scenario row to fill.
void frmMDI::mnuSoilIngestion_Click()
{
    auto& picker = forms::Default<frmSelect_SoilIngestion>();
    picker.SelectMode = false;
    picker.Filter(0, QStringLiteral("Write"), QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"), 0);
    picker.Show(forms::vbModeless);
}
void frmMDI::mnuTrophicLevel_Click() { forms::Default<frmSelect_TrophicLevel>().ShowForBrowsing(); }

// The life-history search from the menu only browses: it has no caller row to fill.
void frmMDI::mnuLifeStage_Click()
{
    auto& search = forms::Default<frmSearch_LifeHistory>();
    search.Filter(0, frmSearch_LifeHistory::BrowseTable, frmSearch_LifeHistory::BrowseTable);
    search.Show(forms::vbModeless);
}

void frmMDI::mnuContents_Click()
{
    ShowHelpTopic(kContentsHelpID);
}

void frmMDI::mnuAboutZAPH_Click()
{
    forms::Default<frmSplash>().Show(forms::vbModal);
}
