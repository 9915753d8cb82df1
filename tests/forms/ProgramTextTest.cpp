// A text the program shows again in a box that shows it already: the box is left as it is when
// nothing happened to it since, and otherwise ends exactly as a plain setText / setPlainText
// leaves it (nothing typed, undoable, selected or scrolled survives).
#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kNote = QStringLiteral("Seen at dusk\r\nnear the marsh");
const QString kLongNote = QStringLiteral("line\r\n").repeated(60);

// What the user sees and can do next in a multi-line box.
struct PlainState {
    QString text;
    bool modified;
    bool undo;
    bool redo;
    int cursor;
    bool selection;
    int scroll;
    bool operator==(const PlainState&) const = default;
};

PlainState StateOf(const QPlainTextEdit& box)
{
    const QTextDocument* doc = box.document();
    return {box.toPlainText(),          doc->isModified(),        doc->isUndoAvailable(),
            doc->isRedoAvailable(),     box.textCursor().position(), box.textCursor().hasSelection(),
            box.verticalScrollBar()->value()};
}

struct PlainCase {
    const char* what;
    QString before;                                  // shown by the program first
    std::function<void(QPlainTextEdit&)> touch;      // what happened to the box since
    QString shown;                                   // then shown by the program
};

// The user typed, undid, selected, moved the cursor or scrolled; the text was replaced by a
// plain setPlainText; or the program shows another text.
const PlainCase kPlainCases[] = {
    {"untouched, same text", kNote, [](QPlainTextEdit&) {}, kNote},
    {"untouched, another text", kNote, [](QPlainTextEdit&) {}, QStringLiteral("Other")},
    {"emptied", kNote, [](QPlainTextEdit&) {}, QString()},
    {"typed into", kNote, [](QPlainTextEdit& b) { b.textCursor().insertText(QStringLiteral("x")); }, kNote},
    {"typed and undone", kNote,
     [](QPlainTextEdit& b) {
         b.textCursor().insertText(QStringLiteral("x"));
         b.undo();
     },
     kNote},
    {"cursor moved", kNote,
     [](QPlainTextEdit& b) {
         QTextCursor c = b.textCursor();
         c.setPosition(4);
         b.setTextCursor(c);
     },
     kNote},
    {"text selected", kNote, [](QPlainTextEdit& b) { b.selectAll(); }, kNote},
    {"scrolled", kLongNote, [](QPlainTextEdit& b) { b.verticalScrollBar()->setValue(b.verticalScrollBar()->maximum()); },
     kLongNote},
    {"replaced by another setting", kNote, [](QPlainTextEdit& b) { b.setPlainText(QStringLiteral("Other")); }, kNote},
    {"saved as modified", kNote, [](QPlainTextEdit& b) { b.document()->setModified(true); }, kNote},
};

TEST(ProgramText, AMultiLineBoxEndsAsASettingLeavesIt)
{
    for (const PlainCase& c : kPlainCases) {
        SCOPED_TRACE(c.what);
        forms::MultiLineTextBox box, reference;
        for (forms::MultiLineTextBox* b : {&box, &reference}) {
            b->resize(200, 80);
            b->show();
            forms::ShowProgramText(b, c.before);
            c.touch(*b);
        }
        forms::ShowProgramText(&box, c.shown);
        reference.setPlainText(c.shown);
        EXPECT_EQ(StateOf(box), StateOf(reference));
        EXPECT_EQ(StateOf(box).text, reference.toPlainText());
    }
}

// The text the box shows already is not set (and laid out) a second time.
TEST(ProgramText, AnUntouchedBoxShownItsTextAgainIsNotSetAgain)
{
    forms::MultiLineTextBox box;
    box.show();
    forms::ShowProgramText(&box, kNote);
    QSignalSpy changes(&box, &QPlainTextEdit::textChanged);
    forms::ShowProgramText(&box, kNote);
    EXPECT_EQ(changes.count(), 0);
    forms::ShowProgramText(&box, QStringLiteral("Other"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Other"));
}

struct LineState {
    QString text;
    bool modified;
    bool undo;
    bool redo;
    int cursor;
    bool selection;
    bool operator==(const LineState&) const = default;
};

LineState StateOf(const QLineEdit& box)
{
    return {box.text(), box.isModified(), box.isUndoAvailable(), box.isRedoAvailable(), box.cursorPosition(),
            box.hasSelectedText()};
}

struct LineCase {
    const char* what;
    std::function<void(QLineEdit&)> touch;
    QString shown;
};

const LineCase kLineCases[] = {
    {"untouched, same text", [](QLineEdit&) {}, QStringLiteral("Summer")},
    {"untouched, another text", [](QLineEdit&) {}, QStringLiteral("Winter")},
    {"emptied", [](QLineEdit&) {}, QString()},
    {"cleared as a key would", [](QLineEdit& b) { b.clear(); }, QStringLiteral("Summer")},
    {"typed into", [](QLineEdit& b) { b.insert(QStringLiteral("x")); }, QStringLiteral("Summer")},
    {"cursor moved", [](QLineEdit& b) { b.setCursorPosition(2); }, QStringLiteral("Summer")},
    {"text selected", [](QLineEdit& b) { b.selectAll(); }, QStringLiteral("Summer")},
    {"replaced by another setting", [](QLineEdit& b) { b.setText(QStringLiteral("Winter")); }, QStringLiteral("Summer")},
};

TEST(ProgramText, ALineBoxEndsAsASettingLeavesIt)
{
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.what);
        QLineEdit box, reference;
        for (QLineEdit* b : {&box, &reference}) {
            b->show();
            forms::ShowProgramText(b, QStringLiteral("Summer"));
            c.touch(*b);
        }
        forms::ShowProgramText(&box, c.shown);
        reference.setText(c.shown);
        EXPECT_EQ(StateOf(box), StateOf(reference));
    }
}

// A single-line box shows the start of a text the program puts into it while the user is not in
// it. Keys that reach the box then (its window not the active one) go in where the user types,
// in their order; a text the program sets afterwards shows from its start again.
TEST(ProgramText, KeysTypedIntoABoxWithoutTheFocusStayInTheirOrder)
{
    forms::ShowStartOfProgramTexts();   // as the program does at start-up
    const struct {
        const char* what;
        const char* shown;   // by the program first
        bool selected;       // then selected, as a refusal leaves it
        const char* typed;
        const char* text;
    } cases[] = {
        {"the refused text selected", "1,2", true, "7.8", "7.8"},
        {"an empty box", "", false, "123", "123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* box = new QLineEdit(&window);
        window.show();
        QApplication::setActiveWindow(nullptr);
        box->setText(QString::fromLatin1(c.shown));
        if (c.selected)
            box->selectAll();
        ASSERT_FALSE(box->hasFocus());
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(box->cursorPosition(), box->text().size());

        box->setText(QStringLiteral("Aldana, R. T. and others, a reference longer than its box"));
        EXPECT_EQ(box->cursorPosition(), 0);
    }
}

} // namespace
