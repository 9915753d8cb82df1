// The multi-line text box (pastes without text are ignored, Tab leaves the box) and the one-line
// file written whole or not at all.
#include "platform/forms/Files.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Runs the step and returns the number of any vb::Error it throws, or 0 when it finishes. Other
// exception types pass through, so a test expecting 0 still fails loudly on them.
int ErrorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

// Reads the whole file. A file that cannot be opened also gives an empty array, so a missing file
// and an empty file compare the same.
QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The box sits between two line edits so Tab and Backtab have a neighbour on each side. The window
// is shown and made active because focus and hasFocus only behave once it is. The cursor is put at
// the end of "kept", so a paste appends to it.
struct Window {
    QWidget top;
    QLineEdit* before = new QLineEdit(&top);
    forms::MultiLineTextBox* box = new forms::MultiLineTextBox(&top);
    QLineEdit* after = new QLineEdit(&top);
    Window()
    {
        auto* layout = new QVBoxLayout(&top);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(after);
        top.show();
        QApplication::setActiveWindow(&top);
        box->setFocus();
        box->setPlainText(QStringLiteral("kept"));
        box->moveCursor(QTextCursor::End);
    }
};

TEST(MultiLineTextBox, PasteWithoutTextLeavesTheTextAndPasteWithTextInsertsIt)
{
    struct Case {
        const char* name;
        std::function<void()> fillClipboard;
        QString expected;
    };
    const Case cases[] = {
        {"empty clipboard", [] { QGuiApplication::clipboard()->clear(); }, QStringLiteral("kept")},
        {"image only", [] {
             // Mime data that carries only image bytes and no text format.
             auto* data = new QMimeData;
             data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
             QGuiApplication::clipboard()->setMimeData(data);
         }, QStringLiteral("kept")},
        {"empty text", [] { QGuiApplication::clipboard()->setText(QString()); }, QStringLiteral("kept")},
        {"text", [] { QGuiApplication::clipboard()->setText(QStringLiteral(" and more")); }, QStringLiteral("kept and more")},
    };
    for (const Case& c : cases) {
        Window w;
        c.fillClipboard();
        // Each case pastes twice, by Ctrl+V and by Shift+Insert, so both key routes are checked.
        QTest::keyClick(w.box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(w.box, Qt::Key_Insert, Qt::ShiftModifier);
        QString expected = c.expected;
        // Only the text case adds a second " and more": "kept" becomes "kept and more and more".
        // The three cases without text stay "kept" after both keys.
        if (expected != QLatin1String("kept"))
            expected += QStringLiteral(" and more");   // pasted twice
        EXPECT_EQ(w.box->toPlainText(), expected) << c.name;
    }
    // Empties the clipboard so later tests do not paste this test's text.
    QGuiApplication::clipboard()->clear();
}

TEST(MultiLineTextBox, RefusesAMissingSourceAndANonTextOne)
{
    // A null source, a source with HTML only, and a source with plain text are checked. Only the
    // plain-text one counts as pastable.
    EXPECT_FALSE(forms::MultiLineTextBox::IsPastable(nullptr));
    QMimeData html;
    html.setHtml(QStringLiteral("<b>x</b>"));
    EXPECT_FALSE(forms::MultiLineTextBox::IsPastable(&html));
    QMimeData text;
    text.setText(QStringLiteral("x"));
    EXPECT_TRUE(forms::MultiLineTextBox::IsPastable(&text));
}

TEST(MultiLineTextBox, TabMovesToTheNextControlAndBackTabToThePrevious)
{
    Window w;
    QTest::keyClick(w.box, Qt::Key_Tab);
    EXPECT_TRUE(w.after->hasFocus());
    EXPECT_EQ(w.box->toPlainText(), QStringLiteral("kept"));
    w.box->setFocus();
    QTest::keyClick(w.box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(w.before->hasFocus());
}

class LineWhole : public ::testing::Test {
protected:
    // Clears the injected fault after each test, so the next test writes without a forced error.
    void TearDown() override { forms::SetWriteLineWholeFault({}); }
    QString file(const QString& name) const { return dir.filePath(name); }
    // Includes hidden files, so a temporary file left beside the target would still be listed.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir dir;
};

TEST_F(LineWhole, ReplacesTheOldContentWithTheLineAndCrLf)
{
    // The first line is longer than the second. The exact bytes afterwards show the old tail was
    // dropped rather than overwritten in place.
    forms::WriteLineWhole(file("Lake.PEV"), QStringLiteral("first, a longer line than the second"));
    forms::WriteLineWhole(file("Lake.PEV"), QStringLiteral("second"));
    EXPECT_EQ(Bytes(file("Lake.PEV")), QByteArray("second\r\n"));
    EXPECT_EQ(entries(), QStringList{"Lake.PEV"});
}

TEST_F(LineWhole, AFailedOrInterruptedWriteKeepsTheOldFileWholeAndLeavesNoTemporaryFile)
{
    forms::WriteLineWhole(file("Lake.PEV"), QStringLiteral("old line"));
    // The fault hook's return value comes back as the thrown error number. Each number must leave
    // the same state: the old bytes and a single entry in the folder.
    for (int number : {61, 70, 75}) {
        QByteArray seenInTemp;
        forms::SetWriteLineWholeFault([&](const QString&) {
            // The new content is already written somewhere else than the old file.
            seenInTemp = Bytes(file("Lake.PEV"));
            return number;
        });
        EXPECT_EQ(ErrorOf([&] { forms::WriteLineWhole(file("Lake.PEV"), QStringLiteral("new line")); }), number);
        EXPECT_EQ(seenInTemp, QByteArray("old line\r\n")) << number;
        EXPECT_EQ(Bytes(file("Lake.PEV")), QByteArray("old line\r\n")) << number;
        EXPECT_EQ(entries(), QStringList{"Lake.PEV"}) << number;
    }
}

TEST_F(LineWhole, RefusesAMissingFolderAndANameTooLongBeforeWritingAnything)
{
    EXPECT_EQ(ErrorOf([&] { forms::WriteLineWhole(file("missing/Lake.PEV"), "x"); }), 76);
    // The limit is counted in UTF-8 bytes. 251 plus 4 is 255 and is accepted; 252 plus 4 is 256
    // and is refused. 126 two-byte characters plus 4 is also 256 bytes, although it is only 130
    // characters.
    const QString longest = QString(251, QLatin1Char('a')) + QStringLiteral(".PEV");
    const QString tooLong = QString(252, QLatin1Char('a')) + QStringLiteral(".PEV");
    const QString tooLongUtf8 = QString(126, QChar(0x00E9)) + QStringLiteral(".PEV");   // 2 bytes each
    EXPECT_EQ(ErrorOf([&] { forms::WriteLineWhole(file(tooLong), "x"); }), 64);
    EXPECT_EQ(ErrorOf([&] { forms::WriteLineWhole(file(tooLongUtf8), "x"); }), 64);
    // Neither refused name leaves a file behind.
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(ErrorOf([&] { forms::WriteLineWhole(file(longest), "x"); }), 0);
    EXPECT_EQ(vb::ErrorText(64), QStringLiteral("Bad file name"));
    EXPECT_EQ(vb::ErrorText(61), QStringLiteral("Disk full"));
}

TEST_F(LineWhole, WritesToTheExistingNameInAnotherLetterCase)
{
    forms::WriteLineWhole(file("Lake.PEV"), QStringLiteral("old"));
    // The differently cased name lands on the existing file, keeping its original spelling,
    // instead of making a second entry.
    forms::WriteLineWhole(file("LAKE.pev"), QStringLiteral("new"));
    EXPECT_EQ(entries(), QStringList{"Lake.PEV"});
    EXPECT_EQ(Bytes(file("Lake.PEV")), QByteArray("new\r\n"));
}

} // namespace
