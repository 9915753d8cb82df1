// A window of its own shown again: raised and made the active window unless it is in front and
// active already since it was last raised, so that a window shown again for other rows costs no
// request to the window system, while one behind another window still comes to the front.
#include "platform/forms/Form.h"
#include "support/FormsHarness.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class frmFront : public forms::Form {
public:
    explicit frmFront(const QString& name) : Form(name) {}
    int activations = 0;

protected:
    void buildWidgets(QWidget* top) override { top->resize(120, 80); }
    void Form_Activate() override { ++activations; }
};

class frmFrontA : public frmFront {
public:
    frmFrontA() : frmFront(QStringLiteral("frmFrontA")) {}
};

class frmFrontB : public frmFront {
public:
    frmFrontB() : frmFront(QStringLiteral("frmFrontB")) {}
};

// Counts the raises of a window (each sends it a z-order change).
class RaiseCounter : public QObject {
public:
    int raises = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++raises;
        return QObject::eventFilter(watched, event);
    }
};

class WindowInFront : public ::testing::Test {
protected:
    void TearDown() override
    {
        a().Unload();
        b().Unload();
        ui.processEvents();
    }
    static frmFrontA& a() { return forms::Default<frmFrontA>(); }
    static frmFrontB& b() { return forms::Default<frmFrontB>(); }
    // Shows the window and lets the window system's answers arrive.
    void show(forms::Form& form)
    {
        form.Show();
        ui.processEvents();
    }
    // The user switches to the window (not a show of the program's).
    void activateByUser(forms::Form& form)
    {
        form.widget()->activateWindow();
        ui.processEvents();
        ASSERT_EQ(QApplication::activeWindow(), form.widget());
    }
    tovtest::FormsHarness ui;
};

TEST_F(WindowInFront, AWindowShownAgainIsRaisedOnlyWhenAnotherWindowWasActiveSince)
{
    show(a());
    a().widget()->activateWindow();   // the test platform may drop a new window's first request
    ui.processEvents();
    ASSERT_EQ(QApplication::activeWindow(), a().widget());
    RaiseCounter counter;
    a().widget()->installEventFilter(&counter);
    const int activations = a().activations;

    // In front and active since it was raised: nothing to do.
    show(a());
    show(a());
    EXPECT_EQ(counter.raises, 0);
    EXPECT_EQ(QApplication::activeWindow(), a().widget());
    EXPECT_EQ(a().activations, activations);

    // Another window came in front: the window is raised and active again.
    show(b());
    ASSERT_NO_FATAL_FAILURE(activateByUser(b()));
    show(a());
    EXPECT_EQ(counter.raises, 1);
    EXPECT_EQ(QApplication::activeWindow(), a().widget());
    EXPECT_EQ(a().activations, activations + 1);
    show(a());
    EXPECT_EQ(counter.raises, 1);

    // Hidden and shown again: raised.
    a().Hide();
    ui.processEvents();
    show(a());
    EXPECT_EQ(counter.raises, 2);
    a().widget()->removeEventFilter(&counter);
}

// The user's own switch to another window (not a show of the program's) counts the same.
TEST_F(WindowInFront, AWindowLeftByTheUserIsRaisedWhenShownAgain)
{
    show(b());
    show(a());
    RaiseCounter counter;
    a().widget()->installEventFilter(&counter);
    ASSERT_NO_FATAL_FAILURE(activateByUser(b()));
    show(a());
    EXPECT_EQ(counter.raises, 1);
    EXPECT_EQ(QApplication::activeWindow(), a().widget());
    a().widget()->removeEventFilter(&counter);
}

} // namespace
