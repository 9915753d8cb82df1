// A picture of the test window, with every control kind, for looking at the layout
// (TOV_SCREENSHOT_DIR chooses the folder).
#include "TestWindows.h"

#include "support/FormsHarness.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

TEST(Screenshot, TestWindowWithEveryControlKind)
{
    tovtest::FormsHarness ui;
    auto& w = forms::Default<formstest::frmAllControls>();
    w.Show();
    ASSERT_NE(w.widget(), nullptr) << "the window did not load";
    ASSERT_TRUE(w.isVisible());
    w.widget()->resize(w.widget()->sizeHint().expandedTo(QSize(520, 0)));
    ui.processEvents();
    const QString path = ui.screenshot(w, "forms_all_controls.png");
    QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 520);
    // Every control fits the window: none is squeezed below its own minimum size.
    for (QWidget* c : w.widget()->findChildren<QWidget*>()) {
        if (c->isVisible() && !c->objectName().isEmpty()) {
            EXPECT_GE(c->width(), c->minimumSizeHint().width()) << c->objectName().toStdString();
        }
    }
}
