/*
 * The soil-ingestion editor works over tblSoilIngestion rows, ordered by taxon and then species.
 * buildBody lays the window out in three frames: the study (species, taxon, state or province,
 * data source), the figures as number boxes bound to their columns, and the reference. On save,
 * CheckBeforeSave refuses an empty x-value, and WriteColumns then fills defaults for an empty
 * variance type or units combo. Double-clicking any txtSoil box opens it in the modal zoom window.
 * Close unloads the window first and returns to the soil-ingestion list only when the unload
 * succeeds.
 */
#include "refdata/frmDE_SoilIngestion.h"

#include "app/Utilities.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Variant.h"
#include "refdata/DataEntryLinks.h"
#include "shell/frmZoom.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The frame is given this table and key column, and the save and reference routines work on them.
const QString kTable = QStringLiteral("tblSoilIngestion");
const QString kKey = QStringLiteral("SoilIngestionID");
// This is the x-value box's name in the refusal message that CheckBeforeSave raises.
const QString kXValue = QStringLiteral("Estimated % Soil in Diet (x-value)");
constexpr int32_t kDryDietUnits = 4;       // "% dry diet", the unit of every x-value
constexpr int32_t kNotReported = 7;        // the variance type of an empty combo

// A double-click on a box runs `handler` with the box's index.
class DoubleClicks : public QObject {
public:
    // The filter is parented, so its owner deletes it, and it keeps the handler to call with the
    // index of the box that was double-clicked.
    DoubleClicks(QObject* parent, std::function<void(int)> handler) : QObject(parent), handler_(std::move(handler)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The index is the one the box was given in txtSoil, so the handler can look the box
            // up again.
            const int index = forms::ControlIndex(watched);
            // The handler runs under this routine name, so its errors are reported under
            // txtSoil_DblClick.
            forms::Guard(QStringLiteral("frmDE_SoilIngestion.txtSoil_DblClick"), [&] { handler_(index); });
            // Returning true consumes the double-click, so the box does not also act on it itself.
            return true;
        }
        // All other events reach the box unchanged.
        return false;
    }

private:
    std::function<void(int)> handler_;
};

} // namespace

// The frame is set up for tblSoilIngestion keyed by SoilIngestionID, with help topic 1019, a
// visible New command and the Save message box.
frmDE_SoilIngestion::frmDE_SoilIngestion()
    : DataEntryFrame({.formName = QStringLiteral("frmDE_SoilIngestion"),
                      .caption = QStringLiteral("Soil Ingestion Data Entry"),
                      .dataName = QStringLiteral("dcSoilIngestion"),
                      .table = kTable,
                      .keyField = kKey,
                      .orderBy = QStringLiteral("tblSoilIngestion.TaxonID, tblSoilIngestion.Species"),
                      .helpContextID = 1019,
                      .loadRoutine = QStringLiteral(" frmDE_SoilIngestion.LoadForm"),
                      .toolbarRoutine = QStringLiteral(" frmDE_SoilIngestion.LoadForm"),
                      .moveRoutine = QStringLiteral("frmDE_SoilIngestion.dcSoilIngestion_Reposition"),
                      .saveRoutine = QStringLiteral("SaveSoilIngestion"),
                      .saveBox = SaveBox::Save,
                      .setFormRoutine = QStringLiteral("frmDE_SoilIngestion.SetForm"),
                      .newVisible = true,
                      .size = QSize(640, 720)})
{
}

void frmDE_SoilIngestion::buildBody(QWidget* top, QVBoxLayout* layout)
{
    // The lookup lists are built first because each combo below takes one of them as its list
    // source.
    forms::DataControl* dcStateProvince = LookupList(
        top, QStringLiteral("dcStateProvince"),
        QStringLiteral("Select tblStateProvince.* from tblStateProvince Order by Type, Description"));
    forms::DataControl* dcTaxon = LookupList(top, QStringLiteral("dcTaxon"), QStringLiteral("Select * From tblTaxon"));
    forms::DataControl* dcVarianceType =
        LookupList(top, QStringLiteral("dcVarianceType"), QStringLiteral("Select * From tblVarianceType"));
    forms::DataControl* dcUnits = LookupList(top, QStringLiteral("dcUnits"), QStringLiteral("Select * From tblUnits"));

    auto* fraStudy = forms::Make<QGroupBox>(top, QStringLiteral("fraStudy"), "Study");
    auto* g = new QGridLayout(fraStudy);
    // The species box is bound to the Species column as a plain text box, not a number box.
    txtSoil.add(TxtSpecies, BoundBox(top, QString(), -1, QStringLiteral("Species")), QStringLiteral("txtSoil"));
    cboTaxon = LookupCombo(top, QStringLiteral("cboTaxon"), -1, dcTaxon, QStringLiteral("TaxonID"), QStringLiteral("TaxonID"));
    cboUnits = LookupCombo(top, QStringLiteral("cboUnits"), -1, dcUnits, QStringLiteral("UnitsID"), QStringLiteral("UnitsID"));
    // Until a row is bound, the combo shows the unit every x-value uses; LockForm keeps it locked
    // in every case.
    cboUnits->setText(QStringLiteral("% dry diet"));   // until a row is bound
    cboVarianceType = LookupCombo(top, QStringLiteral("cboVarianceType"), -1, dcVarianceType,
                                  QStringLiteral("VarianceTypeID"), QStringLiteral("VarianceTypeID"));
    cboState = LookupCombo(top, QStringLiteral("cboState"), -1, dcStateProvince, QStringLiteral("StateProvinceID"),
                           QStringLiteral("StateProvinceID"));
    AddRow(g, 0, 0, top, QStringLiteral("lblSpecies"), QStringLiteral("Species:"), txtSoil(TxtSpecies));
    AddRow(g, 0, 2, top, QStringLiteral("lblTaxon"), QStringLiteral("Taxon:"), cboTaxon);
    AddRow(g, 1, 0, top, QStringLiteral("lblState"), QStringLiteral("State/Province:"), cboState);
    AddRow(g, 1, 2, top, QStringLiteral("lblDataSource"), QStringLiteral("Data Source"), DataSourceCombo(top));

    // The figures, each in its row: label, box.
    const struct {
        int index;
        const char* column;
        const char* label;
    } figures[] = {
        {TxtIntakeMean, "IntakeMean", "Estimated % Soil in Diet (x-value):"},
        {TxtSample, "Sample", "Sample Size:"},
        {TxtAshMean, "Ash_Scat_Mean", "% Insoluble Ash in Scat-Mean (y-value):"},
        {TxtAshMin, "Ash_Scat_Min", "% Insoluble Ash Min:"},
        {TxtAshMax, "Ash_Scat_Max", "% Insoluble Ash Max:"},
        {TxtAshVariance, "Ash_Scat_VarValue", "% Insoluble Ash Variance Value:"},
        {TxtDigest, "a_Digest", "Estimated % Digestibility of Diet(dry mass) (a-value):"},
        {TxtAshFood, "b_Ash_Food", "Estimated % Ash in Food (dry mass) (b-value):"},
        {TxtAshSoil, "c_Ash_Soil", "Estimated % Ash in Soil (dry mass) (c-value):"},
    };
    auto* fraFigures = forms::Make<QGroupBox>(top, QStringLiteral("fraFigures"), "Soil Ingestion");
    auto* g2 = new QGridLayout(fraFigures);
    int row = 0;
    // Each figure gets a number box bound to its column. The units combo goes in after the x-value
    // and the variance type combo after the ash variance, which is why row counts on by itself:
    // x-value row 0, units row 1, sample size row 2.
    for (const auto& f : figures) {
        QString name = QString::fromUtf8(f.label);
        // For example, "Sample Size:" becomes "Sample Size".
        name.chop(1);   // the label without its colon names the box in a message
        // A sample size is a count, so 12.5 is refused rather than rounded.
        const auto kind = f.index == TxtSample ? forms::NumberKind::Whole : forms::NumberKind::Any;
        txtSoil.add(f.index, NumberBox(top, QString(), -1, QString::fromUtf8(f.column), name, kind), QStringLiteral("txtSoil"));
        AddRow(g2, row++, 0, top, QString(), QString::fromUtf8(f.label), txtSoil(f.index));
        if (f.index == TxtIntakeMean)
            AddRow(g2, row++, 0, top, QStringLiteral("lblUnits"), QStringLiteral("Units:"), cboUnits);
        if (f.index == TxtAshVariance)
            AddRow(g2, row++, 0, top, QStringLiteral("lblVarianceType"), QStringLiteral("% Insoluble Ash Variance Type:"),
                   cboVarianceType);
    }
    // The notes box is bound to the Comments column and comes after every figure, in the last row.
    txtSoil.add(TxtNotes, BoundBox(top, QString(), -1, QStringLiteral("Comments")), QStringLiteral("txtSoil"));
    AddRow(g2, row, 0, top, QStringLiteral("lblNotes"), QStringLiteral("Notes:"), txtSoil(TxtNotes));
    g2->setColumnStretch(1, 1);

    auto* fraReferences = forms::Make<QGroupBox>(top, QStringLiteral("fraReferences"), "Reference");
    auto* g3 = new QGridLayout(fraReferences);
    // The button runs cmdReference_Click under the given routine name.
    cmdReference = LockableButton(top, QStringLiteral("cmdReference"), -1, QStringLiteral("&Reference"),
                                  QStringLiteral("frmDE_SoilIngestion.cmdReference_Click"), [this] { cmdReference_Click(); });
    txtReference = TextArea(top, QStringLiteral("txtReference"), -1, QStringLiteral("Reference"), true);
    g3->addWidget(cmdReference, 0, 0, Qt::AlignTop);
    g3->addWidget(txtReference, 0, 1);
    g3->setColumnStretch(1, 1);

    layout->addWidget(fraStudy);
    layout->addWidget(fraFigures, 1);
    layout->addWidget(fraReferences);

    // The filter is installed only after every txtSoil box has been added, so species and notes
    // take part in the zoom as well.
    auto* zoom = new DoubleClicks(top, [this](int index) { txtSoil_DblClick(index); });
    for (const auto& [index, box] : txtSoil)
        box->installEventFilter(zoom);
}

void frmDE_SoilIngestion::AfterLoad() {}

void frmDE_SoilIngestion::LockForm(bool locked)
{
    DataEntryFrame::LockForm(locked);
    // Units stays locked even when the form is unlocked, because every x-value is in % dry diet;
    // an empty combo is written as that unit when the row is saved.
    cboUnits->setLocked(true);
}

void frmDE_SoilIngestion::SetForm(bool bTo)
{
    // The form is reloaded first; after that Save is shown, and the form unlocked, only when bTo
    // is true.
    Load();
    forms::setToolbarKeyVisible(toolbar(), QStringLiteral("Save"), bTo);
    LockForm(!bTo);
}

// The x-value is the study's result: an empty one stops the save.
bool frmDE_SoilIngestion::CheckBeforeSave()
{
    // Text made only of spaces counts as empty.
    if (!txtSoil(TxtIntakeMean)->text().trimmed().isEmpty())
        return true;
    // The x-value is required: an empty box is the same mistake as text that is no number.
    forms::RefuseNumber(kXValue, txtSoil(TxtIntakeMean));
    return false;
}

void frmDE_SoilIngestion::WriteColumns(forms::DataRecordset& rs)
{
    // Only empty combos are written here: variance type becomes 7 and units become 4.
    if (cboVarianceType->BoundText().isEmpty())
        SetColumn(rs, QStringLiteral("VarianceTypeID"), vb::Variant(kNotReported), cboVarianceType);
    if (cboUnits->BoundText().isEmpty())
        SetColumn(rs, QStringLiteral("UnitsID"), vb::Variant(kDryDietUnits), cboUnits);
}

bool frmDE_SoilIngestion::SaveSoilIngestion(int32_t key)
{
    (void)key;   // the study shown (a new one included) is the study saved
    return Save();
}

// New: a study of user-entered data, so that it opens editable; the close removes it again when
// nothing was stored into it. A value of the study shown refused as typed begins nothing.
void frmDE_SoilIngestion::OnNew() { StartNewRow(); }

void frmDE_SoilIngestion::cmdReference_Click() { ReferenceRoundTrip(false); }

void frmDE_SoilIngestion::txtSoil_DblClick(int Index)
{
    // Index is the one the double-click filter passed in, so it names a box that exists in
    // txtSoil.
    QLineEdit* box = txtSoil(Index);
    auto& zoom = forms::Default<frmZoom>();
    // The zoom is read-only when the study is vetted or when the box itself is read-only.
    zoom.ZoomText(box, QStringLiteral("Soil Ingestion Data"), box->text(), Vetted() || box->isReadOnly());
    // The zoom is modal, so this call returns only after the zoom window closes.
    zoom.Show(forms::vbModal);
}

void frmDE_SoilIngestion::OnClose()
{
    // Both keys are read before Unload ends the window; the list is then given the caller's key
    // and RowLeft of the key that was shown.
    const int32_t shown = RecordID, caller = AssignedID;
    if (!Unload())
        return;   // a value refused as typed keeps the window
    DataEntryLinks::ReturnToSoilIngestionList(caller, RowLeft(shown));
}
