#pragma once
// A window's toolbar (the design's TB_MDI): buttons at numbered 1-based positions, separators
// occupying positions too, each button with a key, a tool tip and its visibility. A click
// reports the position and the key. A hidden button is never shown and never acts; the bar
// draws a separator only between two shown buttons (positions are not affected).
//
// Usage:
//   auto* TB_MDI = new forms::Toolbar(top);                 // objectName "TB_MDI"
//   TB_MDI->addSeparator();                                  // position 1
//   TB_MDI->addButton("New", "Add New");                     // position 2
//   TB_MDI->addSeparator();                                  // position 3
//   TB_MDI->addButton("Save", "Save", false);                // position 4, hidden
//   QObject::connect(TB_MDI, &forms::Toolbar::ButtonClick, top,
//       [this](int position, const QString& key) { TB_MDI_ButtonClick(position, key); });
//   TB_MDI->setButtonVisible(4, true);
//
// A button keyed "Save" also answers Ctrl+S while the focus is anywhere in the bar's parent
// window, as if clicked.
//
// A child window builds its bar in one call, a separator before each button (so the buttons
// stand at positions 2, 4, 6, ...):
//   TB_MDI = forms::buildChildToolbar(top, {{"New", "Add New"}, {"Save", "Save", false}, {"Close"}},
//       [this](int position, const QString&) { TB_MDI_ButtonClick(position); });
#include <QString>
#include <QToolBar>
#include <functional>
#include <initializer_list>
#include <vector>

class QAction;

namespace forms {

class Toolbar : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr, const QString& name = QStringLiteral("TB_MDI"));

    // Appends a button at the next position; returns that position. The caption shown is the
    // key unless given; a standard icon is chosen from the key (New, Open, Save, Close, Print,
    // Help, Select, ...).
    int addButton(const QString& key, const QString& toolTip = QString(), bool visible = true,
                  const QString& caption = QString());
    // Appends a separator at the next position; returns that position.
    int addSeparator();

    int count() const { return static_cast<int>(items_.size()); }
    bool isSeparator(int position) const;
    QString key(int position) const;             // "" for a separator or a position beyond the end
    int position(const QString& key) const;      // 0 when no button has this key
    QString toolTip(int position) const;
    void setToolTip(int position, const QString& text);
    bool buttonVisible(int position) const;
    void setButtonVisible(int position, bool visible);
    bool buttonEnabled(int position) const;
    void setButtonEnabled(int position, bool enabled);
    QAction* action(int position) const;

    // Clicks a button as the user does; false (and nothing happens) for a separator, a hidden
    // or disabled button, or a position beyond the end.
    bool click(int position);
    bool clickKey(const QString& key);

signals:
    void ButtonClick(int position, const QString& key);

private:
    QAction* checkedAction(int position) const;
    void addSaveKey(QAction* save);
    void showSeparators();
    std::vector<QAction*> items_;   // index = position - 1
};

// One button of a child window's toolbar; the tool tip is the key when none is given.
struct ToolbarButton {
    const char* key;
    const char* toolTip = nullptr;
    bool visible = true;
};

// The toolbar every child window carries: named "TB_MDI", each button preceded by a separator
// (the windows' handlers and menus rely on those positions). A click calls onClick with the
// position and the key for as long as `parent` lives.
Toolbar* buildChildToolbar(QWidget* parent, std::initializer_list<ToolbarButton> buttons,
                           std::function<void(int position, const QString& key)> onClick);

} // namespace forms
