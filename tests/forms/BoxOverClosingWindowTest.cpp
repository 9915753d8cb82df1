// Real boxes and dialogs (not the scripted presenters) shown while the window the user is in
// goes: a window unloading deletes its widgets later, and that deferred delete runs inside the
// next event loop at its level, which is the box's own. The box, input box, file dialog or modal
// report preview must live through it, stay where the user can see and answer it, answer what the
// user chose, and still stand over the window the user was in while that window lasts. The window
// is an ordinary one or a modal one (a picker, the report chooser). Run in the sanitizer build, a
// box freed with its window is an invalid free there.
#include "platform/forms/Application.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/StandOver.h"
#include "platform/report/Preview.h"
#include "support/FormsHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <tuple>

namespace {

// The real presenters for the life of the test.
class RealPresenters {
public:
    RealPresenters()
        : boxes_(forms::setMsgBoxPresenter(nullptr)), inputs_(forms::setInputBoxPresenter(nullptr)),
          files_(forms::setFileDialogPresenter(nullptr)), previews_(report::setPreviewPresenter(nullptr))
    {
    }
    ~RealPresenters()
    {
        forms::setMsgBoxPresenter(boxes_);
        forms::setInputBoxPresenter(inputs_);
        forms::setFileDialogPresenter(files_);
        report::setPreviewPresenter(previews_);
    }
    RealPresenters(const RealPresenters&) = delete;
    RealPresenters& operator=(const RealPresenters&) = delete;

private:
    forms::MsgBoxPresenter boxes_;
    forms::InputBoxPresenter inputs_;
    forms::FileDialogPresenter files_;
    report::PreviewPresenter previews_;
};

// When the window's deferred delete is posted: just before the box opens (a window unloaded by
// the command that then asks, still the active window), or while the box is open; or the box is
// asked for by a handler of the window (a double click on its list), and the window unloads as
// the program unloads a window (DeleteWhenBack) while the box is open, under that handler.
enum class Posted { BeforeTheBox, WhileOpen, UnloadedUnderItsHandler };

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

// Types the name into the file name box and opens it, as the user does. (selectFile leaves the box
// as it is while it has the keyboard, which it has once the dialog is the active window.)
void AnswerFile(QWidget* modal, const QString& folder)
{
    auto* files = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(QDir(files->directory()).canonicalPath(), QDir(folder).canonicalPath());
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("MALLARD.TOV"));
    static_cast<QDialog*>(files)->accept();   // what its Open button does
}

class OneLineReport : public report::ReportLayout {
public:
    OneLineReport() : ReportLayout(QStringLiteral("yk_OneLine"))
    {
        setSection(report::Section::ReportHeader,
                   {report::Label(QStringLiteral("lblTitle"), QStringLiteral("Wildlife Scenario"), 0, 0, 4)});
    }
};

QString ShowPreview(const QString&)
{
    report::Show(report::Instance<OneLineReport>(), forms::vbModal);
    return QStringLiteral("closed");
}

void AnswerPreview(QWidget* modal, const QString&)
{
    auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
    ASSERT_NE(preview, nullptr);
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(preview->size(), QSize(900, 800)) << "the preview opens at its own size, not fitted as a box";
    preview->close();   // its close box
}

const Case kCases[] = {
    {"BoxPostedBefore", Posted::BeforeTheBox, ShowBox, AnswerBox, "6"},
    {"BoxPostedWhileOpen", Posted::WhileOpen, ShowBox, AnswerBox, "6"},
    {"InputPostedBefore", Posted::BeforeTheBox, ShowInput, AnswerInput, "Mallard"},
    {"InputPostedWhileOpen", Posted::WhileOpen, ShowInput, AnswerInput, "Mallard"},
    {"FilePostedBefore", Posted::BeforeTheBox, ShowFile, AnswerFile, "MALLARD.TOV"},
    {"FilePostedWhileOpen", Posted::WhileOpen, ShowFile, AnswerFile, "MALLARD.TOV"},
    {"PreviewPostedBefore", Posted::BeforeTheBox, ShowPreview, AnswerPreview, "closed"},
    {"PreviewPostedWhileOpen", Posted::WhileOpen, ShowPreview, AnswerPreview, "closed"},
    {"BoxUnloadedUnderItsHandler", Posted::UnloadedUnderItsHandler, ShowBox, AnswerBox, "6"},
    {"InputUnloadedUnderItsHandler", Posted::UnloadedUnderItsHandler, ShowInput, AnswerInput, "Mallard"},
    {"FileUnloadedUnderItsHandler", Posted::UnloadedUnderItsHandler, ShowFile, AnswerFile, "MALLARD.TOV"},
    {"PreviewUnloadedUnderItsHandler", Posted::UnloadedUnderItsHandler, ShowPreview, AnswerPreview, "closed"},
};

enum class WindowKind { Modeless, Modal };

class BoxOverClosingWindow : public ::testing::TestWithParam<std::tuple<Case, WindowKind>> {
protected:
    tovtest::FormsHarness ui;
};

TEST_P(BoxOverClosingWindow, LivesThroughTheWindowsDeleteAndAnswersTheUsersChoice)
{
    const Case& c = std::get<0>(GetParam());
    const bool modalWindow = std::get<1>(GetParam()) == WindowKind::Modal;
    const QString folder = ui.appFolder();
    {
        QFile file(folder + QStringLiteral("/MALLARD.TOV"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const RealPresenters real;
    // The window the user is in: a window of its own, the active one, modal or not.
    QPointer<QWidget> window = new QWidget(forms::mainWindow(), Qt::Window);
    window->setWindowTitle(QStringLiteral("Statistics"));
    if (modalWindow)
        window->setWindowModality(Qt::ApplicationModal);
    window->resize(300, 200);
    QString result;
    auto* list = new QListWidget(window);
    list->addItem(QStringLiteral("Wildlife Scenario"));
    forms::onDblClick(list, QStringLiteral("Statistics.lstReports_DblClick"), [&] { result = c.show(folder); });
    window->show();
    window->activateWindow();
    ui.processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window.data());
    QWindow* const windowHandle = window->windowHandle();

    bool answered = false;
    bool stoodOver = false;
    int looks = 0;
    std::function<void()> answerWhenOpen = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (++looks < 1000) {
                QTimer::singleShot(5, answerWhenOpen);
                return;
            }
            // Open but not seen (hidden with its window, say): the user could not answer it
            // either. Closed here so that the run ends.
            ADD_FAILURE() << "no box the user can see and answer";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isModal())
                    d->reject();
            return;
        }
        if (!answered && c.posted != Posted::BeforeTheBox && window) {
            // The window goes while the box is open: a plain deferred delete runs in the box's
            // own loop.
            stoodOver = modal->windowHandle() && modal->windowHandle()->transientParent() == windowHandle;
            window->hide();
            if (c.posted == Posted::WhileOpen)
                window->deleteLater();
            else
                forms::DeleteWhenBack(window);
            answered = true;
            QTimer::singleShot(20, answerWhenOpen);
            return;
        }
        if (c.posted == Posted::BeforeTheBox)
            stoodOver = true;   // the window was going already: nothing to stand over
        const QPointer<QWidget> open(modal);
        c.answer(modal, folder);
        answered = true;
        if (auto* still = qobject_cast<QDialog*>(open.data()); still && still->isVisible()) {
            // Not taken: a failure, not a run that waits for ever.
            ADD_FAILURE() << "the open " << still->metaObject()->className() << " did not take the answer";
            still->reject();
        }
    };
    QTimer::singleShot(0, answerWhenOpen);
    if (c.posted == Posted::BeforeTheBox) {
        // Unloaded by the command that then asks: hidden, deleted later, maybe still active.
        window->hide();
        window->deleteLater();
    }
    if (c.posted == Posted::UnloadedUnderItsHandler)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton);   // its delivery ends after the box
    else
        result = c.show(folder);
    EXPECT_EQ(result, QString::fromUtf8(c.expected));
    EXPECT_TRUE(answered);
    EXPECT_TRUE(stoodOver) << "the box stands over the window the user is in";
    ui.processEvents();
    EXPECT_TRUE(window.isNull()) << "the window went all the same";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxOverClosingWindow,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(WindowKind::Modeless, WindowKind::Modal)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == WindowKind::Modal ? "OverModal" : "");
                         });

} // namespace
