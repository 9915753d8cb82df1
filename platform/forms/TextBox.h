#pragma once
// The multi-line text box. Every multi-line text box of every window is a forms::MultiLineTextBox
// (never a bare QPlainTextEdit): build it with `new forms::MultiLineTextBox(parent)` and name it
// as any control (setControlName / ControlArray::add).
//
// What it adds to QPlainTextEdit:
// - A paste (Ctrl+V, Shift+Insert, the context menu, a drop) whose source is missing or holds no
//   text is ignored. Qt 6.4 crashes inside its own paste when the clipboard is empty (the usual
//   state right after login); this box never hands such a paste to Qt. A paste with text
//   inserts that text as plain text.
// - Tab and Shift+Tab move the focus to the next or previous control, as in a single-line box.
// - Lines wrap at the box's width (a word wider than the box anywhere); the vertical scroll bar
//   is always shown and there is no horizontal one, so that showing a bar never re-wraps the
//   text (a bar shown as needed could be shown and hidden for ever in a narrow box).
//
// Stored texts end their lines with CR LF. StoredText gives a multi-line box's text in that form
// (Qt's own text has LF alone), so that a column never holds both conventions; ShowStoredText
// shows a stored text (CR LF or LF alike). Every save of a multi-line box goes through StoredText.
//
// Usage:
//   txtComments = new forms::MultiLineTextBox(frame);
//   forms::setControlName(txtComments, "txtComments");
#include <QPlainTextEdit>

class QLineEdit;
class QMimeData;

namespace forms {

void ShowProgramText(QPlainTextEdit* box, const QString& text);

class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    // True when `source` exists and holds text: the only pastes the box accepts.
    static bool IsPastable(const QMimeData* source);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend void ShowProgramText(QPlainTextEdit* box, const QString& text);
    // The text the program last put here (ShowProgramText) and the box's text right after.
    QString programText_;
    QString programShown_;

    // Inserts the clipboard's text, when it has any; otherwise nothing happens.
    void PasteFromClipboard();
};

// A text the program shows in a box, as setText / setPlainText would show it. Setting a text lays
// it out again even when the box shows that very text (the costliest part of showing a window's
// values again): a box that shows it already, untouched since the program put it there (nothing
// typed, undone, selected or scrolled, the cursor where a setting leaves it), is left as it is.
void ShowProgramText(QLineEdit* box, const QString& text);
void ShowProgramText(QPlainTextEdit* box, const QString& text);

// The box's text as it is stored: every line ended by CR LF.
QString StoredText(const QPlainTextEdit* box);
// Shows a stored text in the box; its CR LF line ends show as single line breaks.
void ShowStoredText(QPlainTextEdit* box, const QString& text);

// Single-line boxes show the start of a text the program puts into them (a long reference shows
// its author, not its end); a box the user is in keeps its cursor where it is. Installed once for
// the whole program, at start-up: every single-line box polished from then on follows it (a
// combo's own line is left to the combo).
void ShowStartOfProgramTexts();

// The longest text a single-line box takes: a single-line box never cuts text at Qt's default
// of 32,767 characters (the columns are unbounded text).
inline constexpr int kUnlimitedLength = 0x7fffffff;

} // namespace forms
