#pragma once
// The reference picker: lists the bibliographic sources, narrows the list by first author or by
// species, opens a source in the reference editor, creates new sources, and writes the chosen
// source's key into the caller's row.
//
// Usage (a data-entry window's reference button):
//   auto& picker = forms::Default<frmSelect_Reference>();
//   picker.Filter(AEID, "Read", "tblAE", "AEID", referenceIdOrZero);
//   picker.Show(forms::vbModal);      // Select wrote tblAE.ReferenceID; re-read the row
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace forms {
class DataControl;
class Grid;
class GridCombo;
class Toolbar;
} // namespace forms

class frmSelect_Reference : public forms::Form {
public:
    frmSelect_Reference();

    // Stores the caller's row (RecordID in Table, key column KeyField), its mode and the source
    // it holds now (0 for none). Touches no control.
    void Filter(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField,
                int32_t ReferenceID);

    // Runs the list's statement again (after the reference editor stored a source); nothing
    // happens while the picker is not loaded.
    void RefreshList();

    // The list statements: every source ordered as `OrderBy` says (" Order By fldRef_Author"),
    // and the sources whose authors contain `SearchText` (trimmed; its wildcard characters and
    // quotes match themselves), ordered by author.
    static QString ListSQL(const QString& OrderBy);
    static QString AuthorSearchSQL(const QString& SearchText);

    int32_t RecordID = 0;
    QString Mode;
    QString Table;
    QString KeyField;
    int32_t ReferenceID = 0;
    int32_t HelpContextID = 0;

    // Handlers of the design.
    void TB_MDI_ButtonClick(int Position);
    void txtInput_Change();
    void cmdSearch_Click();
    void chkSpeciesFilter_Click();
    void cboSpecies_Click();
    void ssCmbSearch_HeadClick(int ColIndex);
    void ssCmbSearch_DblClick();

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;

private:
    void ListReferences(const QString& Sql);
    void SelectCurrentReference();
    void SelectIntoCaller();
    void NewReference();
    QWidget* buildFilterFrame(QWidget* top);

    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::DataControl> dcReference;
    QPointer<forms::DataControl> dcSpecies;
    QPointer<forms::Grid> ssCmbSearch;
    QPointer<QPlainTextEdit> txtReference;
    QPointer<QLabel> lblPrompt;
    QPointer<QLineEdit> txtInput;
    QPointer<QGroupBox> fraFilter;
    QPointer<QCheckBox> chkSpeciesFilter;
    QPointer<forms::GridCombo> cboSpecies;
    QPointer<QPushButton> cmdSearch;
};
