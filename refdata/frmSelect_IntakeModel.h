#pragma once
// "Select Existing Allometric Equation": the list of tblIntakeModel with its type, category,
// taxon, units and reference. Browse only: New and a double click open frmDE_IntakeModel
// (modeless); Select, shown only when Mode is not "Write", opens the current row the same way.
#include "refdata/RefListBase.h"

class frmSelect_IntakeModel : public RefListBase {
public:
    frmSelect_IntakeModel();

    // Opens the current row in frmDE_IntakeModel (double click and Select).
    void OpenRecord();
    void SelectIntoCaller() override { OpenRecord(); }

protected:
    void OpenEditor(int32_t key, const QString& mode) override;
    void NewRow() override;
    void buildBody(QWidget* top, QVBoxLayout* layout) override;

private:
    QPointer<QPlainTextEdit> txtReference;
};
