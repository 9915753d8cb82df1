#pragma once
// Events of controls that Qt widgets do not offer as signals, delivered as the original's
// events: Click on labels and images, DblClick, GotFocus/LostFocus, KeyPress(KeyAscii) and
// KeyDown(KeyCode, Shift). Each helper installs a small event filter owned by the control, so
// the handler goes when the control goes. Handlers run inside forms::Guard.
//
// Usage:
//   forms::onDblClick(txtNotes(0), "txtNotes_DblClick", [this] { txtNotes_DblClick(0); });
//   forms::onLostFocus(txtRate, "txtRate_LostFocus", [this] { txtRate_LostFocus(); });
//   forms::onKeyPress(txtInfo, "txtInfo_KeyPress", [](int& KeyAscii) { KeyAscii = 0; });
#include <QString>
#include <functional>

class QWidget;

namespace forms {

// Shift state of KeyDown: 1 Shift, 2 Ctrl, 4 Alt (added).
enum ShiftState { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// Key codes the program tests.
enum KeyCodes { vbKeyBack = 8, vbKeyReturn = 13, vbKeyEscape = 27, vbKeyDelete = 46 };

void onClick(QWidget* control, const QString& routine, std::function<void()> handler);
void onDblClick(QWidget* control, const QString& routine, std::function<void()> handler);
void onGotFocus(QWidget* control, const QString& routine, std::function<void()> handler);
// Fires when the focus moves to another control of the program; a focus loss caused by a
// pop-up (a message box) or by the window losing activation does not fire it.
void onLostFocus(QWidget* control, const QString& routine, std::function<void()> handler);
// KeyAscii of a typed character (3 Ctrl+C, 8 Backspace, 13 Enter, 27 Esc, else the character);
// setting it to 0 discards the key.
void onKeyPress(QWidget* control, const QString& routine, std::function<void(int& KeyAscii)> handler);
// KeyCode (the original's virtual key: 46 Delete, 13 Enter, 'A'..'Z' upper-case letters) and
// the shift state; setting KeyCode to 0 discards the key.
void onKeyDown(QWidget* control, const QString& routine, std::function<void(int& KeyCode, int Shift)> handler);

// Sends a focus-in or focus-out to a control as the user's move would (tests, offscreen).
void SendGotFocus(QWidget* control);
void SendLostFocus(QWidget* control);

} // namespace forms
