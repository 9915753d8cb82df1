#include "platform/forms/TextBox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace forms {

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
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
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
