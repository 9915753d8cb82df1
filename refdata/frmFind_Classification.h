#pragma once
// "Classification Search": lists every complete taxonomic chain (one row per family), finds
// rows by a text in any of the ten name and description columns, and writes the six level
// keys of the chosen row into the row the classification picker was opened for, closing
// itself and the picker.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace forms {
class DataControl;
class Grid;
class Toolbar;
} // namespace forms

class frmFind_Classification : public forms::Form {
public:
    // Members of `cmdFind` and entries of `LstFindCrit`.
    enum FindButton { CmdFind = 0, CmdFindNext = 1 };
    enum FindKind { FindAnywhere = 0, FindExact = 1, FindStartingWith = 2 };

    frmFind_Classification();

    // Stores the picker's caller row; touches no control.
    void Filter(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField);

    int32_t RecordID = 0;
    QString Mode;
    QString Table;
    QString KeyField;
    int32_t FormHelpContextID() const override { return 2523; }

    // The chain list ordered by `SortField` ("" = the six names; a name column's field = that
    // level's name; anything else = unordered).
    void LoadData(const QString& SortField);
    // The find expression over the ten text columns for `text` (trimmed by the caller): its
    // quotes doubled, its wildcards kept.
    static QString FindExpression(const QString& text, int kind);

    void cmdFind_Click(int Index);
    // Writes the current chain into the caller's row; false when nothing was written.
    bool cmdSelect_Click();
    void ssCmbSearch_HeadClick(int ColIndex);
    void TB_MDI_ButtonClick(int Position);

    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::DataControl> dcClassification;
    QPointer<forms::Grid> ssCmbSearch;
    QPointer<QGroupBox> fraFilter;
    QPointer<QLabel> Label1;
    QPointer<QLineEdit> txtSearch;
    QPointer<QComboBox> LstFindCrit;
    forms::ControlArray<QPushButton> cmdFind;

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
};
