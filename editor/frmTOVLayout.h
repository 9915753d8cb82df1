#pragma once
// Small layout pieces the scenario editor's tabs share.
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace frmTOVLayout {

// A caption in front of a box.
inline QLabel* FieldLabel(QWidget* parent, const char* text)
{
    return new QLabel(QString::fromLatin1(text), parent);
}

// A step's buttons in a column: database selection, hypothetical entry, More Information.
inline QVBoxLayout* StepButtons(QPushButton* select, QPushButton* hypothetical, QPushButton* more)
{
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(select);
    buttons->addWidget(hypothetical);
    buttons->addWidget(more);
    buttons->addStretch(1);
    return buttons;
}

} // namespace frmTOVLayout
