#include "shell/frmZoom.h"

#include "app/Utilities.h"
#include "platform/forms/Application.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Toolbar.h"
#include "shell/frmShowHelp.h"
#include "platform/forms/TextBox.h"

#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The editor has no help topic of its own: its Help opens the contents.
constexpr int kZoomHelpID = 0;

} // namespace

frmZoom::frmZoom() : Form(QStringLiteral("frmZoom")) {}

void frmZoom::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Zoom"));
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral("frmZoom.TB_MDI_ButtonClick"),
                                        {{"New", "New record", [this] { txtZoom->clear(); }},
                                         {"Close", nullptr, [this] {
                                              WriteBack();
                                              Unload();
                                          }},
                                         {"Increase", nullptr, [this] { StepFont(FontStep); }},
                                         {"Decrease", nullptr, [this] { StepFont(-FontStep); }},
                                         {"Help", nullptr, [] { ShowHelpTopic(kZoomHelpID); }}});

    txtZoom = new forms::MultiLineTextBox(top);
    forms::setControlName(txtZoom, QStringLiteral("txtZoom"));
    QFont font = txtZoom->font();
    font.setPointSize(DesignFontSize);
    txtZoom->setFont(font);

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(txtZoom);
    top->resize(560, 380);
}

void frmZoom::ZoomText(QWidget* Target, const QString& Caption, const QString& Text, bool ReadOnly)
{
    Load();
    Target_ = Target;
    ReadOnly_ = ReadOnly;
    setCaption(Caption);
    txtZoom->setPlainText(Text);
    if (ReadOnly) {
        forms::setLocked(txtZoom, true);
        forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("New"), false);
    }
}

void frmZoom::ZoomText(forms::Form& Target, const QString& Caption, const QString& Text, bool ReadOnly)
{
    (void)Target;   // a window keeps its own text: there is nothing to write back into
    ZoomText(static_cast<QWidget*>(nullptr), Caption, Text, ReadOnly);
}

// Only a text box takes the text back, and only after an editing use: a read-only look at a
// text never writes, so a bound box is not marked as edited (and a caller that handed in
// another text than its box holds keeps its box as it was). An unchanged text is not written
// either, for the same reason.
void frmZoom::WriteBack()
{
    if (ReadOnly_)
        return;
    QWidget* target = Target_.data();
    const bool isTextBox = qobject_cast<QLineEdit*>(target) || qobject_cast<QPlainTextEdit*>(target)
                           || qobject_cast<QTextEdit*>(target);
    if (!isTextBox)
        return;
    const QString text = txtZoom->toPlainText();
    if (forms::ControlText(target) != text)
        forms::setControlText(target, text);
}

void frmZoom::StepFont(int Delta)
{
    QFont font = txtZoom->font();
    font.setPointSize(std::max(MinFontSize, font.pointSize() + Delta));
    txtZoom->setFont(font);
}
