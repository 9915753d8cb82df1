#pragma once
// The About box: the program's name and version; Esc or a click closes it.
#include "platform/forms/Form.h"

#include <QPointer>

class QLabel;

class frmSplash : public forms::Form {
public:
    frmSplash();

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;

private:
    void Form_KeyPress(int KeyAscii);
    void Form_Click();
    void imgSplash_Click();

    QPointer<QLabel> lblTitle;
    QPointer<QLabel> lblVersion;
    QPointer<QLabel> imgSplash;
};
