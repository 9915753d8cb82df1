// The user's path through Qt's own print preview, in the program started on the sample database:
// a saved scenario printed from the scenario editor's Print, a report opened from the chooser by
// a double click and again by Print, each preview standing over the chooser at its own size and
// closed by the user, the chooser left with its Close; the editor is in front again. Then the
// chooser unloading while its preview is open: the preview stays until the user closes it.
#include "WalkthroughSteps.h"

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
#include <memory>
#include <vector>

namespace {

using namespace walktest;

class PrintPreviewWalkthrough : public ScenarioSteps {
protected:
    void TearDown() override
    {
        report::setPreviewPresenter(previous);
        ScenarioSteps::TearDown();
    }

    // What the user saw of the preview the chooser opened next; `whileOpen` runs while it is
    // shown, then the user closes it.
    struct Seen {
        bool shown = false;
        bool overChooser = false;
        QSize size;
        int pages = 0;
    };
    void WatchPreview(Seen& seen, QPointer<QWidget> chooser, std::function<void()> whileOpen = {})
    {
        auto* step = steps.emplace_back(std::make_unique<std::function<void()>>()).get();
        *step = [&seen, chooser, whileOpen, step, looks = 0]() mutable {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview || !preview->isVisible()) {
                if (++looks < 1000)
                    QTimer::singleShot(5, [step] { (*step)(); });
                return;
            }
            seen.shown = true;
            seen.overChooser = chooser && preview->windowHandle() &&
                               preview->windowHandle()->transientParent() == chooser->windowHandle();
            seen.size = preview->size();
            if (auto* pages = preview->findChild<QPrintPreviewWidget*>())
                seen.pages = pages->pageCount();
            if (whileOpen)
                whileOpen();
            QTimer::singleShot(20, preview, [preview] { preview->close(); });
        };
        QTimer::singleShot(0, [step] { (*step)(); });
    }

    std::vector<std::unique_ptr<std::function<void()>>> steps;

    report::PreviewPresenter previous = report::setPreviewPresenter(nullptr);   // Qt's own preview
};

TEST_F(PrintPreviewWalkthrough, AReportPreviewedFromTheScenarioEditorAndTheChooserGoingUnderIt)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Duck study"), QStringLiteral("DuckStudy")));
    ASSERT_NO_FATAL_FAILURE(SaveScenario(QStringLiteral("Ducks")));

    Seen byDoubleClick;
    Seen byPrint;
    ui.onModal(QStringLiteral("frmReports"), [&](forms::Form& chooser) {
        const QPointer<QWidget> window = chooser.widget()->window();
        ASSERT_TRUE(ui.choose(chooser, QStringLiteral("lstReports"), QStringLiteral("Wildlife Scenario")));
        WatchPreview(byDoubleClick, window);
        ASSERT_TRUE(ui.dblClick(chooser, QStringLiteral("lstReports")));
        EXPECT_TRUE(chooser.isVisible());
        WatchPreview(byPrint, window);
        ASSERT_TRUE(ui.clickToolbar(chooser, frmReports::TbPrint));
        EXPECT_TRUE(chooser.isVisible());
        ASSERT_TRUE(ui.clickToolbar(chooser, frmReports::TbClose));
    });
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Print")));
    for (const Seen* seen : {&byDoubleClick, &byPrint}) {
        EXPECT_TRUE(seen->shown);
        EXPECT_TRUE(seen->overChooser) << "the preview stands over the chooser";
        EXPECT_EQ(seen->size, QSize(900, 800));
        EXPECT_EQ(seen->pages, 1);
    }
    EXPECT_FALSE(forms::Default<frmReports>().isLoaded());
    EXPECT_TRUE(Scenario().isVisible());

    // The chooser unloads while the preview its double click opened is shown: the preview stays
    // until the user closes it, and the chooser is gone after.
    Seen underUnload;
    bool stillShownAfterUnload = false;
    ui.onModal(QStringLiteral("frmReports"), [&](forms::Form& chooser) {
        ASSERT_TRUE(ui.choose(chooser, QStringLiteral("lstReports"), QStringLiteral("Wildlife Scenario")));
        WatchPreview(underUnload, chooser.widget()->window(), [&] {
            chooser.Unload();
            QTimer::singleShot(10, [&] {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
                stillShownAfterUnload = preview && preview->isVisible();
            });
        });
        ASSERT_TRUE(ui.dblClick(chooser, QStringLiteral("lstReports")));
    });
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Print")));
    ui.processEvents();
    EXPECT_TRUE(underUnload.shown);
    EXPECT_TRUE(stillShownAfterUnload);
    EXPECT_FALSE(forms::Default<frmReports>().isLoaded());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Scenario().isVisible());
}

} // namespace
