// The scenario editor's Intake tab: the five intake rates of the scenario, loaded from its
// tblIntakeTOV rows (saved back by the editor itself, frmTOV.IntakeSave.cpp).
#include "editor/frmTOV.h"
#include "editor/frmTOVIntake.h"
#include "editor/frmTOVLayout.h"

#include "app/Functions.h"
#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/NumberBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <vector>

using frmTOVIntake::DataSourceMember;
using frmTOVIntake::Key;
using frmTOVIntake::kUserEntered;
using frmTOVIntake::RateText;
using frmTOVIntake::Rounded;
using frmTOVLayout::FieldLabel;
using frmTOVLayout::StepButtons;

namespace {

constexpr int64_t kBlue = 0xFF0000;
constexpr int64_t kWhite = 0xFFFFFF;
// The system colours of a box's and a label's text.
constexpr int64_t kWindowText = 0x80000008;
constexpr int64_t kButtonText = 0x80000012;
// The sediment rate's colour at load: the colour number 2, practically black.
constexpr int64_t kSedimentLoadColor = 2;

struct IntakeTabDesign {
    const char* caption;
    const char* frame;
    const char* rateLabel;
    const char* notesLabel;
};
constexpr IntakeTabDesign kTabs[] = {
    {"Air", "Frame4", "Air Intake Rate:", "Air Comments:"},
    {"Drinking Water", "Frame5", "Water Intake Rate:", "Water Comments:"},
    {"Assimilated Food Requirement", "Frame6", "Diet Intake Rate:", "Diet Comments:"},
    {"Soil", "Frame7", "Soil Intake Rate:", "Soil Comments:"},
    {"Sediment", "Frame8", "Sediment Intake Rate:", "Sediment Comments:"},
};
const QString kUnitsDesign[] = {
    QStringLiteral("m3/day"), QStringLiteral("L/day"), QStringLiteral("Kcal/d"), QStringLiteral("% dry wt"),
    QStringLiteral("g/day"),
};
const QString kRateToolTip =
    QStringLiteral("Adjusted Rate = a * (Weight(g) * WeightConversionFactor) ^ b * UnitsConversionFactor");

// The columns of an intake row the editor's save writes.
const QStringList kIntakeColumns = {
    QStringLiteral("ScenarioID"), QStringLiteral("TOV_SpeciesID"), QStringLiteral("BaseRate"),
    QStringLiteral("IntakeModelID"), QStringLiteral("Units_CF"), QStringLiteral("Measured_CF"),
    QStringLiteral("CategoryID"), QStringLiteral("IntakeEquation"), QStringLiteral("AdjustedRate"),
    QStringLiteral("Units"), QStringLiteral("Comments"), QStringLiteral("DataSourceID"), QStringLiteral("Derivation"),
};


// A factor as plain number text ("1", "2.5"); empty for an empty one.
QString GeneralNumber(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : vb::CStr(vb::Variant(vb::CSng(v)));
}


int32_t* CategoryMember(clsScenario& s, int tab)
{
    int32_t* members[] = {&s.AirCategoryID, &s.WaterCategoryID, &s.FoodCategoryID};
    return tab >= 0 && tab < 3 ? members[tab] : nullptr;
}

} // namespace

QWidget* frmTOV::buildIntakeTab(QWidget* page)
{
    ssTabIntake = new forms::TabControl(page, QStringLiteral("ssTabIntake"));
    for (int tab = TabAir; tab <= TabSediment; ++tab) {
        const IntakeTabDesign& d = kTabs[tab];
        QWidget* tabPage = ssTabIntake->addPage(QString::fromLatin1(d.caption));
        auto* frame = forms::Make<QGroupBox>(tabPage, QString::fromLatin1(d.frame));
        intakeFrames_[tab] = frame;
        auto* rate = txtIntakeRate.add(tab, new QLineEdit(frame), QStringLiteral("txtIntakeRate"));
        auto* units = txtIntakeUnits.add(tab, new QLineEdit(kUnitsDesign[tab], frame), QStringLiteral("txtIntakeUnits"));
        forms::setLocked(units, true);
        auto* derivation = LblEstimator.add(tab, new QLabel(tab == TabSoil ? QString() : QStringLiteral("Estimated"), frame),
                                            QStringLiteral("LblEstimator"));
        auto* notes = txtNotes.add(NoteAir + tab, new forms::MultiLineTextBox(frame), QStringLiteral("txtNotes"));
        auto* source = LbLDataSource.add(SectionAir + tab, new QLabel(frame), QStringLiteral("LbLDataSource"));
        if (tab == TabWater || tab == TabFood)
            rate->setToolTip(kRateToolTip);

        auto* grid = new QGridLayout(frame);
        int row = 0;
        grid->addWidget(FieldLabel(frame, d.rateLabel), row, 0);
        grid->addWidget(rate, row++, 1);
        grid->addWidget(FieldLabel(frame, "Units:"), row, 0);
        grid->addWidget(units, row++, 1);
        grid->addWidget(FieldLabel(frame, "Derivation:"), row, 0);
        grid->addWidget(derivation, row++, 1);
        if (tab <= TabFood) {
            lblUCF.add(tab, new QLabel(QStringLiteral("Equation Units Conversion Factor:"), frame), QStringLiteral("lblUCF"));
            txtUCF.add(tab, new QLineEdit(frame), QStringLiteral("txtUCF"));
            lblMCF.add(tab + 3, new QLabel(QStringLiteral("Measure Conversion Factor:"), frame), QStringLiteral("lblMCF"));
            txtIntakeMeasureCF.add(tab, new QLineEdit(frame), QStringLiteral("txtIntakeMeasureCF"));
            grid->addWidget(lblUCF(tab), row, 0);
            grid->addWidget(txtUCF(tab), row++, 1);
            grid->addWidget(lblMCF(tab + 3), row, 0);
            grid->addWidget(txtIntakeMeasureCF(tab), row++, 1);
        } else if (tab == TabSoil) {
            LblAssignedSpecies = forms::Make<QLabel>(frame, QStringLiteral("LblAssignedSpecies"));
            grid->addWidget(FieldLabel(frame, "Assigned Species:"), row, 0);
            grid->addWidget(LblAssignedSpecies, row++, 1);
        } else {
            Label7 = forms::Make<QLabel>(frame, QStringLiteral("Label7"), "Correction Factor:");
            txtIntakeMeasureCF.add(SedimentCorrection, new QLineEdit(frame), QStringLiteral("txtIntakeMeasureCF"));
            grid->addWidget(Label7, row, 0);
            grid->addWidget(txtIntakeMeasureCF(SedimentCorrection), row++, 1);
        }
        grid->addWidget(FieldLabel(frame, d.notesLabel), row, 0, Qt::AlignTop);
        grid->addWidget(notes, row, 1);
        grid->setRowStretch(row++, 1);
        grid->addWidget(source, row, 0, 1, 2);
        grid->setColumnStretch(1, 1);
        (new QGridLayout(tabPage))->addWidget(frame, 0, 0);
        // What the user types into the type's boxes (not what code puts there).
        for (QLineEdit* box : frame->findChildren<QLineEdit*>())
            if (box != units)
                QObject::connect(box, &QLineEdit::textEdited, frame, [this, tab] { intakeTyped_[tab] = true; });

        forms::onLostFocus(rate, QStringLiteral("txtIntakeRate_LostFocus"), [this, tab] { txtIntakeRate_LostFocus(tab); });
    }
    forms::Handle(ssTabIntake.data(), &forms::TabControl::Click, page, QStringLiteral("ssTabIntake_Click"),
                  [this](int PreviousTab) { ssTabIntake_Click(PreviousTab); });

    cmdSelect.add(SelectIntake, new QPushButton(QStringLiteral("Select from Database"), page), QStringLiteral("cmdSelect"));
    cmdSelect.add(HypotheticalIntake, new QPushButton(QStringLiteral("Enter Hypothetical Data"), page), QStringLiteral("cmdSelect"));
    cmdMoreInfo.add(MoreIntake, new QPushButton(QStringLiteral("More Information..."), page), QStringLiteral("cmdMoreInfo"));

    auto* layout = new QGridLayout(page);
    layout->addWidget(ssTabIntake, 0, 0);
    layout->addLayout(StepButtons(cmdSelect(SelectIntake), cmdSelect(HypotheticalIntake), cmdMoreInfo(MoreIntake)), 0, 1);
    layout->setColumnStretch(0, 1);
    return ssTabIntake;
}

// ---------------------------------------------------------------------------------------------
// Loading

void frmTOV::PrS_LoadIntakeControls(int IntakeTypeID)
{
    Load();
    // A new scenario's comments typed and not yet saved stay; a picker's stored row shows.
    LoadIntakeRows(gScenario && gScenario->Mode == QLatin1String("Add"), IntakeTypeID - 1);
}

// Shows the scenario's stored intake rows, type by type. With keepEdited a type whose boxes the
// user typed into since they were last loaded or saved keeps what was typed, except the tab
// `picked`: a picker has just written that type's row, which must show (only a comment typed
// there stays, to be saved with the row).
void frmTOV::LoadIntakeRows(bool keepEdited, int picked, dao::Recordset* stored)
{
    // The five types show their data sources from one read of the table.
    const DataSourcesShown shown(*this);
    try {
        if (!gScenario || gScenario->ScenarioID == 0)
            return;
        std::unique_ptr<dao::Recordset> read;
        if (!stored) {
            read = gDB->OpenRecordset(QStringLiteral("SELECT tblIntakeTOV.* FROM tblIntakeTOV WHERE tblIntakeTOV.ScenarioID = ?"),
                                      {vb::Variant(gScenario->ScenarioID)}, dao::RecordsetType::Snapshot);
            stored = read.get();
        }
        dao::Recordset& rs = *stored;
        if (rs.BOF() || rs.EOF_()) {
            if (read)
                read->Close();
            return;
        }
        // The user's default comments are read once for every type shown, not once a type.
        const QString defaults = Wildlife::GetUserComments();
        for (int tab = TabAir; tab <= TabSediment; ++tab) {
            rs.FindFirst(QStringLiteral("IntakeTypeID = ") + QString::number(tab + 1));
            if (rs.NoMatch() || (keepEdited && tab != picked && IntakeTabEdited(tab)))
                continue;
            auto* notes = qobject_cast<QPlainTextEdit*>(txtNotes(NoteAir + tab));
            const bool commentTyped = tab == picked && notes && notes->document()->isModified();
            const QString typedComment = commentTyped ? forms::ControlText(notes) : QString();
            LoadIntakeRate(tab, rs, defaults);
            IntakeTabSaved(tab);
            intakeLoaded_[tab].Clear();
            intakeLoaded_[tab].Remember(rs, kIntakeColumns);
            if (commentTyped) {
                setNoteText(NoteAir + tab, typedComment);
                notes->document()->setModified(true);
            }
        }
        if (read)
            read->Close();
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("PrS_LoadIntakeControls"));
    }
}

void frmTOV::LoadIntakeRate(int tab, dao::Recordset& rs, const QString& defaults)
{
    clsScenario& s = *gScenario;
    const vb::Variant comments = rs[QStringLiteral("Comments")];
    const int32_t dataSource = Key(rs[QStringLiteral("DataSourceID")]);
    if (tab == TabSediment) {
        ShowForeColor(txtIntakeRate(tab), kSedimentLoadColor);
        ShowBackColor(txtIntakeRate(tab), kWhite);
        ShowText(txtIntakeRate(tab), RateText(rs[QStringLiteral("AdjustedRate")], false));
        ShowText(txtIntakeUnits(tab), QStringLiteral("g/day"));
        ShowLabel(LblEstimator(tab), QStringLiteral("Estimated"));
        ShowText(txtIntakeMeasureCF(SedimentCorrection), GeneralNumber(rs[QStringLiteral("Measured_CF")]));
        setNoteText(NoteSediment, comments.isNull() ? defaults : comments.text());
        ShowDataQuality(LbLDataSource(LabelSediment), kUserEntered);
        s.SedimentDataSourceID = kUserEntered;
        return;
    }
    IntakeRecord record;
    record.CategoryID = Key(rs[QStringLiteral("CategoryID")]);
    record.BaseRate = Rounded(rs[QStringLiteral("BaseRate")]);
    record.AdjustedRate = Rounded(rs[QStringLiteral("AdjustedRate")]);
    record.Derivation = rs[QStringLiteral("Derivation")].text();
    const vb::Variant unitsCF = rs[QStringLiteral("Units_CF")];
    const vb::Variant measuredCF = rs[QStringLiteral("Measured_CF")];
    record.Units_CF = unitsCF.isNull() ? 0.0f : vb::CSng(unitsCF);
    record.Measured_CF = measuredCF.isNull() ? 0.0f : vb::CSng(measuredCF);
    record.DataSourceID = dataSource;
    record.IntakeTypeID = tab + 1;
    *DataSourceMember(s, tab) = dataSource;
    if (tab == TabSoil) {
        record.Units = QStringLiteral("% dry wt");
        record.AssignedSpecies = rs[QStringLiteral("AssignedSpecies")].text();
        // The soil row's "not found" is the lookup's word for no comment.
        record.Comments = comments.isNull() || comments.text() == QLatin1String("not found") ? defaults : comments.text();
        CurrentIntake = record;
        ShowText(txtIntakeRate(tab), RateText(rs[QStringLiteral("AdjustedRate")], true));
        ShowText(txtIntakeUnits(tab), record.Units);
        ShowLabel(LblEstimator(tab), record.Derivation);
        setNoteText(NoteSoil, record.Comments);
        ShowLabel(LblAssignedSpecies, record.AssignedSpecies);
        SetDataSource(dataSource, SectionSoil);
        return;
    }
    record.Units = rs[QStringLiteral("Units")].text();
    record.Comments = comments.isNull() ? defaults : comments.text();
    CurrentIntake = record;
    *CategoryMember(s, tab) = record.CategoryID;
    ShowText(txtIntakeRate(tab), RateText(rs[QStringLiteral("AdjustedRate")], false));
    ShowText(txtIntakeUnits(tab), record.Units);
    ShowLabel(LblEstimator(tab), record.Derivation);
    ShowText(txtUCF(tab), GeneralNumber(unitsCF));
    ShowText(txtIntakeMeasureCF(tab), GeneralNumber(measuredCF));
    setNoteText(NoteAir + tab, record.Comments);
    SetDataSource(dataSource, SectionAir + tab);
}

// The intake tabs as before any scenario's rows are shown: no row remembered, nothing typed, and
// the boxes a data source locks and colours open to typing in the window's colours. Every
// scenario the window shows starts from here (New, Create, another one opened): a box the rows
// shown before had locked would take none of the user's typing into a new scenario's rate, and a
// box typed into there would keep the new scenario's stored row from showing.
void frmTOV::ClearIntakeSections()
{
    CurrentIntake = IntakeRecord();
    for (int tab = TabAir; tab <= TabSediment; ++tab) {
        intakeLoaded_[tab].Clear();
        intakeTyped_[tab] = false;
    }
    for (int tab = TabAir; tab <= TabSoil; ++tab) {
        std::vector<QWidget*> lockable = {txtIntakeRate(tab)};
        std::vector<QWidget*> coloured = {txtIntakeRate(tab), txtIntakeUnits(tab), LblEstimator(tab)};
        if (tab == TabSoil) {
            coloured.push_back(LblAssignedSpecies);
        } else {
            lockable.insert(lockable.end(), {txtUCF(tab), txtIntakeMeasureCF(tab)});
            coloured.insert(coloured.end(), {txtUCF(tab), txtIntakeMeasureCF(tab)});
        }
        for (QWidget* box : lockable)
            forms::setLocked(box, false);
        // Only a colour a data source gave is taken back.
        for (QWidget* box : coloured)
            if (const auto given = foreShown_.find(box); given != foreShown_.end() && given->second.box == box)
                ShowForeColor(box, qobject_cast<QLabel*>(box) ? kButtonText : kWindowText);
    }
}

// Whether the user typed into a box of the intake type since it was last loaded or saved.
bool frmTOV::IntakeTabEdited(int tab) const
{
    if (intakeTyped_[tab])
        return true;
    auto* notes = qobject_cast<QPlainTextEdit*>(txtNotes(NoteAir + tab));
    return notes && notes->document()->isModified();
}

void frmTOV::IntakeTabSaved(int tab)
{
    intakeTyped_[tab] = false;
    if (auto* notes = qobject_cast<QPlainTextEdit*>(txtNotes(NoteAir + tab)))
        notes->document()->setModified(false);
}

// No caller: shows CurrentIntake on the tab Index (0 to 3).
void frmTOV::UpdateSelectIntake(int Index)
{
    Load();
    if (Index < TabAir || Index > TabSoil)
        return;
    clsScenario& s = *gScenario;
    s.DataChanged = -1;
    const QString rate = vb::Format(vb::Variant(CurrentIntake.AdjustedRate), QStringLiteral("0.0000")).text();
    if (Index != TabSoil) {
        txtUCF(Index)->setText(vb::CStr(vb::Variant(CurrentIntake.Units_CF)));
        txtIntakeMeasureCF(Index)->setText(vb::CStr(vb::Variant(CurrentIntake.Measured_CF)));
        LblEstimator(Index)->setText(CurrentIntake.Derivation);
    } else {
        LblEstimator(Index)->setText(SoilEstimatorText);
        LblAssignedSpecies->setText(Utilities::Lookup(QStringLiteral("tblSpecies"), QStringLiteral("Latin"),
                                                      QStringLiteral("SpeciesID = ") + QString::number(SoilSpeciesID))
                                        .text());
    }
    txtIntakeRate(Index)->setText(rate);
    txtIntakeUnits(Index)->setText(CurrentIntake.Units);
    *DataSourceMember(s, Index) = CurrentIntake.DataSourceID;
    Functions::SetDataQuality(LbLDataSource(Index + 3), CurrentIntake.DataSourceID);
}

// ---------------------------------------------------------------------------------------------
// Tab changes, focus, hypothetical rates

void frmTOV::ShowIntakeButtons(bool shown)
{
    cmdSelect(SelectIntake)->setVisible(shown);
    cmdSelect(HypotheticalIntake)->setVisible(shown);
    cmdMoreInfo(MoreIntake)->setVisible(shown);
}

void frmTOV::ssTabIntake_Click(int PreviousTab)
{
    (void)PreviousTab;
    if (binding_)
        return;
    if (ssTabIntake->Tab() == TabSediment) {
        ShowIntakeButtons(false);
        Functions::SetDataQuality(LbLDataSource(LabelSediment), kUserEntered);
        ShowForeColor(txtIntakeRate(TabSediment), kBlue);
        txtIntakeRate(TabSediment)->setFocus();
    } else {
        ShowIntakeButtons(true);
    }
    SaveIntakeControls();
}

namespace {
// The rate box's name in its message: the label without its colon.
QString RateName(int tab)
{
    QString name = QString::fromLatin1(kTabs[tab].rateLabel);
    name.chop(1);
    return name;
}
} // namespace

void frmTOV::txtIntakeRate_LostFocus(int Index)
{
    QLineEdit* box = txtIntakeRate(Index);
    if (!box->isReadOnly() && !forms::ReadNumberBox(box, RateName(Index)))
        return;
    CurrentIntake.IntakeTypeID = Index + 1;
    SaveIntakeControls();
}

// A rate box the user can type into whose text is no number: its tab is shown and the user told,
// the focus in the box.
bool frmTOV::IntakeRatesAccepted()
{
    for (int tab = TabAir; tab <= TabSediment; ++tab) {
        QLineEdit* box = txtIntakeRate(tab);
        if (box->isReadOnly() || forms::TypedNumberValue(box->text()))
            continue;
        ShowTabsQuietly(TabIntake, tab);
        forms::RefuseNumber(RateName(tab), box);
        return false;
    }
    return true;
}

void frmTOV::txtNotes_LostFocus(int Index)
{
    if (Index == NoteSediment)
        SaveIntakeControls();
}

// The user types the rate of the intake tab shown: its row forgets the model or study it came
// from at once (base rate 0, factors 1, no equation, estimated, user-entered), so that nothing
// of the model stays beside the typed rate.
void frmTOV::EnterHypotheticalIntake()
{
    const int tab = ssTabIntake->Tab();
    if (tab < TabAir || tab > TabSoil)
        return;
    clsScenario& s = *gScenario;
    gDB->Execute(QStringLiteral("Update tblIntakeTOV Set IntakeModelID = 0, SoilIngestionID = 0, CategoryID = 0,"
                                " EstimatorID = 0, AssignedSpecies = '', Derivation = 'Estimated', BaseRate = 0,"
                                " AdjustedRate = 0, Units_CF = 1, Measured_CF = 1, IntakeEquation = '', DataSourceID = 2"
                                " Where tblIntakeTOV.ScenarioID = ? AND tblIntakeTOV.IntakeTypeID = ?"),
                 {vb::Variant(s.ScenarioID), vb::Variant(tab + 1)}, dao::dbFailOnError);
    // Written here: the next save of the type writes every column again.
    intakeLoaded_[tab].Clear();
    *DataSourceMember(s, tab) = kUserEntered;
    if (tab == TabSoil) {
        s.SoilIngestionID = 0;
        LblAssignedSpecies->clear();
    } else {
        *CategoryMember(s, tab) = 0;
        for (QWidget* w : {static_cast<QWidget*>(txtUCF(tab)), static_cast<QWidget*>(lblUCF(tab)),
                           static_cast<QWidget*>(lblMCF(tab + 3)), static_cast<QWidget*>(txtIntakeMeasureCF(tab))})
            w->setVisible(false);
        if (tab == TabWater)
            txtUCF(tab)->clear();
        if (tab == TabFood)
            txtUCF(tab)->setText(QStringLiteral("1"));
    }
    txtIntakeRate(tab)->clear();
    LblEstimator(tab)->setText(QStringLiteral("Estimated"));
    SetDataSource(kUserEntered, SectionAir + tab);
    txtIntakeRate(tab)->setFocus();
}
