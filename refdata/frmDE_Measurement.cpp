#include "refdata/frmDE_Measurement.h"

#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Variant.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A value box taking the focus selects from the caret to the end, so that typing replaces the
// rest of the value. Entered by the keyboard (Tab, Shift+Tab, a shortcut) the caret stands
// before the value, so the whole value is selected: Qt has already moved the caret to the end
// by then, and selecting from there would select nothing and let typing append. A box given the
// focus with its text selected (a refused number) keeps that selection.
class SelectToEnd : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched)) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                const bool fromKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                                          || reason == Qt::ShortcutFocusReason;
                QPointer<QLineEdit> b(box);
                QTimer::singleShot(0, box, [b, fromKeyboard] {
                    if (!b || b->hasSelectedText())
                        return;
                    const int from = fromKeyboard ? 0 : b->cursorPosition();
                    b->setSelection(from, static_cast<int>(b->text().size()) - from);
                });
            }
        return false;
    }
};

const QString kAll = QStringLiteral("All");

} // namespace

frmDE_Measurement::frmDE_Measurement()
    : DataEntryFrame({.formName = QStringLiteral("frmDE_Measurement"),
                      .caption = QStringLiteral("Measurement Information"),
                      .dataName = QStringLiteral("dcMeasurement"),
                      .loadRoutine = QStringLiteral("frmDE_Measurement.FormLoad"),
                      .toolbarRoutine = QStringLiteral("frmDE_Measurement.TB_MDI"),
                      .moveRoutine = QStringLiteral("frmDE_Measurement.dcMeasurement_Reposition"),
                      .saveRoutine = QStringLiteral("frmDE_Measurement.SaveMeasurement"),
                      .saveBox = SaveBox::Procedure,
                      .eventBox = SaveBox::Routine,
                      .vettedLock = false,
                      .referenceJoin = false,
                      .size = QSize(460, 340)})
{
}

void frmDE_Measurement::Filter(int32_t RecordID_, const QString& MeasureType_, const QString& Table_,
                               const QString& KeyField_)
{
    DataEntryFrame::Filter(RecordID_, QString(), Table_, KeyField_, 0);
    MeasureType = MeasureType_;
}

std::vector<QString> frmDE_Measurement::KindColumns(const QString& kind)
{
    if (kind == QLatin1String("WW"))
        return {"WET_WT_KCALG", "Min_W", "Max_W", "Sample", "Variance_ww"};
    if (kind == QLatin1String("DW"))
        return {"DRY_WT_KCALG", "Min_D", "Max_D", "Sample", "Variance_dw"};
    return {"Mean", "Min", "Max", "Sample", "VarValue"};
}

void frmDE_Measurement::buildBody(QWidget* top, QVBoxLayout* layout)
{
    auto* fraMeasurement = forms::Make<QGroupBox>(top, QStringLiteral("fraMeasurement"), "Measurement");
    auto* g = new QGridLayout(fraMeasurement);
    const char* labels[] = {"Mean: ", "Minimum(g):", "Maximum(g):", "Sample size: ", "Variance:"};
    const char* names[] = {"Mean", "Minimum", "Maximum", "Sample size", "Variance"};
    auto* selectToEnd = new SelectToEnd(top);
    for (int i = TxtMean; i <= TxtVariance; ++i) {
        // A sample size is a count: 12.5 is refused, not rounded.
        const auto kind = i == TxtSample ? forms::NumberKind::Whole : forms::NumberKind::Any;
        auto* box = txtFields.add(i, NumberBox(top, QString(), -1, QString(), QString::fromUtf8(names[i - TxtMean]), kind),
                                  QStringLiteral("txtFields"));
        box->installEventFilter(selectToEnd);
        auto* label = lblLabels.add(i, forms::Make<QLabel>(top, QString(), labels[i - TxtMean]), QStringLiteral("lblLabels"));
        g->addWidget(label, i - TxtMean, 0);
        g->addWidget(box, i - TxtMean, 1);
    }
    forms::DataControl* dcVarianceType =
        LookupList(top, QStringLiteral("dcVarianceType"),
                   QStringLiteral("SELECT * From tblVarianceType ORDER BY tblVarianceType.Description;"));
    cboVarianceType = LookupCombo(top, QStringLiteral("cboVarianceType"), -1, dcVarianceType,
                                  QStringLiteral("VarianceTypeID"), QStringLiteral("VarianceTypeID"), true);
    AddRow(g, 5, 0, top, QStringLiteral("lblVarianceType"), QStringLiteral("Variance Type:"), cboVarianceType);
    AddRow(g, 6, 0, top, QStringLiteral("lblDataSoure"), QStringLiteral("Data Source"), DataSourceCombo(top));
    // The data source may be changed here, but like every value only Save writes it.
    forms::BindingOf(dataSource())->setMode(forms::BindMode::ReadOnly);

    // Kind "All" only: gender, units and status.
    const bool all = MeasureType == kAll;
    auto extra = [&](const char* list, const char* sql, const char* combo, const char* column, const char* labelName,
                     const char* label, int row, QPointer<forms::DataCombo>& slot, QPointer<QLabel>& labelSlot,
                     QPointer<QWidget>& listSlot) {
        forms::DataControl* dc = all ? LookupList(top, QString::fromUtf8(list), QString::fromUtf8(sql))
                                     : forms::MakeHiddenDataControl(top, QString::fromUtf8(list));
        listSlot = dc;
        slot = LookupCombo(top, QString::fromUtf8(combo), -1, dc, QString::fromUtf8(column), QString::fromUtf8(column), true);
        labelSlot = AddRow(g, row, 0, top, QString::fromUtf8(labelName), QString::fromUtf8(label), slot);
        slot->setVisible(all);
        labelSlot->setVisible(all);
    };
    extra("dcGender", "SELECT * From tblGender ORDER BY tblGender.Description;", "cboGender", "GenderID", "lblGender",
          "Gender: ", 7, cboGender, lblGender, dcGender);
    extra("dcUnits", "SELECT * From tblUnits ORDER BY tblUnits.Description;", "cboUnits", "UnitsID", "lblUnits",
          "Units: ", 8, cboUnits, lblUnits, dcUnits);
    extra("dcStatus", "SELECT * From tblStatus ORDER BY tblStatus.Description;", "cboStatus", "StatusID", "lblStatus",
          "Status: ", 9, cboStatus, lblStatus, dcStatus);
    g->setColumnStretch(1, 1);
    layout->addWidget(fraMeasurement, 1);
}

QString frmDE_Measurement::RowSource() const
{
    return QStringLiteral("Select * From ") + Table + QStringLiteral(" WHERE ") + Table + QStringLiteral(".") + KeyField
           + QStringLiteral(" = ") + QString::number(RecordID);
}

// The boxes show the kind's columns; nothing is written except by Save.
void frmDE_Measurement::AfterLoad()
{
    const std::vector<QString> columns = KindColumns(MeasureType);
    for (int i = TxtMean; i <= TxtVariance; ++i)
        forms::Bind(txtFields(i), data(), columns[static_cast<size_t>(i - TxtMean)], forms::BindMode::ReadOnly);
    const bool hasRow = data()->hasCurrentRow();
    forms::Toolbar* bar = toolbar();
    bar->setButtonEnabled(bar->position(QStringLiteral("Save")), hasRow);
    bar->setButtonEnabled(bar->position(QStringLiteral("Select")), hasRow);
}

bool frmDE_Measurement::SaveMeasurement() { return Save(); }

void frmDE_Measurement::WriteColumns(forms::DataRecordset& rs)
{
    const QString variance = cboVarianceType->BoundText();
    const QString source = dataSource()->BoundText();
    SetColumn(rs, QStringLiteral("VarianceTypeID"), variance.isEmpty() ? vb::Variant(int32_t(1)) : vb::Variant(variance));
    SetColumn(rs, QStringLiteral("DataSourceID"), source.isEmpty() ? vb::Variant(int32_t(6)) : vb::Variant(source));
    static const QStringList kinds = {"All", "AE", "DW", "WW", "H2O"};
    if (!kinds.contains(MeasureType))
        return;   // a kind not known here writes only the two combos
    const std::vector<QString> columns = KindColumns(MeasureType);
    for (int i = TxtMean; i <= TxtVariance; ++i) {
        const vb::Variant typed = NumberIn(txtFields(i));
        SetColumn(rs, columns[static_cast<size_t>(i - TxtMean)], typed.isNull() ? vb::Variant(int32_t(0)) : typed);
    }
    if (MeasureType == kAll) {
        const struct {
            forms::DataCombo* combo;
            const char* column;
            int32_t empty;
        } extras[] = {{cboGender, "GenderID", 2}, {cboStatus, "StatusID", 3}, {cboUnits, "UnitsID", 0}};
        for (const auto& e : extras) {
            const QString v = e.combo->BoundText();
            SetColumn(rs, QString::fromUtf8(e.column), v.isEmpty() ? vb::Variant(e.empty) : vb::Variant(v));
        }
    }
}

// Select closes only after the row was stored: a refused save (a value the column refuses,
// the file held by another program) keeps the window open with what was typed.
void frmDE_Measurement::OnSelect()
{
    if (Save())
        Unload();
}
