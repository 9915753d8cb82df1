// Qt's modal preview, shown from the report chooser (its Print button, a double click on a
// report), while the chooser unloads: the preview stands over the chooser, lives through the
// chooser's widgets being deleted, stays where the user can see and close it, and the chooser is
// gone once the preview is closed. A preview owned by the chooser was freed with it (a crash, an
// invalid free in the sanitizer build).
#include "ReportsFixture.h"

#include "platform/forms/Form.h"
#include "platform/report/Preview.h"
#include "reports/frmReports.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

using reporttest::ReportTest;

struct Action {
    const char* name;
    std::function<bool(tovtest::FormsHarness&, frmReports&)> print;
};

const Action kActions[] = {
    {"PrintButton", [](tovtest::FormsHarness& ui, frmReports& w) { return ui.clickToolbar(w, frmReports::TbPrint); }},
    {"DoubleClick",
     [](tovtest::FormsHarness& ui, frmReports& w) { return ui.dblClick(w, QStringLiteral("lstReports")); }},
};

class PreviewOverUnloadedChooser : public ReportTest, public ::testing::WithParamInterface<Action> {};

TEST_P(PreviewOverUnloadedChooser, ThePreviewOutlivesTheChooserAndClosesAsTheUserAsks)
{
    AddScenario();
    report::setPreviewPresenter(nullptr);   // Qt's own preview
    frmReports& chooser = forms::Default<frmReports>();
    bool printed = false;
    bool stoodOver = false;
    bool seenAfterUnload = false;
    int looks = 0;
    QPointer<QWidget> chooserWindow;
    std::function<void()> closeWhenOpen = [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview || !preview->isVisible()) {
            if (++looks < 1000) {
                QTimer::singleShot(5, closeWhenOpen);
                return;
            }
            ADD_FAILURE() << "no preview the user can see and close";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QPrintPreviewDialog*>(w))
                    d->reject();
            return;
        }
        if (chooser.isLoaded()) {
            stoodOver = preview->windowHandle() && chooserWindow &&
                        preview->windowHandle()->transientParent() == chooserWindow->windowHandle();
            chooser.Unload();   // its widgets are deleted later, inside the preview's loop
            QTimer::singleShot(20, closeWhenOpen);
            return;
        }
        seenAfterUnload = true;
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->pageCount(), 1);
        preview->close();
    };
    ui->onModal(QStringLiteral("frmReports"), [&](forms::Form&) {
        chooserWindow = chooser.widget()->window();
        ASSERT_TRUE(ui->choose(chooser, QStringLiteral("lstReports"), QStringLiteral("Wildlife Scenario")));
        QTimer::singleShot(0, closeWhenOpen);
        printed = GetParam().print(*ui, chooser);
    });
    frmReports::ShowChooser();
    EXPECT_TRUE(printed);
    EXPECT_TRUE(stoodOver) << "the preview stands over the chooser";
    EXPECT_TRUE(seenAfterUnload) << "the preview stays shown after the chooser went";
    EXPECT_FALSE(chooser.isLoaded());
    ui->processEvents();
    EXPECT_TRUE(chooserWindow.isNull()) << "the chooser's widgets went";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<QPrintPreviewDialog*>(w), nullptr) << "the closed preview is deleted";
}

INSTANTIATE_TEST_SUITE_P(Chooser, PreviewOverUnloadedChooser, ::testing::ValuesIn(kActions),
                         [](const ::testing::TestParamInfo<Action>& info) { return std::string(info.param.name); });

} // namespace
