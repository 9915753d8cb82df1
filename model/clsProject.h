#pragma once
// The current project (gProject): the values of one tblProject row carried between the project
// editor and the database, and the operations that start, open, show, save and clear it. The
// project editor always shows this object's project; the object reaches it through its
// ProjectView (model/ProjectView.h), never through the editor's controls. tblProject is written
// by Save alone, to the row of ProjectID. On disk a project is also a one-line pointer file
// (type PEV) holding its key.
#include <QDate>
#include <QString>
#include <cstdint>

class ProjectView;
namespace dao { class Recordset; }

class clsProject {
public:
    // tblProject.ProjectID; 0 when the project has never been saved (or none is current).
    int32_t ProjectID = 0;
    QString Name;
    QString Purpose;
    QString Author;
    // Date of the last save as the object holds it (no time).
    QDate LastSaved;
    QString Location;
    // tblStateProvince key; 0 when none is chosen.
    int32_t StateProvinceID = 0;
    QString Latitude;
    QString Longitude;
    QString Comments;
    // "Add" for a project not stored yet, "Edit" once saved or opened.
    QString Mode;
    // The pointer file's name with its extension; "*.PEV" while the project has none.
    QString FileName;
    // The pointer file's folder.
    QString Path;

    // Clears the object, sets Mode "Add", puts the user's display name into the author box and
    // shows the project editor.
    void AddNew();
    // Without a current project asks for a project pointer file; then, when a file is known,
    // binds and shows the project editor.
    void OpenFile();
    // Binds the project editor to the row of ProjectID and its linked scenarios, and takes the
    // row's values into the members (Mode "Edit"), so that a later Save writes this project
    // and its own pointer file.
    void LoadProject();
    // Stores the editor's values in the row (a new row in mode "Add") and rewrites the pointer
    // file, asking for its name when the project has none yet.
    void Save();
    // Enables or disables the editor's scenario commands (link, create, contaminant, edit).
    void SetCmd(bool Flag);
    // Copies the editor's fields into the members.
    void SetValues();
    // Resets the members (Mode is kept) and empties the editor when it is loaded.
    void Clear();

    // The window that shows the project; null: the project editor (ProjectEditorView()).
    ProjectView* View = nullptr;

    // The statement of the stored row of a project key.
    static QString ProjectSource(int32_t ProjectID);
    // The statement of a project's linked scenarios, as the editor lists them.
    static QString LinkedScenarioSource(int32_t projectID);

    // The pointer-file line of the project as it stands.
    QString PointerLine() const;

    // True when FileName is a project pointer-file name ("Lake.PEV", any case of the type) that
    // stays in the folder Path: no folder part in the name, no ".." in the folder.
    static bool IsPointerFileName(const QString& Path, const QString& FileName);

    // The file name that means "no pointer file yet".
    static const QString NoFileName;

private:
    ProjectView& view() const;
    void TakeRow();
    void AddRow(const QString& path, const QString& fileName);
    void UpdateRow(const QString& path, const QString& fileName);
    void PutFields(dao::Recordset& rs, const QString& path, const QString& fileName) const;
    bool WritePointerFile(const QString& path, const QString& fileName) const;
    // True when tblProject has a row of this key.
    static bool IsStored(int32_t projectID);
};
