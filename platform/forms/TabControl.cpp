#include "platform/forms/TabControl.h"

#include "platform/runtime/Error.h"

namespace forms {

TabControl::TabControl(QWidget* parent, const QString& name) : QTabWidget(parent)
{
    setObjectName(name);
    connect(this, &QTabWidget::currentChanged, this, &TabControl::onCurrentChanged);
}

QWidget* TabControl::addPage(const QString& caption)
{
    auto* page = new QWidget(this);
    addTab(page, caption);
    if (previous_ < 0)
        previous_ = currentIndex();
    return page;
}

void TabControl::setTab(int index)
{
    if (index < 0 || index >= count())
        vb::Raise(380);
    setCurrentIndex(index);
}

void TabControl::setTabEnabled(int index, bool enabled) { QTabWidget::setTabEnabled(index, enabled); }

bool TabControl::clickTab(int index)
{
    if (index < 0 || index >= count() || !isTabEnabled(index))
        return false;
    setCurrentIndex(index);
    return true;
}

void TabControl::onCurrentChanged(int index)
{
    int left = previous_;
    previous_ = index;
    emit Click(left);
}

} // namespace forms
