#pragma once
// The window base class. Every window of the program derives from Form and has exactly one
// default instance for the whole run, reached with forms::Default<T>(). Its members (the state
// an entry procedure such as Filter stores) live as long as the program; its widgets exist only
// while it is loaded. Loading builds the widgets (buildWidgets) and runs Form_Load; unloading
// runs Form_QueryUnload, the unload hooks and Form_Unload, then destroys the widgets and keeps
// the members.
//
// Usage (a window of the program):
//
//   class frmExample : public forms::Form {
//   public:
//       frmExample() : Form("frmExample") {}            // Form("frmTOV", FormKind::MdiChild)
//       void Filter(int id) { RecordID = id; }           // touches no control: does not load
//       void ShowTotal(int n) { Load(); lblTotal->setText(QString::number(n)); }  // touches one
//       int RecordID = 0;                                // member: survives unloading
//   protected:
//       void buildWidgets(QWidget* top) override {       // the window's design
//           setCaption("Example");
//           lblTotal = new QLabel(top);
//           lblTotal->setObjectName("lblTotal");         // objectName = the design's control name
//           cmdOK = new QPushButton("&OK", top);
//           cmdOK->setObjectName("cmdOK");
//           auto* layout = new QVBoxLayout(top);           // Qt layouts, so windows resize well
//           layout->addWidget(lblTotal);
//           layout->addWidget(cmdOK);
//           QObject::connect(cmdOK, &QPushButton::clicked, top,
//                            [this] { forms::Guard("cmdOK_Click", [&] { cmdOK_Click(); }); });
//       }
//       void Form_Load() override { ... }                // runs after buildWidgets, once per load
//   private:
//       void cmdOK_Click() { Unload(); }                 // "Unload Me"
//       QPointer<QLabel> lblTotal;                       // control members: QPointer, so that they
//       QPointer<QPushButton> cmdOK;                     //   read null once the widgets are gone
//   };
//
//   forms::Default<frmExample>().Filter(5);
//   forms::Default<frmExample>().Show(forms::vbModal);  // returns when the window hides or unloads
//
// A public procedure that touches a control calls Load() first (loading the window invisibly,
// as the first touch of a control does). Control arrays: see Controls.h. Toolbars, tabs and
// menus: Toolbar.h, TabControl.h, Menus.h. Handlers must not let exceptions out (forms::Guard).
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QMdiSubWindow;

namespace forms {

enum class FormKind {
    TopLevel,   // a window of its own, owned by the main window (floats above it)
    MdiChild,   // a child window in the main window's MDI area (a top-level one without MDI area)
};

enum ShowMode { vbModeless = 0, vbModal = 1 };

// Why a window unloads (the UnloadMode of Form_QueryUnload).
enum UnloadMode {
    vbFormControlMenu = 0,   // the user closed it (title-bar close box)
    vbFormCode = 1,          // Unload in code
    vbAppWindows = 2,
    vbAppTaskManager = 3,
    vbFormMDIForm = 4,       // the main window is closing and unloads every window
    vbFormOwner = 5,
};

class Form {
public:
    explicit Form(QString name, FormKind kind = FormKind::TopLevel);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }
    FormKind kind() const { return kind_; }

    // The loaded window's top widget; nullptr when not loaded.
    QWidget* widget() const;
    bool isLoaded() const { return loaded_; }
    bool isVisible() const;

    // Loads the window invisibly when it is not loaded (builds the widgets, runs Form_Load).
    void Load();
    // Loads when needed and shows the window. Modeless returns at once; modal runs a nested
    // event loop until the window hides or unloads. A modal show of a window already shown
    // modeless hides it and shows it again modally. A loaded hidden window shown again does
    // not run Form_Load.
    void Show(int mode = vbModeless);
    void Hide();
    // Unloads the window: Form_QueryUnload (may cancel), the unload hooks in order (a check
    // may cancel), Form_Unload (may cancel), then the widgets go. Returns false when a handler
    // or a check cancelled: the window stays loaded as it was. While the main window closes
    // (IsClosing) a cancel is ignored so that the program ends.
    bool Unload(int unloadMode = vbFormCode);
    // Closes the window as the user does: its Close command (RunCloseCommand) when it offers
    // one, else the title-bar close box (Unload(vbFormControlMenu)). True when the window is
    // gone (unloaded, or hidden by its command); false when it stays, e.g. after a refused value
    // whose message was shown and whose box has the focus. A window not loaded is closed.
    bool CloseWindow();
    // Brings the window to the front and makes it the active window (fires Form_Activate when
    // it was not the active one).
    void Activate();

    // The window's caption (title bar); loads the window.
    QString Caption();
    void setCaption(const QString& caption);

    // Runs `hook` when the window unloads, after Form_QueryUnload did not cancel and before
    // Form_Unload; hooks registered during one load run in order and are cleared after unload.
    void addUnloadHook(std::function<void()> hook);
    // The same for a hook that may keep the window: false cancels the unload (the hooks after it
    // and Form_Unload do not run), as a cancel of Form_QueryUnload does. The hook has told the
    // user why.
    void addUnloadCheck(std::function<bool()> check);

    // True while the window is shown modally.
    bool isModal() const { return modalLoop_ != nullptr; }

    // The window's help topic, for F1 when the focused control has none of its own (a control's
    // own topic is its "HelpContextID" property). Default: the top widget's "HelpContextID"
    // property, 0 when unset.
    virtual int32_t FormHelpContextID() const;
    // Gives the focus to the first control in tab order that can take it (the window keeps a
    // control it focused itself). Show does this when a window opens; callers do it after New.
    void FocusFirstControl();

    // Runs the window's Close command as the user's click does: the toolbar's "Close" button
    // when it is shown and enabled, else a shown and enabled "cmdClose" button. False (and
    // nothing happens) when the window offers neither. Escape does this in every window that
    // closes on Escape, when no control of the window used the key itself.
    bool RunCloseCommand();

protected:
    // Whether Escape closes the window the way its Close command does (the default). A window
    // the user works in for long, whose close ends a piece of work, says no.
    virtual bool ClosesOnEscape() const { return true; }
    // Builds the window's widgets as children of `top` (called by Load, before Form_Load).
    virtual void buildWidgets(QWidget* top) = 0;
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel; (void)UnloadMode; }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }

private:
    friend void DiscardAllForms();
    void createTopWidget();
    void destroyWidgets();
    void showModeless();
    void showModal();
    bool runUnloadHandlers(int unloadMode);
    void placeInMdiArea();
    void takeOutOfMdiArea();
    static void watchMdiArea();
    bool handleCloseRequest();
    void fireActivate();

    QString name_;
    FormKind kind_;
    bool loaded_ = false;
    bool unloading_ = false;
    bool showing_ = false;
    // Raised and asked to be active by a modeless show, and not deactivated or hidden since.
    bool keptInFront_ = false;
    QPointer<QWidget> top_;
    QPointer<QMdiSubWindow> subWindow_;
    QEventLoop* modalLoop_ = nullptr;
    std::vector<std::function<bool()>> unloadHooks_;
    class CloseFilter;
    CloseFilter* closeFilter_ = nullptr;
};

// Places a window of its own before it is shown: owned by the main window when it has no owner
// (so the window manager keeps it above it) and, while the main window is shown, centred in its
// child-window area and wholly inside it (below the menus), shrunk to fit when larger; the main
// window itself (or a window while it is hidden) centred and wholly on its screen. A window is
// never shrunk below the size its controls need while the screen has room for it; a maximised
// window is left as it is. Every window of its own is placed so when it is first shown
// (Form::Show and the help viewer do it).
void PlaceOnScreen(QWidget* window);
// A child window opens wholly inside the main window's area: shrunk to the area when larger
// (the area scrolls only for a window whose controls need more room than it has) and moved in
// from its edges. Form::Show does it when a child window opens.
void FitIntoMdiArea(QMdiSubWindow* subWindow);

// F1 anywhere in the program asks for the help topic of the focused control: its own
// "HelpContextID" property or the nearest enclosing control's, else its window's
// FormHelpContextID(). The application installs what opens the help at that id; returns the
// previous handler.
using ContextHelpHandler = std::function<void(int32_t contextId)>;
ContextHelpHandler setContextHelpHandler(ContextHelpHandler handler);
// The help topic F1 would open for `control` (0 when none).
int32_t ContextHelpID(const QWidget* control);

// Every window instance created so far, by name; nullptr when none was created yet.
Form* FindForm(const QString& name);
// The window the user works in: the one last shown or activated that is still shown; nullptr
// for none.
Form* ActiveForm();
// The loaded window a widget belongs to (the nearest window whose top widget holds it); nullptr
// for none.
Form* FormOf(const QWidget* widget);
// The loaded windows in load order (a window loaded again moves to the end).
std::vector<Form*> LoadedForms();
// How many loads a touch of a closed window's control caused (Load outside Show) since the
// start: code that should guard with isLoaded() shows up here in tests.
int TouchLoadCount();
// Unloads every loaded window, one by one in load order, from a snapshot of the list
// (the main window's close). Returns false when a window refused (never while IsClosing()).
bool UnloadAll(int unloadMode = vbFormMDIForm);
// Destroys every loaded window's widgets without running any handler or unload hook (after
// End, and between tests). Members are kept.
void DiscardAllForms();

// The default instance of a window class: created on first use, lives for the whole run.
template <class T>
T& Default()
{
    static T* instance = new T();   // never destroyed: members outlive every window
    return *instance;
}

// Test hook for modal windows: when installed, a modal show calls it right after the window is
// shown (instead of waiting in an event loop); it acts as the user and should close the window.
// If the window is still shown when the hook returns, it is hidden and the show returns.
using ModalHook = std::function<void(Form& form)>;
ModalHook setModalHook(ModalHook hook);

// Fires Form_Activate as the user's switch to this window would (MDI children; tests).
void ActivateForm(Form& form);

} // namespace forms
