#pragma once
// The reference picker: lists the bibliographic sources, narrows the list by first author or by
// species, opens a source in the reference editor, creates new sources, and writes the chosen
// source's key into the caller's row. Built on the picker base (toolbar, list, Select).
//
// Usage (a data-entry window's reference button):
//   auto& picker = forms::Default<frmSelect_Reference>();
//   picker.Filter(AEID, "Read", "tblAE", "AEID", referenceIdOrZero);
//   picker.Show(forms::vbModal);      // Select wrote tblAE.ReferenceID; re-read the row
#include "app/PickerBase.h"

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
class GridCombo;
} // namespace forms

class frmSelect_Reference : public PickerBase {
public:
    frmSelect_Reference();

    // The list statements: every source ordered as `OrderBy` says (" Order By fldRef_Author"),
    // and the sources whose authors contain `SearchText` (trimmed; its wildcard characters and
    // quotes match themselves), ordered by author.
    static QString AllSourcesSQL(const QString& OrderBy);
    static QString AuthorSearchSQL(const QString& SearchText);

    // Handlers of the design.
    void txtInput_Change();
    void cmdSearch_Click();
    void chkSpeciesFilter_Click();
    void cboSpecies_Click();

    // After the reference editor stored source `ReferenceID`: the list is read again and that
    // source becomes its current and highlighted row, so that Select writes it (every source
    // is listed again when the search or species filter shown leaves it out). Nothing happens
    // while the picker is not loaded.
    void ShowStored(int32_t ReferenceID);

    // Select and double click need a listed reference: with none current (a search that found
    // nothing) the user is asked to choose one and nothing is written.
    void SelectIntoCaller() override;
    void List_DblClick() override;
    // New: the editor on a fresh source; a source stored there (by Save or when the editor
    // closed) becomes the list's current row, one never stored leaves the list as it was.
    void NewRow() override;

protected:
    QString ListSQL(const QString& OrderBy) const override { return AllSourcesSQL(OrderBy); }
    QString DefaultOrder() const override;
    QString HeadingOrder(int ColIndex) const override;
    void OpenEditor(int32_t key, const QString& mode) override;
    void buildBody(QWidget* top, QVBoxLayout* layout) override;

private:
    QWidget* buildFilterFrame(QWidget* top);

    QPointer<forms::DataControl> dcSpecies;
    QPointer<QPlainTextEdit> txtReference;
    QPointer<QLabel> lblPrompt;
    QPointer<QLineEdit> txtInput;
    QPointer<QGroupBox> fraFilter;
    QPointer<QCheckBox> chkSpeciesFilter;
    QPointer<forms::GridCombo> cboSpecies;
    QPointer<QPushButton> cmdSearch;
};
