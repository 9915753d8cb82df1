// Where windows open: a window of its own inside the main window's child-window area, a child
// window inside that area.
#include "platform/forms/Form.h"

#include "platform/forms/Application.h"

#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace forms {

namespace {

// Where a window of its own may stand: inside the main window's child-window area (below its
// menus) while the main window is shown, on the screen otherwise.
QRect PlacementBounds(const QWidget* window, const QRect& available)
{
    const QWidget* owner = mainWindow();
    if (!owner || owner == window || !owner->isVisible())
        return available;
    const QMdiArea* area = mdiArea();
    const QRect inner = area && area->isVisible() ? QRect(area->mapToGlobal(QPoint(0, 0)), area->size())
                                                  : owner->geometry();
    const QRect bounds = inner & available;
    return bounds.isEmpty() ? available : bounds;
}

// Moves `outer` into `bounds` as far as it fits (its top left corner stays inside when it is larger).
QRect KeptInside(QRect outer, const QRect& bounds)
{
    if (outer.right() > bounds.right())
        outer.moveRight(bounds.right());
    if (outer.bottom() > bounds.bottom())
        outer.moveBottom(bounds.bottom());
    if (outer.left() < bounds.left())
        outer.moveLeft(bounds.left());
    if (outer.top() < bounds.top())
        outer.moveTop(bounds.top());
    return outer;
}

// How much wider `top` must be for each read-only line it shows (a classification, a statistics
// text) to read whole: such a line is as wide as the window gives it.
int MissingLineWidth(const QWidget* top)
{
    int missing = 0;
    for (const QLineEdit* box : top->findChildren<QLineEdit*>()) {
        if (!box->isReadOnly() || box->text().isEmpty() || !box->isVisibleTo(top))
            continue;
        const QMargins margins = box->textMargins() + box->contentsMargins();
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        const int needed = box->fontMetrics().horizontalAdvance(box->text()) + margins.left() + margins.right()
                           + 2 * frame + 4;
        missing = std::max(missing, needed - box->width());
    }
    return missing;
}

} // namespace

void PlaceOnScreen(QWidget* window)
{
    if (!window || !window->isWindow())
        return;
    QWidget* owner = mainWindow();
    if (owner && owner != window && !window->parentWidget()) {
        const Qt::WindowFlags flags = window->windowFlags();
        window->setParent(owner, flags | Qt::Window);
    }
    // A window the user maximised keeps the whole screen.
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    QWidget* over = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen* screen = over ? over->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect bounds = PlacementBounds(window, available);
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    // As wide as what it shows needs (the columns of its grids, its read-only lines: a
    // classification, a reference), where the screen has room. The main window keeps the size the
    // user left it at: what it shows is the child windows' area.
    if (window != mainWindow()) {
        if (window->sizeHint().width() > window->width())
            window->resize(window->sizeHint().width(), window->height());
        if (QLayout* layout = window->layout()) {
            layout->invalidate();   // the boxes' widths at this size
            layout->activate();
        }
        if (const int missing = MissingLineWidth(window); missing > 0)
            window->resize(window->width() + missing, window->height());
    }
    // The frame is not known before the first show: the owner's frame stands in for it.
    QSize frame(0, 0);
    if (over && over->isVisible())
        frame = over->frameGeometry().size() - over->size();
    // Shrunk to the bounds when larger, but never below the size its controls need while the
    // screen has room for that.
    const QSize fits = bounds.size() - frame;
    QSize size = window->size().boundedTo(fits).expandedTo(window->minimumSize().boundedTo(available.size() - frame));
    if (size != window->size())
        window->resize(size);
    QRect outer(QPoint(0, 0), size + frame);
    outer.moveCenter(bounds != available ? bounds.center()
                     : over && over->isVisible() ? over->frameGeometry().center()
                                                 : available.center());
    outer = KeptInside(KeptInside(outer, bounds), available);
    window->move(outer.topLeft());
}

void FitIntoMdiArea(QMdiSubWindow* subWindow)
{
    QMdiArea* area = mdiArea();
    if (!subWindow || !area || subWindow->isMaximized())
        return;
    // Never smaller than its controls need, however the user or the area resize it later (a
    // squeezed word-wrapped box could keep the event loop busy for ever): the area scrolls
    // instead.
    subWindow->setMinimumSize(subWindow->minimumSizeHint());
    const QRect inside = area->viewport()->rect();
    if (inside.isEmpty())
        return;
    // Its read-only lines read whole where the area has room.
    QSize size = subWindow->size();
    if (const QWidget* top = subWindow->widget())
        size.rwidth() += std::max(0, MissingLineWidth(top));
    size = size.boundedTo(inside.size()).expandedTo(subWindow->minimumSizeHint());
    if (size != subWindow->size())
        subWindow->resize(size);
    const QRect placed = KeptInside(subWindow->geometry(), inside);
    if (placed.topLeft() != subWindow->pos())
        subWindow->move(placed.topLeft());
}

} // namespace forms
