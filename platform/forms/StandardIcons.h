#pragma once
// The standard pictures: the toolbars', made once per program and shared by every window's bar,
// and the style's own, made when they are first drawn.
//
// The style keeps each standard picture in several sizes (16, 32 and 128 pixels) and decodes every
// one of them when it makes the picture, although a toolbar only ever draws one: a start paid
// for decoding eight pictures of 128 x 128 that nobody saw. Where the pictures are the style's own
// files (Qt's Fusion style without a desktop icon theme), the picture made here knows their names
// and sizes and decodes a file only when a size that file serves is drawn, choosing the file as
// the style's picture would, so that every pixel drawn is the same. Anywhere else (another style,
// an icon theme, a screen with more than one device pixel per pixel) it is the style's picture.
#include <QIcon>
#include <QStyle>

namespace forms {

QIcon StandardIcon(const QStyle* style, QStyle::StandardPixmap picture);

// Makes the program's style the application's: the style Qt chose, drawing the same, whose
// standard pictures are made when first drawn or measured instead of when asked for (a window
// asks for pictures that only show in its menus). Called once, before the first window.
void UseProgramStyle();
// The program's style drawing with `base`, which it takes.
QStyle* MakeProgramStyle(QStyle* base);

} // namespace forms
