#include "platform/forms/Form.h"

#include "platform/forms/Application.h"
#include "platform/forms/StandOver.h"
#include "platform/forms/Toolbar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <map>

namespace forms {

namespace {

std::vector<Form*>& allForms()
{
    static std::vector<Form*> forms;
    return forms;
}

std::vector<Form*>& loadOrder()
{
    static std::vector<Form*> order;
    return order;
}

void removeFrom(std::vector<Form*>& list, Form* form)
{
    list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

ModalHook gModalHook;
int gTouchLoads = 0;

// Activation, as the original's Form_Activate understood it. `gActiveChild` is the active MDI
// child: Qt re-announces the same child whenever the main window is activated again, which
// must not count as a new activation. `gActiveForm` is the window the user works in (MDI child
// or top-level); a modal window hands it back to its opener when it closes.
Form* gActiveChild = nullptr;
Form* gActiveForm = nullptr;
QPointer<QMdiArea> gWatchedArea;

// The child window that was active when another child window opened over it, and whether it was
// maximised then: when the opened one closes, the user is back in it as it was (a picker's Select
// returns to the scenario editor, maximised when it was).
struct Opener {
    QPointer<QMdiSubWindow> window;
    bool maximized = false;
};
std::map<const Form*, Opener>& openers()
{
    static std::map<const Form*, Opener> map;
    return map;
}

void ReturnToOpener(const Form* form)
{
    const auto it = openers().find(form);
    if (it == openers().end())
        return;
    const Opener opener = it->second;
    openers().erase(it);
    QMdiArea* area = mdiArea();
    if (!opener.window || !area || !opener.window->isVisible() || IsEnding() || IsClosing())
        return;
    if (opener.maximized && !opener.window->isMaximized())
        opener.window->showMaximized();
    area->setActiveSubWindow(opener.window);
}

// The window the user works in once `form` is gone from the screen: the active MDI child, which
// stays active while floating windows come and go. Without this a modal window opened after a
// floating one closed would have no opener, and the scenario editor would miss its re-read.
void leaveActiveForm(const Form* form)
{
    if (gActiveChild == form)
        gActiveChild = nullptr;
    if (gActiveForm == form)
        gActiveForm = gActiveChild && gActiveChild->isVisible() ? gActiveChild : nullptr;
}

// A child window just opened takes the keyboard, so that Escape closes it at once: the control
// that had the focus in it before, else its first control. Left alone, the focus stays on the
// sub window's frame, where no key reaches the window. The sub window sets its focus once the
// activation is handled, so the move waits for that.
void TakeKeyboard(Form& form, QWidget* top)
{
    QTimer::singleShot(0, top, [&form, top] {
        if (gActiveChild != &form || !form.isVisible())
            return;   // closed or left again before the move
        QWidget* had = top->focusWidget();
        if (had && (had->focusPolicy() & Qt::TabFocus) && had->isVisibleTo(top))
            had->setFocus(Qt::OtherFocusReason);
        else
            form.FocusFirstControl();
    });
}

} // namespace

// Turns the title-bar close box into Unload(vbFormControlMenu), so that QueryUnload can refuse,
// and Escape into the window's Close command. Escape reaches the window only when the control
// that had it let it pass: an open list, a grid cell being edited or a Cancel button keep
// their own meaning of the key.
class Form::CloseFilter : public QObject {
public:
    CloseFilter(Form* form, QObject* parent) : QObject(parent), form_(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != form_->top_.data() || !form_->loaded_)
            return false;
        // Another window active, or this one hidden: it may be behind another window now.
        if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide)
            form_->keptInFront_ = false;
        if (event->type() == QEvent::KeyPress)
            return escapePressed(static_cast<QKeyEvent*>(event));
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        if (!IsEnding())
            form_->handleCloseRequest();
        return true;
    }

private:
    bool escapePressed(QKeyEvent* key)
    {
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || IsEnding()
            || !form_->ClosesOnEscape())
            return false;
        if (!form_->RunCloseCommand())
            return false;
        key->accept();
        return true;
    }

    Form* form_;
};

// The window a widget belongs to (its top widget carries the window's name).
Form* FormOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        for (Form* form : allForms())
            if (form->widget() == w)
                return form;
    return nullptr;
}


Form::Form(QString name, FormKind kind) : name_(std::move(name)), kind_(kind)
{
    allForms().push_back(this);
}

int32_t Form::FormHelpContextID() const
{
    return top_ ? top_->property("HelpContextID").toInt() : 0;
}

void Form::FocusFirstControl()
{
    if (!loaded_ || !top_)
        return;
    for (QWidget* w = top_->nextInFocusChain(); w && w != top_; w = w->nextInFocusChain()) {
        if (!top_->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(top_))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

bool Form::RunCloseCommand()
{
    if (!loaded_ || !top_)
        return false;
    // Only the window's own controls: the main window holds the child windows in its area.
    for (auto* bar : top_->findChildren<Toolbar*>(QStringLiteral("TB_MDI"))) {
        const int position = bar->position(QStringLiteral("Close"));
        if (position > 0 && FormOf(bar) == this && bar->isVisibleTo(top_) && bar->click(position))
            return true;
    }
    for (auto* button : top_->findChildren<QAbstractButton*>(QStringLiteral("cmdClose"))) {
        if (FormOf(button) == this && button->isVisibleTo(top_) && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

Form::~Form()
{
    removeFrom(allForms(), this);
    removeFrom(loadOrder(), this);
    leaveActiveForm(this);
    openers().erase(this);
}

QWidget* Form::widget() const { return loaded_ ? top_.data() : nullptr; }

bool Form::isVisible() const
{
    if (!loaded_ || !top_)
        return false;
    return subWindow_ ? subWindow_->isVisible() && !top_->isHidden() : top_->isVisible();
}

void Form::Load()
{
    if (loaded_)
        return;
    if (!showing_)
        ++gTouchLoads;
    createTopWidget();
    loaded_ = true;
    loadOrder().push_back(this);
    buildWidgets(top_);
    Guard(name_ + QStringLiteral(".Form_Load"), [this] { Form_Load(); });
}

void Form::createTopWidget()
{
    top_ = new QWidget(mainWindow(), Qt::Window);
    top_->setObjectName(name_);
    keptInFront_ = false;
    closeFilter_ = new CloseFilter(this, top_);
    top_->installEventFilter(closeFilter_);
}

void Form::Show(int mode)
{
    showing_ = true;
    Load();
    showing_ = false;
    if (!loaded_)   // Form_Load unloaded the window again
        return;
    if (mode == vbModal)
        showModal();
    else
        showModeless();
}

void Form::showModeless()
{
    if (kind_ == FormKind::MdiChild && mdiArea() && !isModal()) {
        const bool wasActive = gActiveChild == this && isVisible();
        const bool opening = !subWindow_ || !subWindow_->isVisible();
        if (opening && gActiveChild && gActiveChild != this && gActiveChild->subWindow_
            && gActiveChild->subWindow_->isVisible())
            openers()[this] = {gActiveChild->subWindow_, gActiveChild->subWindow_->isMaximized()};
        placeInMdiArea();
        top_->show();
        subWindow_->show();
        if (opening)
            FitIntoMdiArea(subWindow_);
        mdiArea()->setActiveSubWindow(subWindow_);   // may announce the activation itself
        if (opening)
            TakeKeyboard(*this, top_);
        if (!wasActive && gActiveChild != this) {
            gActiveChild = this;
            gActiveForm = this;
            fireActivate();
        }
        return;
    }
    const bool wasShown = top_->isVisible();
    if (!wasShown)
        PlaceOnScreen(top_);
    top_->show();
    // A window raised here that has been the active window ever since is in front still: raising
    // and activating it again would change nothing on the screen, and a window system answers
    // each request all the same (a window shown again for other rows, for example).
    if (!wasShown || !keptInFront_ || !top_->isActiveWindow() || top_->isMinimized()) {
        top_->raise();
        top_->activateWindow();
        keptInFront_ = true;
    }
    if (!wasShown && !top_->focusWidget())
        FocusFirstControl();
    if (!wasShown || gActiveForm != this) {
        gActiveForm = this;
        fireActivate();
    }
}

void Form::showModal()
{
    if (isModal())
        return;   // already waiting for this window
    // A window shown modeless is shown again modally (the original refused with error 400).
    if (isVisible())
        Hide();
    takeOutOfMdiArea();
    Form* opener = gActiveForm;
    // Where the keyboard was: a window system gives it back to the window under a closed modal
    // window, not to a control, so the program does.
    const QPointer<QWidget> hadKeyboard = QApplication::focusWidget();
    top_->setWindowModality(Qt::ApplicationModal);
    PlaceOnScreen(top_);
    top_->show();
    top_->raise();
    top_->activateWindow();
    if (!top_->focusWidget())
        FocusFirstControl();
    gActiveForm = this;

    QEventLoop loop;
    modalLoop_ = &loop;
    fireActivate();
    // Form_Activate may have closed the window again: then there is nothing to wait for.
    if (loaded_ && top_->isVisible() && !IsEnding()) {
        if (gModalHook) {
            gModalHook(*this);
        } else {
            const WaitingLoop waiting;
            loop.exec();
        }
    }
    modalLoop_ = nullptr;
    if (loaded_ && top_) {
        top_->hide();
        top_->setWindowModality(Qt::NonModal);
    }
    // Back to the opener: the user returns to it from a modal window of the program.
    leaveActiveForm(this);
    if (hadKeyboard && hadKeyboard->isVisible() && hadKeyboard->isEnabled() && !IsEnding()) {
        hadKeyboard->window()->activateWindow();
        hadKeyboard->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (opener && opener->isVisible() && !IsEnding()) {
        gActiveForm = opener;
        opener->fireActivate();
    }
}

void Form::Hide()
{
    if (!loaded_ || !top_)
        return;
    if (subWindow_)
        subWindow_->hide();
    else
        top_->hide();
    leaveActiveForm(this);
    ReturnToOpener(this);
    if (modalLoop_)
        modalLoop_->quit();
}

bool Form::Unload(int unloadMode)
{
    if (!loaded_ || unloading_)
        return true;
    if (IsEnding()) {   // End: nothing of the window's own runs any more
        destroyWidgets();
        return true;
    }
    unloading_ = true;
    const bool unloaded = runUnloadHandlers(unloadMode);
    unloading_ = false;
    if (unloaded)
        destroyWidgets();
    return unloaded;
}

bool Form::runUnloadHandlers(int unloadMode)
{
    int cancel = 0;
    Guard(name_ + QStringLiteral(".Form_QueryUnload"), [&] { Form_QueryUnload(cancel, unloadMode); });
    if (cancel && !IsClosing())
        return false;
    // A snapshot: a hook may register others (they run at the next unload).
    const auto hooks = unloadHooks_;
    for (const auto& hook : hooks) {
        bool keep = false;
        Guard(name_ + QStringLiteral(".Unload"), [&] { keep = !hook(); });
        if (keep && !IsClosing())
            return false;
    }
    cancel = 0;
    Guard(name_ + QStringLiteral(".Form_Unload"), [&] { Form_Unload(cancel); });
    return !cancel || IsClosing();
}

void Form::destroyWidgets()
{
    if (!loaded_)
        return;
    loaded_ = false;
    unloadHooks_.clear();
    removeFrom(loadOrder(), this);
    leaveActiveForm(this);
    // The modal show ends; the window may be shown (modally) again before that show's frame
    // returns, e.g. by a window it opened on its way out.
    if (modalLoop_) {
        modalLoop_->quit();
        modalLoop_ = nullptr;
    }
    // Deleted later: the window may be unloading from inside one of its own handlers
    // ("Unload Me"), whose widget is still on the call stack, also when that handler then waits
    // for a modal window or a box (DeleteWhenBack).
    QObject* outer = subWindow_ ? static_cast<QObject*>(subWindow_.data()) : top_.data();
    if (subWindow_)
        subWindow_->hide();
    if (top_)
        top_->hide();
    DeleteWhenBack(outer);
    top_ = nullptr;
    subWindow_ = nullptr;
    closeFilter_ = nullptr;
    ReturnToOpener(this);
}

void Form::Activate()
{
    if (!isVisible())
        return;
    if (subWindow_ && mdiArea()) {
        if (gActiveChild == this)
            return;
        mdiArea()->setActiveSubWindow(subWindow_);
        gActiveChild = this;
    } else if (gActiveForm == this) {
        return;
    }
    gActiveForm = this;
    fireActivate();
}

QString Form::Caption()
{
    Load();
    return top_ ? top_->windowTitle() : QString();
}

void Form::setCaption(const QString& caption)
{
    Load();
    if (top_)
        top_->setWindowTitle(caption);
}

void Form::addUnloadHook(std::function<void()> hook)
{
    unloadHooks_.push_back([hook = std::move(hook)] {
        hook();
        return true;
    });
}

void Form::addUnloadCheck(std::function<bool()> check) { unloadHooks_.push_back(std::move(check)); }

bool Form::CloseWindow()
{
    if (!loaded_)
        return true;
    const bool wasVisible = isVisible();
    if (!RunCloseCommand())
        Unload(vbFormControlMenu);
    return !loaded_ || (wasVisible && !isVisible());
}

void Form::placeInMdiArea()
{
    if (subWindow_ || !mdiArea())
        return;
    watchMdiArea();
    top_->setWindowModality(Qt::NonModal);
    subWindow_ = mdiArea()->addSubWindow(top_);
    subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
    subWindow_->resize(subWindow_->sizeHint());
}

void Form::takeOutOfMdiArea()
{
    if (!subWindow_)
        return;
    QMdiSubWindow* sub = subWindow_;
    subWindow_ = nullptr;
    if (gActiveChild == this)
        gActiveChild = nullptr;
    sub->setWidget(nullptr);
    top_->setParent(mainWindow(), Qt::Window);
    sub->deleteLater();
}

void Form::watchMdiArea()
{
    if (gWatchedArea == mdiArea())
        return;
    gWatchedArea = mdiArea();
    QObject::connect(mdiArea(), &QMdiArea::subWindowActivated, mdiArea(), [](QMdiSubWindow* sub) {
        if (!sub || IsEnding())
            return;
        // A snapshot: Form_Activate may load or unload windows.
        for (Form* f : LoadedForms()) {
            if (f->subWindow_ != sub)
                continue;
            gActiveForm = f;   // the user is back in the active child (no new activation)
            if (gActiveChild != f) {
                gActiveChild = f;
                f->fireActivate();
            }
            return;
        }
    });
}

bool Form::handleCloseRequest() { return Unload(vbFormControlMenu); }

void Form::fireActivate()
{
    Guard(name_ + QStringLiteral(".Form_Activate"), [this] { Form_Activate(); });
}

Form* FindForm(const QString& name)
{
    for (Form* f : allForms())
        if (f->name().compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

std::vector<Form*> LoadedForms() { return loadOrder(); }

int TouchLoadCount() { return gTouchLoads; }

bool UnloadAll(int unloadMode)
{
    bool all = true;
    for (Form* f : LoadedForms())   // a snapshot: handlers may load or unload windows
        if (f->isLoaded())
            all = f->Unload(unloadMode) && all;
    return all;
}

void DiscardAllForms()
{
    openers().clear();   // nothing is activated while every window goes
    for (Form* f : LoadedForms())
        f->destroyWidgets();
    gActiveChild = nullptr;
    gActiveForm = nullptr;
}

ModalHook setModalHook(ModalHook hook)
{
    std::swap(gModalHook, hook);
    return hook;
}

void ActivateForm(Form& form) { form.Activate(); }

Form* ActiveForm() { return gActiveForm; }

} // namespace forms
