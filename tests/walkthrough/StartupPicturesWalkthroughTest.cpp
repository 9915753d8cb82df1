// The start as a user meets it: the project list's toolbar shows the style's standard pictures,
// drawn as the style draws them; the project editor opened from it shows the very same pictures
// (made once for the program); the list closed and shown again from the Project menu keeps them.
#include "WalkthroughSteps.h"

#include "platform/forms/Toolbar.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QStyle>

namespace {

using namespace walktest;

class StartupPicturesWalkthrough : public ScenarioSteps {
protected:
    static forms::Toolbar* Bar(forms::Form& form) { return form.widget()->findChild<forms::Toolbar*>(QStringLiteral("TB_MDI")); }
    static QIcon Picture(forms::Form& form, const char* key)
    {
        forms::Toolbar* bar = Bar(form);
        return bar->action(bar->position(QString::fromLatin1(key)))->icon();
    }
    // The picture as the bar draws it, beside the style's own picture of that kind.
    static void ExpectStylesPicture(forms::Form& form, const char* key, QStyle::StandardPixmap kind)
    {
        const QSize size = Bar(form)->iconSize();
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            const QImage drawn = Picture(form, key).pixmap(size, 1.0, mode).toImage();
            const QImage styles = QApplication::style()->standardIcon(kind).pixmap(size, 1.0, mode).toImage();
            EXPECT_FALSE(drawn.isNull()) << key;
            EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32), styles.convertToFormat(QImage::Format_ARGB32))
                << form.name().toStdString() << " " << key << " mode " << mode;
        }
    }
};

TEST_F(StartupPicturesWalkthrough, TheListsPicturesAreTheStylesAndEveryLaterWindowSharesThem)
{
    StartAsKnownUser(QStringLiteral("kim"));
    ASSERT_TRUE(List().isVisible());
    ExpectStylesPicture(List(), "New", QStyle::SP_FileIcon);
    ExpectStylesPicture(List(), "Select", QStyle::SP_DialogApplyButton);
    ExpectStylesPicture(List(), "Close", QStyle::SP_DialogCloseButton);
    ExpectStylesPicture(List(), "Help", QStyle::SP_DialogHelpButton);
    Shot(List(), "startup_project_list");

    // New opens the project editor: its bar shows the same pictures, and its own.
    ASSERT_TRUE(ui.clickToolbarKey(List(), QStringLiteral("New")));
    ASSERT_TRUE(Editor().isVisible());
    for (const char* key : {"New", "Close", "Help"})
        EXPECT_EQ(Picture(Editor(), key).cacheKey(), Picture(List(), key).cacheKey()) << key;
    ExpectStylesPicture(Editor(), "Save", QStyle::SP_DialogSaveButton);
    ExpectStylesPicture(Editor(), "Print", QStyle::SP_FileDialogDetailedView);
    ExpectStylesPicture(Editor(), "Calculations", QStyle::SP_FileDialogInfoView);
    ExpectStylesPicture(Editor(), "Open", QStyle::SP_DialogOpenButton);

    // The list closed and shown again from the Project menu title has its pictures still.
    ASSERT_TRUE(ui.clickToolbarKey(List(), QStringLiteral("Close")));
    EXPECT_FALSE(List().isLoaded());
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuProject")));
    ASSERT_TRUE(List().isVisible());
    ExpectStylesPicture(List(), "New", QStyle::SP_FileIcon);
    ExpectStylesPicture(List(), "Help", QStyle::SP_DialogHelpButton);
}

} // namespace
