/*
 * Shows the About box: a picture drawn in code beside a large title and a version line.
 * buildWidgets lays out the picture and the two labels side by side and routes the window's click,
 * the picture's click and the key press to Unload. Form_Load only gives the window focus, so Esc
 * is received at once.
 */
#include "shell/frmSplash.h"

#include "app/ErrorBoxes.h"
#include "platform/forms/ControlEvents.h"
#include "platform/runtime/Error.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The About picture: a wading bird over water, drawn so that the program needs no image file.
QPixmap SplashPicture()
{
    // The picture is 120 by 120 pixels, and every shape below is placed in those coordinates; the
    // water fills the bottom band from y 88 to 120.
    QPixmap pix(120, 120);
    pix.fill(QColor(0xE8, 0xF1, 0xF4));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x86, 0xA8));
    p.drawRect(0, 88, 120, 32);
    // The legs run from y 64 to 96, so their lower ends reach into the water band. They are drawn
    // before the body so that the body covers their tops.
    QPen leg(QColor(0x3B, 0x3B, 0x3B), 2);
    p.setPen(leg);
    p.drawLine(58, 64, 54, 96);
    p.drawLine(64, 64, 66, 96);
    // Fills follow, and without clearing the pen the body, neck and beak would get the legs' dark
    // outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF7, 0xF7, 0xF2));
    QPainterPath body;
    body.moveTo(40, 50);
    body.cubicTo(48, 70, 78, 72, 86, 56);
    body.cubicTo(80, 44, 56, 40, 40, 50);
    p.drawPath(body);
    QPainterPath neck;
    neck.moveTo(76, 50);
    neck.cubicTo(88, 40, 74, 28, 82, 18);
    neck.lineTo(88, 20);
    neck.cubicTo(82, 30, 96, 44, 82, 56);
    p.drawPath(neck);
    p.setBrush(QColor(0xE0, 0xA0, 0x20));
    QPolygonF beak;
    beak << QPointF(86, 17) << QPointF(104, 22) << QPointF(87, 22);
    p.drawPolygon(beak);
    return pix;
}

} // namespace

frmSplash::frmSplash() : Form(QStringLiteral("frmSplash")) {}

void frmSplash::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Tessamere"));
    imgSplash = new QLabel(top);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setPixmap(SplashPicture());
    lblTitle = new QLabel(QStringLiteral("TOV"), top);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont serif(QStringLiteral("Serif"), 48, QFont::Bold);
    serif.setStyleHint(QFont::Serif);
    lblTitle->setFont(serif);
    lblVersion = new QLabel(QStringLiteral("Tessamere 1.0"), top);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    QFont versionFont = lblVersion->font();
    versionFont.setPointSize(14);
    lblVersion->setFont(versionFont);

    auto* texts = new QVBoxLayout;
    texts->addStretch();
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addStretch();
    auto* layout = new QHBoxLayout(top);
    layout->setContentsMargins(24, 24, 32, 24);
    layout->setSpacing(24);
    layout->addWidget(imgSplash);
    layout->addLayout(texts);

    forms::onClick(top, QStringLiteral("Form_Click"), [this] { Form_Click(); });
    forms::onClick(imgSplash, QStringLiteral("imgSplash_Click"), [this] { imgSplash_Click(); });
    forms::onKeyPress(top, QStringLiteral("Form_KeyPress"), [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
    // A click on a label is the label's own (it has no handler), not the window's.
    lblTitle->setAttribute(Qt::WA_NoMousePropagation);
    lblVersion->setAttribute(Qt::WA_NoMousePropagation);
    // Strong focus lets the window take the keyboard, which Form_KeyPress needs in order to see
    // Esc.
    top->setFocusPolicy(Qt::StrongFocus);
}

void frmSplash::Form_Load()
{
    // An error raised while focusing shows the procedure error box under this routine's name
    // instead of ending the load.
    try {
        widget()->setFocus();
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmSplash.Form_Load"));
    }
}

void frmSplash::Form_KeyPress(int KeyAscii)
{
    // 27 is the ASCII code of Esc; every other key leaves the box open.
    if (KeyAscii == 27)
        Unload();
}

void frmSplash::Form_Click()
{
    Unload();
}

void frmSplash::imgSplash_Click()
{
    Unload();
}
