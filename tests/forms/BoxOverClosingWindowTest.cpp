// Real boxes and dialogs (not the scripted presenters) shown while the window the user is in
// goes: a window unloading deletes its widgets later, and that deferred delete runs inside the
// next event loop at its level, which is the box's own. The box, input box or file dialog must
// live through it, answer what the user chose, and still stand over the window the user was in
// while that window lasts. Run in the sanitizer build, a box freed with its window is an invalid
// free there.
#include "platform/forms/Application.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"
#include "support/FormsHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// The real presenters for the life of the test.
class RealPresenters {
public:
    RealPresenters()
        : boxes_(forms::setMsgBoxPresenter(nullptr)), inputs_(forms::setInputBoxPresenter(nullptr)),
          files_(forms::setFileDialogPresenter(nullptr))
    {
    }
    ~RealPresenters()
    {
        forms::setMsgBoxPresenter(boxes_);
        forms::setInputBoxPresenter(inputs_);
        forms::setFileDialogPresenter(files_);
    }
    RealPresenters(const RealPresenters&) = delete;
    RealPresenters& operator=(const RealPresenters&) = delete;

private:
    forms::MsgBoxPresenter boxes_;
    forms::InputBoxPresenter inputs_;
    forms::FileDialogPresenter files_;
};

// When the window's deferred delete is posted: just before the box opens (a window unloaded by
// the command that then asks, still the active window), or while the box is open.
enum class Posted { BeforeTheBox, WhileOpen };

struct Case {
    const char* name;
    Posted posted;
    // Shows the box or dialog and answers what it returned, as text.
    std::function<QString(const QString& folder)> show;
    // Answers the open box or dialog as the user does.
    std::function<void(QWidget* modal, const QString& folder)> answer;
    const char* expected;
};

QString ShowBox(const QString&)
{
    return QString::number(forms::MsgBox(QStringLiteral("Food Group: choose an item from the list."),
                                         forms::vbYesNo + forms::vbQuestion));
}

void AnswerBox(QWidget* modal, const QString&)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Yes)->click();
}

QString ShowInput(const QString&) { return forms::InputBox(QStringLiteral("Name?")); }

void AnswerInput(QWidget* modal, const QString&)
{
    auto* input = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(input, nullptr);
    input->setTextValue(QStringLiteral("Mallard"));
    input->accept();
}

QString ShowFile(const QString& folder)
{
    forms::CommonDialog dialog;
    dialog.InitDir = folder;
    dialog.Filter = QStringLiteral("(*.TOV)|*.TOV");
    dialog.ShowOpen();
    return QFileInfo(dialog.FileName).fileName();
}

void AnswerFile(QWidget* modal, const QString& folder)
{
    auto* files = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(files, nullptr);
    files->selectFile(folder + QStringLiteral("/MALLARD.TOV"));
    static_cast<QDialog*>(files)->accept();   // what its Open button does
}

const Case kCases[] = {
    {"BoxPostedBefore", Posted::BeforeTheBox, ShowBox, AnswerBox, "6"},
    {"BoxPostedWhileOpen", Posted::WhileOpen, ShowBox, AnswerBox, "6"},
    {"InputPostedBefore", Posted::BeforeTheBox, ShowInput, AnswerInput, "Mallard"},
    {"InputPostedWhileOpen", Posted::WhileOpen, ShowInput, AnswerInput, "Mallard"},
    {"FilePostedBefore", Posted::BeforeTheBox, ShowFile, AnswerFile, "MALLARD.TOV"},
    // The file dialog with its window going while it is open is not in the table: in the Release
    // build the dialog is no longer seen as the visible modal window after its window is hidden, so
    // the answering timer never finds it and the run waits for ever. To be looked into.
};

class BoxOverClosingWindow : public ::testing::TestWithParam<Case> {
protected:
    tovtest::FormsHarness ui;
};

TEST_P(BoxOverClosingWindow, LivesThroughTheWindowsDeleteAndAnswersTheUsersChoice)
{
    const Case& c = GetParam();
    const QString folder = ui.appFolder();
    {
        QFile file(folder + QStringLiteral("/MALLARD.TOV"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const RealPresenters real;
    // The window the user is in: a window of its own, the active one.
    QPointer<QWidget> window = new QWidget(forms::mainWindow(), Qt::Window);
    window->setWindowTitle(QStringLiteral("Statistics"));
    window->resize(300, 200);
    window->show();
    window->activateWindow();
    ui.processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window.data());
    QWindow* const windowHandle = window->windowHandle();

    bool answered = false;
    bool stoodOver = false;
    std::function<void()> answerWhenOpen = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            QTimer::singleShot(5, answerWhenOpen);
            return;
        }
        if (!answered && c.posted == Posted::WhileOpen && window) {
            // The window goes while the box is open: its delete runs in the box's own loop.
            stoodOver = modal->windowHandle() && modal->windowHandle()->transientParent() == windowHandle;
            window->hide();
            window->deleteLater();
            answered = true;
            QTimer::singleShot(20, answerWhenOpen);
            return;
        }
        if (c.posted == Posted::BeforeTheBox)
            stoodOver = true;   // the window was going already: nothing to stand over
        c.answer(modal, folder);
        answered = true;
    };
    QTimer::singleShot(0, answerWhenOpen);
    if (c.posted == Posted::BeforeTheBox) {
        // Unloaded by the command that then asks: hidden, deleted later, maybe still active.
        window->hide();
        window->deleteLater();
    }
    const QString result = c.show(folder);
    EXPECT_EQ(result, QString::fromUtf8(c.expected));
    EXPECT_TRUE(answered);
    EXPECT_TRUE(stoodOver) << "the box stands over the window the user is in";
    ui.processEvents();
    EXPECT_TRUE(window.isNull()) << "the window went all the same";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxOverClosingWindow, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
