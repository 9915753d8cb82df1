#include "platform/forms/Form.h"

#include "platform/forms/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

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

} // namespace

// Turns the title-bar close box into Unload(vbFormControlMenu), so that QueryUnload can refuse.
class Form::CloseFilter : public QObject {
public:
    CloseFilter(Form* form, QObject* parent) : QObject(parent), form_(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || watched != form_->top_.data() || !form_->loaded_)
            return false;
        event->ignore();
        if (!IsEnding())
            form_->handleCloseRequest();
        return true;
    }

private:
    Form* form_;
};

namespace {

ContextHelpHandler gContextHelp;

// F1 is caught once for the whole program, whatever window has the focus (modal ones included).
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !gContextHelp)
            return false;
        QWidget* focus = QApplication::focusWidget();
        const int32_t id = ContextHelpID(focus ? focus : static_cast<QWidget*>(watched));
        ContextHelpHandler handler = gContextHelp;
        handler(id);
        return true;
    }
};

void InstallHelpKey()
{
    static QPointer<HelpKeyFilter> filter;
    if (!filter && QCoreApplication::instance()) {
        filter = new HelpKeyFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

// The window a widget belongs to (its top widget carries the window's name).
Form* FormOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        for (Form* form : allForms())
            if (form->widget() == w)
                return form;
    return nullptr;
}

} // namespace

ContextHelpHandler setContextHelpHandler(ContextHelpHandler handler)
{
    InstallHelpKey();
    std::swap(gContextHelp, handler);
    return handler;
}

int32_t ContextHelpID(const QWidget* control)
{
    Form* form = FormOf(control);
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (form && w == form->widget())
            break;
        const int32_t id = w->property("HelpContextID").toInt();
        if (id > 0)
            return id;
    }
    return form ? form->FormHelpContextID() : 0;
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

Form::~Form()
{
    removeFrom(allForms(), this);
    removeFrom(loadOrder(), this);
    leaveActiveForm(this);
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
        placeInMdiArea();
        top_->show();
        subWindow_->show();
        mdiArea()->setActiveSubWindow(subWindow_);   // may announce the activation itself
        if (opening && !top_->focusWidget())
            FocusFirstControl();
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
    top_->raise();
    top_->activateWindow();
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
        if (gModalHook)
            gModalHook(*this);
        else
            loop.exec();
    }
    modalLoop_ = nullptr;
    if (loaded_ && top_) {
        top_->hide();
        top_->setWindowModality(Qt::NonModal);
    }
    // Back to the opener: the user returns to it from a modal window of the program.
    leaveActiveForm(this);
    if (opener && opener->isVisible() && !IsEnding()) {
        gActiveForm = opener;
        opener->fireActivate();
    }
}

void PlaceOnScreen(QWidget* window)
{
    if (!window || !window->isWindow())
        return;
    QWidget* owner = mainWindow();
    if (owner && owner != window && !window->parentWidget()) {
        const Qt::WindowFlags flags = window->windowFlags();
        window->setParent(owner, flags | Qt::Window);
    }
    QWidget* over = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen* screen = over ? over->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    // The frame is not known before the first show: the owner's frame stands in for it.
    QSize frame(0, 0);
    if (over && over->isVisible())
        frame = over->frameGeometry().size() - over->size();
    const QSize fits = available.size() - frame;
    QSize size = window->size().boundedTo(fits).expandedTo(window->minimumSize().boundedTo(fits));
    if (size != window->size())
        window->resize(size);
    QRect outer(QPoint(0, 0), size + frame);
    outer.moveCenter(over && over->isVisible() ? over->frameGeometry().center() : available.center());
    if (outer.right() > available.right())
        outer.moveRight(available.right());
    if (outer.bottom() > available.bottom())
        outer.moveBottom(available.bottom());
    if (outer.left() < available.left())
        outer.moveLeft(available.left());
    if (outer.top() < available.top())
        outer.moveTop(available.top());
    window->move(outer.topLeft());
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
    for (const auto& hook : unloadHooks_)
        Guard(name_ + QStringLiteral(".Unload"), hook);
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
    // ("Unload Me"), whose widget is still on the call stack.
    QObject* outer = subWindow_ ? static_cast<QObject*>(subWindow_.data()) : top_.data();
    if (subWindow_)
        subWindow_->hide();
    if (top_)
        top_->hide();
    if (outer)
        outer->deleteLater();
    top_ = nullptr;
    subWindow_ = nullptr;
    closeFilter_ = nullptr;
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

void Form::addUnloadHook(std::function<void()> hook) { unloadHooks_.push_back(std::move(hook)); }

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

} // namespace forms
