#include "app/Utilities.h"

#include "app/Globals.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Error.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <pwd.h>
#include <unistd.h>

namespace Utilities {

namespace {

// The runtime's number for a file that could not be opened: a missing folder is "Path not
// found", anything else (permissions, a folder in the way) "Path/File access error".
[[noreturn]] void RaiseFileError(const QString& fileName)
{
    if (!QFileInfo(fileName).absoluteDir().exists())
        vb::Raise(76);
    vb::Raise(75);
}

} // namespace

bool WriteFile(const QString& FileName, const QString& Text, const QString& Mode)
{
    if (Text.isEmpty())
        return false;
    try {
        QFile file(FileName);
        const auto mode = Mode == QLatin1String("Overwrite") ? QIODevice::WriteOnly | QIODevice::Truncate
                                                            : QIODevice::WriteOnly | QIODevice::Append;
        if (!file.open(mode))
            RaiseFileError(FileName);
        const QByteArray line = (Text + QStringLiteral("\r\n")).toUtf8();
        if (file.write(line) != line.size() || !file.flush())
            vb::Raise(75);
        return true;
    } catch (const vb::Error& e) {
        forms::ResetPointer();
        forms::MsgBox(e.Description(), forms::vbCritical,
                QStringLiteral("Error Number ") + QString::number(e.Number()) + QStringLiteral(" Occurred"));
        return false;
    }
}

QString GF_GetFileContent(const QString& FileName)
{
    if (FileName.isEmpty())
        return QString();
    try {
        QFile file(FileName);
        if (!QFileInfo(FileName).isFile())
            vb::Raise(53);
        if (!file.open(QIODevice::ReadOnly))
            RaiseFileError(FileName);
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        return line;
    } catch (const vb::Error& e) {
        ShowError(e, QStringLiteral("GF_GetFileContent"));
        return QString();
    }
}

vb::Variant Lookup(const QString& Table, const QString& Field, const QString& Criteria)
{
    try {
        const vb::Variant value = gDB->LookupValue(Table, Field, Criteria);
        if (value.isEmpty() || value.isNull())
            return vb::Variant(QStringLiteral("not found"));
        return value;
    } catch (const vb::Error& e) {
        ShowError(e, QStringLiteral("Lookup"));
        return vb::Variant();
    }
}

int32_t AddNewRecord(const QString& Table, const QString& IDField, const QString& ParentField,
                     int32_t ParentID, int32_t IntakeTypeID)
{
    // An empty updatable set on the table: adding a row needs none of the existing rows.
    auto rs = gDB->OpenRecordset(QStringLiteral("Select * From ") + Table + QStringLiteral(" Where 1 = 0"),
                                 dao::RecordsetType::Dynaset);
    rs->AddNew();
    const int32_t key = vb::CLng(rs->Fields(IDField).Value());
    if (ParentID != 0)
        rs->Fields(ParentField) = vb::Variant(ParentID);
    if (IntakeTypeID != 0)
        rs->Fields(QStringLiteral("IntakeTypeID")) = vb::Variant(IntakeTypeID);
    rs->Update();
    rs->Close();
    return key;
}

void SetControlInfo(QWidget* Form, const QString& Action, bool Flag)
{
    if (!Form)
        return;
    try {
        const auto controls = Form->findChildren<QWidget*>();
        for (QWidget* control : controls) {
            const QString name = control->objectName();
            if (!name.startsWith(QLatin1String("txt")) && !name.startsWith(QLatin1String("cbo")))
                continue;
            if (Action == QLatin1String("clear")) {
                if (auto* line = qobject_cast<QLineEdit*>(control))
                    line->clear();
                else if (auto* text = qobject_cast<QTextEdit*>(control))
                    text->clear();
                else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
                    plain->clear();
                else if (auto* combo = qobject_cast<QComboBox*>(control))
                    combo->setCurrentIndex(-1);
            } else if (Action == QLatin1String("lock")) {
                control->setProperty("Locked", Flag);
                control->setProperty("Appearance", Flag ? 0 : 1);
                if (auto* line = qobject_cast<QLineEdit*>(control)) {
                    line->setReadOnly(Flag);
                    line->setFrame(!Flag);
                }
            }
        }
    } catch (const vb::Error& e) {
        ShowError(e, QStringLiteral(" SetControlInfo"));
    }
}

int16_t GetSelectedOption(const std::vector<QAbstractButton*>& Options)
{
    for (size_t i = 0; i < Options.size(); ++i)
        if (Options[i] && Options[i]->isChecked())
            return static_cast<int16_t>(i);
    return -1;
}

QString RecordPositionText(const dao::Recordset* Recordset)
{
    if (!Recordset || Recordset->RecordCount() < 1)
        return QStringLiteral("Record: 0 of 0");
    return QStringLiteral("Record: ") + QString::number(Recordset->AbsolutePosition() + 1)
           + QStringLiteral(" of ") + vb::Str(vb::Variant(static_cast<int32_t>(Recordset->RecordCount())));
}

void SetCommandButtons(QWidget* Form, int16_t Mode)
{
    if (!Form)
        return;
    const bool browse = Mode == 1;
    for (QWidget* w : Form->findChildren<QWidget*>(QStringLiteral("cmdControl"))) {
        const int index = w->property("vbIndex").toInt();
        if (index == 0 || index == 3 || index == 4 || index == 6)
            w->setEnabled(browse);
        else if (index == 1 || index == 2)
            w->setEnabled(!browse);
    }
    if (auto* frame = Form->findChild<QWidget*>(QStringLiteral("fraMain")))
        frame->setEnabled(!browse);
}

QString NetworkUserName()
{
    try {
        if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
            return QString::fromLocal8Bit(pw->pw_name);
        return QString();
    } catch (const vb::Error& e) {
        ShowError(e, QStringLiteral("NetworkUserName"));
        return QString();
    }
}

bool IsValidUser(const QString& UserName, bool* Failed)
{
    if (Failed)
        *Failed = false;
    try {
        // The name is bound, never pasted into the statement: a logon name may hold a quote.
        gSQL = QStringLiteral("Select * From tblUser Where User = ?");
        auto rs = gDB->OpenRecordset(gSQL, {vb::Variant(UserName)}, dao::RecordsetType::Snapshot);
        if (rs->BOF() && rs->EOF_())
            return false;
        gUserID = vb::CLng(rs->Fields(QStringLiteral("UserID")).Value());
        gUserName = rs->Fields(QStringLiteral("User")).Value().text();
        rs->Close();
        return true;
    } catch (const vb::Error& e) {
        ShowError(e, QStringLiteral("IsValidUser"));
        if (Failed)
            *Failed = true;
        return false;
    }
}

QString DiagFile()
{
    return App::Path() + QStringLiteral("/diag.txt");
}

void LogLine(int Level, const QString& Text)
{
    if (gDiagLevel < Level)
        return;
    gDiagText = Text;
    WriteFile(DiagFile(), gDiagText, QString());
}

void LogSuccess(const QString& Where)
{
    LogLine(1, vb::GeneralDate(vb::Now()) + QStringLiteral("\t") + Where + QStringLiteral(" successful :) "));
}

void LogError(const QString& Where, int32_t Number, const QString& Description)
{
    LogLine(1, vb::GeneralDate(vb::Now()) + QStringLiteral("\t") + Where + QStringLiteral(" Error :( ")
                   + QString::number(Number) + Description);
}

void LogSetFormParameters(const QString& Window, bool bTo)
{
    LogLine(2, vb::GeneralDate(vb::Now()) + QStringLiteral("\t") + Window + QStringLiteral(".SetForm parameters: ")
                   + QStringLiteral("\r\nbTo = ") + (bTo ? QStringLiteral("True") : QStringLiteral("False"))
                   + QStringLiteral("\r\n"));
}

} // namespace Utilities
