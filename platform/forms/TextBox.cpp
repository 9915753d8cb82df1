#include "platform/forms/TextBox.h"

#include <QAction>
#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextDocument>

namespace forms {

namespace {

// A text the program set, not one the user typed: setting a text forgets what there was to undo,
// and typing (or undoing it) leaves something to undo or redo.
bool ShowsProgramText(const QLineEdit* line)
{
    return !line->isUndoAvailable() && !line->isRedoAvailable();
}

// A text put into a box the user is not in shows from its start. The box that has the focus
// is the user's: its cursor stays, whatever sets the text. Keys that reach a box without the
// focus (its window not the active one) go in where the user types them.
void ShowStart(QLineEdit* line)
{
    if (!line->hasFocus() && line->cursorPosition() != 0 && ShowsProgramText(line))
        line->setCursorPosition(0);
}

// The property marking a box the filter took over.
constexpr const char* kTaken = "tovShowsStart";

// Each single-line box is taken over as it is polished (before it is first shown).
class LineStartFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        auto* line = qobject_cast<QLineEdit*>(watched);
        if (!line || line->property(kTaken).toBool() || qobject_cast<QComboBox*>(line->parentWidget())
            || qobject_cast<QAbstractSpinBox*>(line->parentWidget()))
            return false;
        line->setProperty(kTaken, true);
        ShowStart(line);
        QObject::connect(line, &QLineEdit::textChanged, line, [line] { ShowStart(line); });
        // Setting the text the box already shows puts the cursor at its end without a change.
        QObject::connect(line, &QLineEdit::cursorPositionChanged, line, [line](int, int position) {
            if (position == line->text().size() && !line->hasSelectedText())
                ShowStart(line);
        });
        return false;
    }
};

} // namespace

void ShowStartOfProgramTexts()
{
    static QPointer<LineStartFilter> filter;
    if (!filter && QCoreApplication::instance()) {
        filter = new LineStartFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

namespace {

// The cursor position setText leaves: the end of the text, or its start in a box taken over by
// ShowStartOfProgramTexts that the user is not in.
int CursorAfterSetText(const QLineEdit* box, const QString& text)
{
    return box->property(kTaken).toBool() && !box->hasFocus() ? 0 : int(text.size());
}

} // namespace

void ShowProgramText(QLineEdit* box, const QString& text)
{
    if (!box)
        return;
    // A different text is set at once: what the user did to the box is looked at only when the
    // text is the same.
    if (box->text() == text) {
        const bool untouched = !box->isModified() && !box->isUndoAvailable() && !box->isRedoAvailable()
                               && !box->hasSelectedText() && box->cursorPosition() == CursorAfterSetText(box, text);
        if (untouched)
            return;
    }
    box->setText(text);
}

void ShowProgramText(QPlainTextEdit* box, const QString& text)
{
    if (!box)
        return;
    auto* own = qobject_cast<MultiLineTextBox*>(box);
    if (!own) {
        box->setPlainText(text);
        return;
    }
    // setPlainText changes the text on its way in (CR LF, no-break spaces ...): what the box showed
    // right after the program's last text is compared, not the text itself.
    if (own->programText_ == text) {
        const QTextDocument* doc = box->document();
        const QTextCursor cursor = box->textCursor();
        const bool untouched = !doc->isModified() && !doc->isUndoAvailable() && !doc->isRedoAvailable()
                               && cursor.position() == 0 && !cursor.hasSelection()
                               && box->verticalScrollBar()->value() == 0 && box->horizontalScrollBar()->value() == 0;
        if (untouched && box->toPlainText() == own->programShown_)
            return;
    }
    box->setPlainText(text);
    own->programText_ = text;
    own->programShown_ = box->toPlainText();
}

QString StoredText(const QPlainTextEdit* box)
{
    if (!box)
        return QString();
    QString text = box->toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void ShowStoredText(QPlainTextEdit* box, const QString& text)
{
    if (!box)
        return;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(shown);
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    // Lines wrap at the box's width, a word wider than the box anywhere, so that no text needs
    // a horizontal bar.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar is always there. A bar shown only when needed changes the width the
    // lines wrap at: in a narrow box, showing it can wrap the text into so few lines that it is
    // no longer needed, and hiding it makes it needed again; Qt would show and hide it for ever
    // and the program stop answering. A bar that stays keeps the wrap width fixed.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

bool MultiLineTextBox::IsPastable(const QMimeData* source)
{
    return source != nullptr && source->hasText() && !source->text().isEmpty();
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return IsPastable(source) && !isReadOnly();
}

// Only plain text goes in; Qt's own insertion is never reached.
void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!canInsertFromMimeData(source))
        return;
    insertPlainText(source->text());
    ensureCursorVisible();
}

void MultiLineTextBox::PasteFromClipboard()
{
    if (isReadOnly())
        return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return;
    insertFromMimeData(clipboard->mimeData(QClipboard::Clipboard));
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Paste) {
        PasteFromClipboard();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// The context menu's Paste goes through the same guarded path as Ctrl+V.
void MultiLineTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    if (menu == nullptr)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        const QClipboard* clipboard = QGuiApplication::clipboard();
        paste->setEnabled(!isReadOnly() && clipboard != nullptr && IsPastable(clipboard->mimeData()));
        connect(paste, &QAction::triggered, this, [this] { PasteFromClipboard(); });
    }
    menu->popup(event->globalPos());
}

} // namespace forms
