#pragma once
// A tab control (the design's SSTab and TabStrip): tabs with captions (leading and trailing
// blanks kept), per-tab enabling, the current tab, and Click(PreviousTab) telling which tab was
// left. Click fires after the new tab is shown, for the user's changes and for code setting a
// different tab; setting the current tab again fires nothing. A handler that changes the tab
// again from inside Click gets the nested Click at once (with the tab just shown as the tab
// left), then continues.
//
// Usage:
//   auto* ssTabSB = new forms::TabControl(top, "ssTabSB");
//   QWidget* page = ssTabSB->addPage("Species");          // returns the page to fill
//   ssTabSB->addPage("Diet ");                             // a strip tab: the page may stay empty
//   QObject::connect(ssTabSB, &forms::TabControl::Click, top,
//                    [this](int PreviousTab) { ssTabSB_Click(PreviousTab); });
//   ssTabSB->setTabEnabled(3, false);
//   ssTabSB->setTab(1);                                    // fires Click(0)
#include <QString>
#include <QTabWidget>

namespace forms {

class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr, const QString& name = QString());

    // Appends a tab with an empty page and returns the page.
    QWidget* addPage(const QString& caption);

    int Tab() const { return currentIndex(); }
    void setTab(int index);                 // an index out of range raises error 380
    int Tabs() const { return count(); }
    bool TabEnabled(int index) const { return isTabEnabled(index); }
    void setTabEnabled(int index, bool enabled);
    QString TabCaption(int index) const { return tabText(index); }
    void setTabCaption(int index, const QString& caption) { setTabText(index, caption); }

    // Selects a tab as the user's click does: refused (false) for a disabled tab or an index
    // out of range.
    bool clickTab(int index);

signals:
    void Click(int PreviousTab);

private:
    void onCurrentChanged(int index);
    int previous_ = -1;
};

} // namespace forms
