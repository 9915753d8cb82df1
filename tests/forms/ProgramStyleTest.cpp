// The program's style: the style Qt chose, whose standard pictures are made when first drawn. Each
// picture draws the style's own pixels, and a window inside the main window, a menu bar and a
// toolbar ask the style for no picture that only their menus and overflow arrows show.
#include "PictureChecks.h"

#include "platform/forms/StandardIcons.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <gtest/gtest.h>
#include <set>

namespace {

using formstest::Drawn;
using formstest::Painted;

void ExpectSamePicture(const QIcon& ours, const QIcon& styles, int picture)
{
    ASSERT_EQ(ours.isNull(), styles.isNull()) << picture;
    EXPECT_EQ(ours.availableSizes(), styles.availableSizes()) << picture;
    for (int size : {10, 16, 24, 32, 48, 128}) {
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
            EXPECT_EQ(ours.actualSize(QSize(size, size), mode), styles.actualSize(QSize(size, size), mode))
                << picture << " " << size;
            EXPECT_EQ(Drawn(ours, size, mode, QIcon::Off), Drawn(styles, size, mode, QIcon::Off))
                << "picture " << picture << " size " << size << " mode " << mode;
            EXPECT_EQ(Painted(ours, size, mode), Painted(styles, size, mode))
                << "picture " << picture << " size " << size << " mode " << mode;
        }
        EXPECT_EQ(Drawn(ours, size, QIcon::Normal, QIcon::On), Drawn(styles, size, QIcon::Normal, QIcon::On))
            << "picture " << picture << " size " << size;
    }
}

TEST(ProgramStyleTest, EveryStandardPictureDrawsTheStylesPixels)
{
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
    std::unique_ptr<QStyle> program(forms::MakeProgramStyle(QStyleFactory::create(QStringLiteral("fusion"))));
    QWidget widget;
    QStyleOption rightToLeft;
    rightToLeft.initFrom(&widget);
    rightToLeft.direction = Qt::RightToLeft;
    for (int picture = 0; picture < int(QStyle::NStandardPixmap); ++picture) {
        const auto sp = QStyle::StandardPixmap(picture);
        ExpectSamePicture(program->standardIcon(sp), base->standardIcon(sp), picture);
        ExpectSamePicture(program->standardIcon(sp, &rightToLeft, &widget), base->standardIcon(sp, &rightToLeft, &widget),
                          picture);
    }
}

// A style that notes each picture it is asked to make.
class NotingStyle : public QProxyStyle {
public:
    explicit NotingStyle(std::set<int>* asked) : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))), asked_(asked) {}
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override
    {
        asked_->insert(picture);
        return QProxyStyle::standardIcon(picture, option, widget);
    }

private:
    std::set<int>* asked_;
};

TEST(ProgramStyleTest, AWindowsMenuAndOverflowPicturesAreMadeWhenTheyShow)
{
    std::set<int> asked;
    QApplication::setStyle(forms::MakeProgramStyle(new NotingStyle(&asked)));
    {
        QMainWindow main;
        main.menuBar()->addMenu(QStringLiteral("&File"));
        auto* area = new QMdiArea;
        main.setCentralWidget(area);
        QMdiSubWindow* child = area->addSubWindow(new QToolBar);
        // Built: only the window's own picture, which the window draws from at once.
        EXPECT_EQ(asked, std::set<int>{QStyle::SP_TitleBarMenuButton});

        main.resize(600, 400);
        main.show();
        main.grab();
        EXPECT_EQ(asked.count(QStyle::SP_ToolBarHorizontalExtensionButton), 0U) << "no bar overflows";

        // The window's menu shows its pictures, the style's own.
        QMenu* menu = child->systemMenu();
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(0, 0));
        const QImage shown = menu->grab().toImage();
        EXPECT_FALSE(shown.isNull());
        int pictures = 0;
        for (QAction* action : menu->actions())
            pictures += action->icon().isNull() ? 0 : 1;
        EXPECT_GE(pictures, 4) << "Restore, Minimize, Maximize and Close";
        menu->hide();
    }
    QApplication::setStyle(forms::MakeProgramStyle(QStyleFactory::create(QStringLiteral("fusion"))));
}

} // namespace
