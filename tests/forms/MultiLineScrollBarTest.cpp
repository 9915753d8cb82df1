// A word-wrapped multi-line box squeezed into a window far too small for it: the event loop
// returns after every resize. With a vertical bar shown only as needed, Qt showed and hid the bar
// for ever in such a layout (the bar re-wrapped the text so that it was no longer needed) and the
// program stopped answering.
#include "EventLoopWatchdog.h"

#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kDistribution = QStringLiteral("Southern Canada and the northern and central United States.");

// A group box whose grid holds per row a caption, a word-wrapped box and a button, as the
// general characteristics of species data entry do.
std::unique_ptr<QWidget> CharacteristicsWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* group = new QGroupBox(QStringLiteral("General Characteristics "), window.get());
    auto* grid = new QGridLayout(group);
    for (int row = 0; row < 4; ++row) {
        auto* box = new forms::MultiLineTextBox(group);
        box->setMinimumHeight(44);
        box->setPlainText(kDistribution);
        grid->addWidget(new QLabel(QStringLiteral("Distribution:"), group), row, 0, Qt::AlignTop);
        grid->addWidget(box, row, 1);
        grid->addWidget(new QPushButton(QStringLiteral("References"), group), row, 2, Qt::AlignTop);
    }
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(group);
    return window;
}

// The window fixed at each of 21 widths from 30 to 150 px (before, 7 of them never returned,
// 44 x 10 and 60 x 10 among them), then at roomier sizes.
TEST(MultiLineScrollBar, ASqueezedWordWrappedBoxLetsTheEventLoopReturn)
{
    tovtest::EventLoopWatchdog watchdog(std::chrono::seconds(1));
    std::vector<QSize> sizes;
    for (int width = 30; width <= 150; width += 6)
        sizes.emplace_back(width, 10);
    for (const QSize size : {QSize(44, 10), QSize(60, 10), QSize(80, 120), QSize(200, 60), QSize(400, 300)})
        sizes.push_back(size);
    auto window = CharacteristicsWindow();
    window->show();
    for (const QSize& size : sizes) {
        const std::string what = std::to_string(size.width()) + " x " + std::to_string(size.height());
        window->setFixedSize(size);
        watchdog.run(what, [] {
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        });
    }
}

// The bars that keep the wrap width fixed: the vertical one always there, no horizontal one;
// a word wider than the box wraps anywhere instead of needing the horizontal bar.
TEST(MultiLineScrollBar, TheVerticalBarStaysAndALongWordWraps)
{
    QWidget window;
    auto* box = new forms::MultiLineTextBox(&window);
    box->setGeometry(0, 0, 120, 80);
    window.show();
    box->setPlainText(QStringLiteral("Short."));
    QApplication::processEvents();
    EXPECT_TRUE(box->verticalScrollBar()->isVisible());
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());

    box->setPlainText(QString(400, QLatin1Char('x')));
    QApplication::processEvents();
    EXPECT_TRUE(box->verticalScrollBar()->isVisible());
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0) << "the long word is wrapped into several lines";
}

} // namespace
