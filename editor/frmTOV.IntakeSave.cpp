// The scenario editor's Intake tab, saving: each intake type's boxes written back into its
// tblIntakeTOV row by the editor itself (not through the scenario object), only what changed
// since the row was shown.
#include "editor/frmTOV.h"
#include "editor/frmTOVIntake.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "platform/dao/DaoErrors.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/StoredChanges.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/TypedNumber.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using frmTOVIntake::DataSourceMember;
using frmTOVIntake::Key;
using frmTOVIntake::kUserEntered;
using frmTOVIntake::RateText;

namespace {

// The first word of each intake type's labels on its tab ("Air Intake Rate:", "Air Comments:").
const char* const kTypeWords[] = {"Air", "Water", "Diet", "Soil", "Sediment"};

// A column of an intake row as the user knows it: the tab's label of its box, with the intake
// type. The two rates are one field (the box shows the adjusted rate, a user-entered row keeps
// it as its base rate too); the columns of the equation are one too.
QString IntakeField(int tab, const QString& column)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("baserate"), QStringLiteral("Intake Rate")},
        {QStringLiteral("adjustedrate"), QStringLiteral("Intake Rate")},
        {QStringLiteral("comments"), QStringLiteral("Comments")},
        {QStringLiteral("units"), QStringLiteral("Units")},
        {QStringLiteral("derivation"), QStringLiteral("Derivation")},
        {QStringLiteral("datasourceid"), QStringLiteral("Data Source")},
        {QStringLiteral("units_cf"), QStringLiteral("Equation Units Conversion Factor")},
        {QStringLiteral("measured_cf"), QStringLiteral("Measure Conversion Factor")},
        {QStringLiteral("intakemodelid"), QStringLiteral("Intake Equation")},
        {QStringLiteral("categoryid"), QStringLiteral("Intake Equation")},
        {QStringLiteral("intakeequation"), QStringLiteral("Intake Equation")},
    };
    return QString::fromLatin1(kTypeWords[tab]) + QLatin1Char(' ') + labels.value(column.toLower(), column);
}

} // namespace

// Saves every intake type whose rate box holds a positive number. A save's error box takes the
// focus, which must not start the save again.
bool frmTOV::SaveIntakeControls(bool besideRefused)
{
    // Only into the scenario shown: a focus-out while the window closes comes after the
    // scenario object was cleared.
    if (saving_ || !isLoaded() || !gScenario || gScenario->ScenarioID == 0 || gScenario->ScenarioID != boundScenarioID_)
        return true;
    saving_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{saving_};
    bool saved = true;
    fileHeld_ = false;
    try {
        clsScenario& s = *gScenario;
        // A file another program holds refuses every write alike: said once, and what was typed
        // stays in the boxes for the next save.
        for (int tab = TabAir; tab <= TabSediment && !fileHeld_; ++tab) {
            // A rate that is no typed number was refused as its box was left: nothing is stored.
            const QString rateText = txtIntakeRate(tab)->text();
            const std::optional<double> typed = vb::TypedNumber(rateText);
            const double rate = typed.value_or(0.0);
            if (!(rate > 0)) {
                // No rate to store, but a comment the user typed is not lost for that.
                if (typed || rateText.trimmed().isEmpty() || besideRefused)
                    saved = SaveIntakeComment(tab) && saved;
                continue;
            }
            const QString comments = NoteText(NoteAir + tab);
            CurrentIntake.Comments = comments.isEmpty() ? Wildlife::GetUserComments() : comments;
            CurrentIntake.AdjustedRate = rate;
            if (tab == TabSediment) {
                CurrentIntake.Units = QStringLiteral("g/day");
                CurrentIntake.Derivation = QStringLiteral("Estimated");
                CurrentIntake.DataSourceID = kUserEntered;
            } else {
                CurrentIntake.Units = txtIntakeUnits(tab)->text();
                CurrentIntake.Derivation = LblEstimator(tab)->text();
                CurrentIntake.DataSourceID = *DataSourceMember(s, tab);
            }
            saved = SaveIntake(tab + 1) && saved;
        }
    } catch (const vb::Error& e) {
        saved = false;
        Utilities::ShowError(e, QStringLiteral("SaveIntakeControls"));
    }
    forms::ResetPointer();
    return saved;
}

// A row this save makes user-entered (the sediment row, always typed) is one from this save on:
// the typed rate is its base rate too and nothing of a model stays beside it, whichever command
// saves it first (leaving the box, a tab change, Save, Ctrl+S, the calculations, the close).
bool frmTOV::SaveIntake(int IntakeTypeID)
{
    bool saved = true;
    const int tab = IntakeTypeID - 1;
    try {
        dao::ColumnValues values =
            IntakeValues(CurrentIntake.DataSourceID == kUserEntered || IsUserEnteredIntake(IntakeTypeID));
        WriteIntake(tab, values, false);
        IntakeTabSaved(tab);
    } catch (const vb::Error& e) {
        saved = false;
        fileHeld_ = e.Number() == dao::errLocked;
        Utilities::ShowError(e, QStringLiteral("SaveIntake"));
    }
    forms::ResetPointer();
    return saved;
}

// The columns of an intake row a save writes, from CurrentIntake.
dao::ColumnValues frmTOV::IntakeValues(bool userEntered) const
{
    dao::ColumnValues values;
    auto put = [&](const char* column, const vb::Variant& value) { values.emplace_back(QString::fromLatin1(column), value); };
    put("ScenarioID", vb::Variant(gScenario->ScenarioID));
    put("TOV_SpeciesID", vb::Variant(gScenario->SpeciesID));
    if (userEntered) {
        put("BaseRate", vb::Variant(CurrentIntake.AdjustedRate));
        put("IntakeModelID", vb::Variant(int32_t{0}));
        put("Units_CF", vb::Variant(1.0));
        put("Measured_CF", vb::Variant(1.0));
        put("CategoryID", vb::Variant(int32_t{0}));
        put("IntakeEquation", vb::Variant(QString()));
    }
    put("AdjustedRate", vb::Variant(CurrentIntake.AdjustedRate));
    put("Units", vb::Variant(CurrentIntake.Units));
    put("Comments", vb::Variant(CurrentIntake.Comments));
    put("DataSourceID", vb::Variant(CurrentIntake.DataSourceID));
    put("Derivation", vb::Variant(CurrentIntake.Derivation));
    return values;
}

// Writes into the intake row of `tab` only what changed since the row was shown: another
// program's save of the other columns stays. A column it stored that this save would overwrite
// is first asked about. A row that is gone is an error, or with `whenStored` nothing to write
// (false).
bool frmTOV::WriteIntake(int tab, dao::ColumnValues& values, bool whenStored)
{
    const IntakeRowOpener open = [tab] {
        return gDB->OpenRecordset(QStringLiteral("Select * from tblIntakeTOV where ScenarioID = ? And IntakeTypeID = ?"),
                                  {vb::Variant(gScenario->ScenarioID), vb::Variant(tab + 1)}, dao::RecordsetType::Dynaset);
    };
    if (whenStored && open()->EOF_())
        return false;
    const std::unique_ptr<dao::WriteLock> lock = SettleIntakeChanges(tab, open, values);
    const auto rs = open();
    intakeLoaded_[tab].Write(*rs, values);
    rs->Close();
    lock->Commit();
    return true;
}

// Stores only the comment of an intake type whose rate box holds no rate, when the user typed it.
bool frmTOV::SaveIntakeComment(int tab)
{
    auto* notes = qobject_cast<QPlainTextEdit*>(txtNotes(NoteAir + tab));
    if (!notes || !notes->document()->isModified())
        return true;
    try {
        dao::ColumnValues values = {{QStringLiteral("Comments"), vb::Variant(NoteText(NoteAir + tab))}};
        if (WriteIntake(tab, values, true))
            notes->document()->setModified(false);
    } catch (const vb::Error& e) {
        fileHeld_ = e.Number() == dao::errLocked;
        Utilities::ShowError(e, QStringLiteral("SaveIntake"));
        return false;
    }
    return true;
}

bool frmTOV::IsUserEnteredIntake(int IntakeTypeID)
{
    const vb::Variant source =
        gDB->LookupValue(QStringLiteral("tblIntakeTOV"), QStringLiteral("DataSourceID"),
                         QStringLiteral("ScenarioID = ? AND IntakeTypeID = ?"),
                         {vb::Variant(gScenario->ScenarioID), vb::Variant(IntakeTypeID)});
    return Key(source) == kUserEntered;
}

// Asks once per field about the columns of `values` another program stored into the row since it
// was shown here (`open` reads the row as the file has it now). Either way the row as stored is
// what the next save compares with; a stored value taken leaves `values` (nothing of it is
// written) and shows in its box. Returns the file's write lock, held once the row holds what the
// answers were given on: the row is written under it.
std::unique_ptr<dao::WriteLock> frmTOV::SettleIntakeChanges(int tab, const IntakeRowOpener& open,
                                                            dao::ColumnValues& values)
{
    const forms::StoredChangeFields fields = {
        [tab](const QString& column) { return IntakeField(tab, column); },
        [this, tab, &open](const QString& column, const vb::Variant&) { ShowStoredIntake(tab, column, *open()); },
    };
    forms::StoredChangeAnswers answers;
    bool taken = false;
    return forms::SettleRows(*gDB, {{intakeLoaded_[tab], open, values, fields}}, answers, taken);
}

// The box of a column of the intake row of `tab` shows the value `stored` holds, as a load shows it.
void frmTOV::ShowStoredIntake(int tab, const QString& column, dao::Recordset& stored)
{
    const QString name = column.toLower();
    const vb::Variant value = stored.Fields(column).Value();
    const QString text = value.isNull() ? QString() : value.text();
    if (name == QLatin1String("adjustedrate") || name == QLatin1String("baserate")) {
        txtIntakeRate(tab)->setText(RateText(stored.Fields(QStringLiteral("AdjustedRate")).Value(), tab == TabSoil));
    } else if (name == QLatin1String("comments")) {
        setNoteText(NoteAir + tab, value.isNull() ? Wildlife::GetUserComments() : text);
    } else if (name == QLatin1String("units")) {
        txtIntakeUnits(tab)->setText(text);
    } else if (name == QLatin1String("derivation")) {
        LblEstimator(tab)->setText(text);
    } else if (int32_t* source = name == QLatin1String("datasourceid") ? DataSourceMember(*gScenario, tab) : nullptr) {
        *source = Key(value);
        SetDataSource(*source, SectionAir + tab);
    }
}
