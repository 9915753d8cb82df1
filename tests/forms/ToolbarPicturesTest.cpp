// The toolbars' standard pictures: drawn exactly as the style's own pictures, at every size, mode
// and state, and made once for every window's bar.
#include "PictureChecks.h"

#include "platform/forms/StandardIcons.h"
#include "platform/forms/Toolbar.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using formstest::Drawn;
using formstest::Painted;

// The pictures the toolbars ask the style for (by key: New, Open, Close, Save, Print, Help,
// Select, Delete, Calculations, Search, Clear, Increase, Decrease).
const QStyle::StandardPixmap kPictures[] = {
    QStyle::SP_FileIcon,          QStyle::SP_DialogOpenButton,      QStyle::SP_DialogCloseButton,
    QStyle::SP_DialogSaveButton,  QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogHelpButton,
    QStyle::SP_DialogApplyButton, QStyle::SP_TrashIcon,             QStyle::SP_FileDialogInfoView,
    QStyle::SP_FileDialogContentsView, QStyle::SP_DialogResetButton, QStyle::SP_ArrowUp, QStyle::SP_ArrowDown,
};

TEST(ToolbarPicturesTest, EveryPictureDrawsTheStylesPixelsAtEverySizeModeAndState)
{
    const QStyle* style = QApplication::style();
    // Sizes range from 8 to 256 and include uncommon ones such as 20, 22 and 100. Icons must match
    // even where the style supplies no picture of that exact size.
    const int sizes[] = {8, 16, 20, 22, 24, 32, 40, 48, 64, 100, 128, 256};
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (QStyle::StandardPixmap picture : kPictures) {
        const QIcon ours = forms::StandardIcon(style, picture);
        const QIcon styles = style->standardIcon(picture);
        ASSERT_FALSE(ours.isNull()) << picture;
        // The two icons must offer the same list of native sizes, not just draw alike.
        EXPECT_EQ(ours.availableSizes(), styles.availableSizes()) << picture;
        for (int size : sizes) {
            for (QIcon::Mode mode : modes) {
                for (QIcon::State state : {QIcon::Off, QIcon::On}) {
                    // Compares actualSize for every mode and state before comparing the drawn
                    // images.
                    EXPECT_EQ(ours.actualSize(QSize(size, size), mode, state),
                              styles.actualSize(QSize(size, size), mode, state))
                        << picture << " " << size;
                    EXPECT_EQ(Drawn(ours, size, mode, state), Drawn(styles, size, mode, state))
                        << "picture " << picture << " size " << size << " mode " << mode << " state " << state;
                }
                // Painted takes no state, so it runs once per size and mode, outside the state
                // loop.
                EXPECT_EQ(Painted(ours, size, mode), Painted(styles, size, mode))
                    << "picture " << picture << " size " << size << " mode " << mode;
            }
        }
    }
}

TEST(ToolbarPicturesTest, EveryWindowsBarSharesOnePicturePerKey)
{
    QWidget first, second;
    // The two bars list their keys in different orders, so the same key sits at a different
    // position in each.
    forms::Toolbar* a = forms::buildChildToolbar(&first, {{"New"}, {"Close"}, {"Help"}}, [](int, const QString&) {});
    forms::Toolbar* b = forms::buildChildToolbar(&second, {{"Help"}, {"New"}}, [](int, const QString&) {});
    // Finds the button by key through its position, then reads that action's icon.
    const auto picture = [](forms::Toolbar* bar, const char* key) { return bar->action(bar->position(key))->icon(); };
    for (const char* key : {"New", "Help"}) {
        EXPECT_FALSE(picture(a, key).isNull()) << key;
        // Equal cache keys show that both bars hold the same icon object for a key, whatever its
        // position.
        EXPECT_EQ(picture(a, key).cacheKey(), picture(b, key).cacheKey()) << key;
    }
    // Different keys must give different icons, so one shared picture for every key would fail.
    EXPECT_NE(picture(a, "New").cacheKey(), picture(a, "Close").cacheKey());
}

} // namespace
