#include "platform/forms/TabControl.h"

#include "platform/runtime/Error.h"

#include <QTabBar>

namespace forms {

TabControl::TabControl(QWidget* parent, const QString& name) : QTabWidget(parent)
{
    setObjectName(name);
    tabBar()->setElideMode(Qt::ElideNone);   // captions are shown whole, blanks included
    connect(this, &QTabWidget::currentChanged, this, &TabControl::onCurrentChanged);
}

QWidget* TabControl::addPage(const QString& caption)
{
    auto* page = new QWidget(this);
    addTab(page, caption);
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
    // The tab left is recorded before Click runs, so that a handler that selects another tab
    // from inside Click gets its nested Click with the tab just shown as the tab left.
    const int left = previous_;
    previous_ = index;
    if (left >= 0 && index >= 0)   // not the first tab added, nor the last one removed
        emit Click(left);
}

} // namespace forms
