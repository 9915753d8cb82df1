#include "platform/forms/ControlEvents.h"

#include <QWidget>

namespace forms {
void onClick(QWidget*, const QString&, std::function<void()>) {}
void onDblClick(QWidget*, const QString&, std::function<void()>) {}
void onGotFocus(QWidget*, const QString&, std::function<void()>) {}
void onLostFocus(QWidget*, const QString&, std::function<void()>) {}
void onKeyPress(QWidget*, const QString&, std::function<void(int&)>) {}
void onKeyDown(QWidget*, const QString&, std::function<void(int&, int)>) {}
void SendGotFocus(QWidget*) {}
void SendLostFocus(QWidget*) {}
} // namespace forms
