#pragma once
// The zoom editor: a text shown in a large box for reading or editing; Close writes the edited
// text back into the caller's text box.
//
// Usage:  gTransferText = txtNotes->text();
//         forms::Default<frmZoom>().ZoomText(txtNotes, "Modify Text", gTransferText, false);
//         forms::Default<frmZoom>().Show(forms::vbModal);
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>

class QPlainTextEdit;
namespace forms { class Toolbar; }

class frmZoom : public forms::Form {
public:
    frmZoom();

    // Keeps Target, sets the caption and the text; ReadOnly locks the text and hides the clear
    // button, and Close then writes nothing back. Target is the caller's text box; a window
    // passed as target (a read-only explanation) takes nothing back.
    void ZoomText(QWidget* Target, const QString& Caption, const QString& Text, bool ReadOnly);
    void ZoomText(forms::Form& Target, const QString& Caption, const QString& Text, bool ReadOnly);

    // Font sizes of the text box: the design size, the step of Increase/Decrease and the
    // smallest size Decrease goes to.
    static constexpr int DesignFontSize = 10;
    static constexpr int FontStep = 2;
    static constexpr int MinFontSize = 6;

protected:
    void buildWidgets(QWidget* top) override;

private:
    void WriteBack();
    void StepFont(int Delta);

    QPointer<QWidget> Target_;
    bool ReadOnly_ = false;
    QPointer<QPlainTextEdit> txtZoom;
    QPointer<forms::Toolbar> TB_MDI;
};
