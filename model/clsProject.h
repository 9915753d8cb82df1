#pragma once
// The current project (gProject): the values of one tblProject row carried between the project
// editor and the database, and the operations on it. The operations are filled in together with
// the project list and project editor windows; until then they leave everything unchanged.
#include <QDate>
#include <QString>
#include <cstdint>

class clsProject {
public:
    int32_t ProjectID = 0;
    QString Name;
    QString Purpose;
    QString Author;
    QDate LastSaved;
    QString Location;
    int32_t StateProvinceID = 0;
    QString Latitude;
    QString Longitude;
    QString Comments;
    QString Mode;
    QString FileName;
    QString Path;

    void AddNew();
    void OpenFile();
    void LoadProject();
    void Save();
    void SetCmd(bool Flag);
    void SetValues();
    void Clear();
};
