#pragma once
// A picture as drawn at a size, by the two paths a window takes: the pixmap a widget asks for,
// and what QIcon::paint puts on a canvas (the path of a painter on a widget).
#include <QIcon>
#include <QImage>
#include <QPainter>

namespace formstest {

inline QImage Drawn(const QIcon& icon, int size, QIcon::Mode mode, QIcon::State state)
{
    return icon.pixmap(QSize(size, size), 1.0, mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
}

inline QImage Painted(const QIcon& icon, int size, QIcon::Mode mode)
{
    QImage canvas(size, size, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(0, 0, size, size), Qt::AlignCenter, mode);
    return canvas;
}

} // namespace formstest
