#pragma once
// The keyboard's Select in a window that picks a row for its caller (a picker): Enter, when no
// control of the window used it, and Select's underlined letter (Alt+S) run the toolbar's
// Select button as a click does, while that button is shown and enabled. The window's lists
// take Enter as that Select too, in place of their double click; while Select is hidden (a list
// shown only to browse) a list keeps Enter as its double click.
//
// Usage (at the end of the picker's buildWidgets, once its toolbar and lists exist):
//   forms::SelectOnEnter(top);
class QWidget;

namespace forms {

void SelectOnEnter(QWidget* top);

// Runs the Select button of the window `top` holds as the user's click does; false (and nothing
// happens) when the window offers no shown and enabled Select.
bool RunSelectCommand(QWidget* top);

} // namespace forms
