#pragma once
// What the species data-entry window's tab designs share: its lookup combos and its grid of
// caption/control pairs.
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace speciesdesign {

inline const QString kDescription = QStringLiteral("Description");

// A lookup combo over `source` showing `listField`, bound to `column` of `row`.
inline forms::DataCombo* Lookup(QWidget* parent, forms::DataControl* source, const QString& listField,
                                const QString& boundColumn, forms::DataControl* row, const QString& column)
{
    return forms::MakeLookupCombo(parent, source, listField, boundColumn, row, column);
}

// A form-style grid of caption/control pairs filled row by row, two pairs to a row.
class PairGrid {
public:
    explicit PairGrid(QWidget* frame) : frame_(frame), grid_(new QGridLayout(frame))
    {
        grid_->setColumnStretch(1, 1);
        grid_->setColumnStretch(3, 1);
    }
    void add(const char* caption, QWidget* control, int span = 1)
    {
        if (column_ + span * 2 > 4)
            next();
        grid_->addWidget(new QLabel(QString::fromUtf8(caption), frame_), row_, column_);
        grid_->addWidget(control, row_, column_ + 1, 1, span * 2 - 1);
        column_ += span * 2;
    }
    void addWide(QWidget* control)
    {
        next();
        grid_->addWidget(control, row_, 0, 1, 4);
        ++row_;
    }
    void next()
    {
        if (column_ > 0) {
            ++row_;
            column_ = 0;
        }
    }
    QGridLayout* layout() const { return grid_; }

private:
    QWidget* frame_;
    QGridLayout* grid_;
    int row_ = 0;
    int column_ = 0;
};


} // namespace speciesdesign
