#include "platform/forms/Form.h"

#include "platform/forms/Application.h"

#include <QEvent>
#include <algorithm>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>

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
ModalHook gModalHook;
} // namespace

class Form::CloseFilter : public QObject {
public:
    explicit CloseFilter(Form* form) : form_(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        (void)watched;
        if (event->type() == QEvent::Close) {
            event->ignore();
            form_->handleCloseRequest();
            return true;
        }
        return false;
    }
private:
    Form* form_;
};

Form::Form(QString name, FormKind kind) : name_(std::move(name)), kind_(kind)
{
    allForms().push_back(this);
}

Form::~Form()
{
    auto& all = allForms();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    auto& order = loadOrder();
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
}

QWidget* Form::widget() const { return loaded_ ? top_.data() : nullptr; }

bool Form::isVisible() const { return loaded_ && top_ && top_->isVisible(); }

void Form::Load()
{
    if (loaded_)
        return;
    createTopWidget();
    loaded_ = true;
    loadOrder().push_back(this);
    buildWidgets(top_);
    Guard(name_ + ".Form_Load", [this] { Form_Load(); });
}

void Form::createTopWidget()
{
    top_ = new QWidget(mainWindow(), Qt::Window);
    top_->setObjectName(name_);
    top_->setAttribute(Qt::WA_DeleteOnClose, false);
}

void Form::Show(int mode)
{
    Load();
    if (mode == vbModal)
        showModal();
    else
        showModeless();
}

void Form::showModeless()
{
    if (top_)
        top_->show();
    fireActivate();
}

void Form::showModal()
{
    if (!top_)
        return;
    top_->setWindowModality(Qt::ApplicationModal);
    top_->show();
    fireActivate();
    if (gModalHook) {
        gModalHook(*this);
        if (isVisible())
            Hide();
        return;
    }
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

void Form::Hide()
{
    if (top_)
        top_->hide();
    if (modalLoop_)
        modalLoop_->quit();
}

bool Form::Unload(int unloadMode)
{
    if (!loaded_)
        return true;
    int cancel = 0;
    Guard(name_ + ".Form_QueryUnload", [&] { Form_QueryUnload(cancel, unloadMode); });
    if (cancel && !IsClosing())
        return false;
    for (auto& hook : unloadHooks_)
        Guard(name_ + ".Unload", hook);
    cancel = 0;
    Guard(name_ + ".Form_Unload", [&] { Form_Unload(cancel); });
    if (cancel && !IsClosing())
        return false;
    unloadHooks_.clear();
    destroyWidgets();
    return true;
}

void Form::destroyWidgets()
{
    loaded_ = false;
    auto& order = loadOrder();
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
    if (modalLoop_)
        modalLoop_->quit();
    if (top_) {
        top_->hide();
        top_->deleteLater();
    }
    top_ = nullptr;
}

void Form::Activate() { fireActivate(); }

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

void Form::placeInMdiArea() {}
void Form::takeOutOfMdiArea() {}

bool Form::handleCloseRequest() { return Unload(vbFormControlMenu); }

void Form::fireActivate()
{
    Guard(name_ + ".Form_Activate", [this] { Form_Activate(); });
}

Form* FindForm(const QString& name)
{
    for (Form* f : allForms())
        if (f->name().compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

std::vector<Form*> LoadedForms() { return loadOrder(); }

bool UnloadAll(int unloadMode)
{
    bool all = true;
    for (Form* f : LoadedForms())
        all = f->Unload(unloadMode) && all;
    return all;
}

ModalHook setModalHook(ModalHook hook)
{
    std::swap(gModalHook, hook);
    return hook;
}

void ActivateForm(Form& form) { form.Activate(); }

} // namespace forms

namespace forms {
void DiscardAllForms()
{
    for (Form* f : LoadedForms())
        f->destroyWidgets();
}
} // namespace forms
