#pragma once
// What the current project object (clsProject) asks of the window that shows it, so that the
// model reads and fills no window's controls itself. The project editor's side implements it
// (projects/ProjectEditorView.cpp); tests may put their own in clsProject::View.
//
// Usage (inside clsProject):
//   ProjectView& view = ViewOf(*this);
//   if (view.FieldText(ProjectField::Name).isEmpty()) ...
//   view.ShowProject(ProjectID);
#include <QString>
#include <cstdint>

// The project's values the editor shows in its boxes.
enum class ProjectField { Name, Purpose, Author, Latitude, Longitude, Location, Comments };

// A pointer file chosen in the file dialog; an empty name when the user cancelled.
struct ChosenFile {
    QString Path;
    QString FileName;
};

class ProjectView {
public:
    virtual ~ProjectView() = default;

    // The text the user sees in the box of `field` (loads the editor when needed).
    virtual QString FieldText(ProjectField field) = 0;
    // Puts `text` into the box of `field` as code does.
    virtual void SetFieldText(ProjectField field, const QString& text) = 0;
    // The key of the chosen state or province; "" when none is chosen.
    virtual QString StateProvinceKey() = 0;

    // Shows the stored row of ProjectID in the boxes (none for 0); the project already shown
    // stays as typed.
    virtual void ShowProject(int32_t ProjectID) = 0;
    // Lists the scenarios the statement `source` returns as the project's linked scenarios.
    virtual void ShowLinkedScenarios(const QString& source) = 0;
    // Enables or disables the editor's scenario commands (link, create, contaminant, edit).
    virtual void SetScenarioCommands(bool enabled) = 0;
    // Empties the boxes of a loaded editor; a hidden editor is left unloaded.
    virtual void Clear() = 0;
    // Shows the editor (modeless).
    virtual void Show() = 0;
    // The project's row was just stored: lists of projects shown elsewhere show it as stored.
    virtual void ProjectStored(int32_t ProjectID) { (void)ProjectID; }

    // Asks for a project pointer file ("PEV") in the file dialog: Mode "Open" or "Save ".
    virtual ChosenFile ChoosePointerFile(const QString& Mode) = 0;
};

// The project editor's view, defined by the project editor's folder.
ProjectView& ProjectEditorView();
