#pragma once
// The project list: every project by name, the window a known user lands in after start-up and
// that the Project menu title shows again. It opens a project in the project editor, starts a new
// one and deletes projects with their pointer files.
#include "platform/dao/Database.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QLabel;
namespace forms {
class DataControl;
class Grid;
class Toolbar;
}

class frmProjectList : public forms::Form {
public:
    frmProjectList();

    // A project's row was just stored: an open list shows it at once, as its current row (an
    // empty list's invitation to add a project goes). Nothing when the list is not loaded.
    void ShowStoredProject(int32_t ProjectID);

    // Help topic of the window.
    static constexpr int32_t HelpContextID = 2575;
    int32_t FormHelpContextID() const override { return HelpContextID; }

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void LoadData(const QString& SortColumn);
    void dcMain_Reposition();
    void ssGrdMain_DblClick();
    void ssGrdMain_KeyDown(int& KeyCode, int Shift);
    void OpenSelectedProject();
    bool HasCurrentRow() const;
    void DeleteSelectedProject();
    void RefreshList();

    // The rows read at load stand for the first activation that follows, unless the file
    // changed in between: a start reads the list once.
    bool justLoaded_ = false;
    dao::Database::ChangeStamp readAt_;

    QPointer<forms::Toolbar> TB_MDI;
    QPointer<QLabel> lblNoRecords;
    QPointer<forms::DataControl> dcMain;
    QPointer<forms::Grid> ssGrdMain;
};
