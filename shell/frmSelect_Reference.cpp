#include "shell/frmSelect_Reference.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "shell/frmDE_Reference.h"
#include "shell/frmShowHelp.h"
#include "platform/forms/TextBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Toolbar positions (separators at 1, 3, 5 and 7).
enum PickerButton { PosNew = 2, PosSelect = 4, PosClose = 6, PosHelp = 8 };

constexpr int32_t kReferenceHelpID = 2575;

const QString kSelectReferences = QStringLiteral(
    "SELECT tblReferences.ReferenceID, tblReferences.fldRef_Author, tblReferences.fldRef_Title, qryReference.Reference");
const QString kFromReferences =
    QStringLiteral(" FROM tblReferences INNER JOIN qryReference ON tblReferences.ReferenceID = qryReference.ReferenceID");
const QString kByAuthor = QStringLiteral(" Order By fldRef_Author");

// The sources linked to one species.
QString SpeciesReferencesSQL(int32_t SpeciesID)
{
    return kSelectReferences
           + QStringLiteral(" FROM (jtblSpeciesReference INNER JOIN tblReferences ON jtblSpeciesReference.ReferenceID")
           + QStringLiteral(" = tblReferences.ReferenceID) INNER JOIN qryReference ON tblReferences.ReferenceID = "
                            "qryReference.ReferenceID")
           + QStringLiteral(" Where jtblSpeciesReference.SpeciesID = ") + QString::number(SpeciesID)
           + QStringLiteral(" ORDER BY tblReferences.fldRef_Author");
}

forms::DataControl* NewHiddenDataControl(QWidget* parent, const QString& name)
{
    auto* dc = new forms::DataControl(parent);
    forms::setControlName(dc, name);
    dc->setVisible(false);
    return dc;
}

} // namespace

frmSelect_Reference::frmSelect_Reference() : Form(QStringLiteral("frmSelect_Reference")) {}

void frmSelect_Reference::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_,
                                 const QString& KeyField_, int32_t ReferenceID_)
{
    RecordID = RecordID_;
    Mode = Mode_;
    Table = Table_;
    KeyField = KeyField_;
    ReferenceID = ReferenceID_;
}

QString frmSelect_Reference::ListSQL(const QString& OrderBy)
{
    return kSelectReferences + kFromReferences + OrderBy;
}

QString frmSelect_Reference::AuthorSearchSQL(const QString& SearchText)
{
    const QString pattern = QStringLiteral("*") + dao::LikeLiteral(vb::Trim(SearchText)) + QStringLiteral("*");
    return kSelectReferences + kFromReferences + QStringLiteral(" WHERE ((fldRef_Author Like ") + dao::Quote(pattern)
           + QStringLiteral("))") + QStringLiteral(" order by fldRef_Author");
}

// ---------------------------------------------------------------------------------------------
// Design

void frmSelect_Reference::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Reference"));
    TB_MDI = forms::buildChildToolbar(top, {{"New", "New record"}, {"Select"}, {"Close"}, {"Help"}},
                                      [this](int position, const QString&) { TB_MDI_ButtonClick(position); });

    dcReference = NewHiddenDataControl(top, QStringLiteral("dcReference"));
    dcSpecies = NewHiddenDataControl(top, QStringLiteral("dcSpecies"));

    ssCmbSearch = new forms::Grid(top);
    forms::setControlName(ssCmbSearch, QStringLiteral("ssCmbSearch"));
    ssCmbSearch->setDataSource(dcReference);
    ssCmbSearch->AddColumn(QStringLiteral("ReferenceID"), QStringLiteral("ReferenceID"), 1350);
    ssCmbSearch->AddColumn(QStringLiteral("Author"), QStringLiteral("fldRef_Author"), 3100);
    ssCmbSearch->AddColumn(QStringLiteral("Title"), QStringLiteral("fldRef_Title"), 5500);
    // A picker: sources are changed in the reference editor, never in the list.
    ssCmbSearch->setAllowUpdate(false);
    ssCmbSearch->setAllowAddNew(false);
    ssCmbSearch->setAllowDelete(false);
    QObject::connect(ssCmbSearch, &forms::Grid::HeadClick, top, [this](int col) { ssCmbSearch_HeadClick(col); });
    QObject::connect(ssCmbSearch, &forms::Grid::DblClick, top, [this] { ssCmbSearch_DblClick(); });

    txtReference = new forms::MultiLineTextBox(top);
    forms::setControlName(txtReference, QStringLiteral("txtReference"));
    txtReference->setFixedHeight(txtReference->fontMetrics().lineSpacing() * 3 + 12);
    forms::setLocked(txtReference, true);   // the citation is computed from the source's parts
    forms::Bind(txtReference, dcReference, QStringLiteral("Reference"), forms::BindMode::ReadOnly);

    lblPrompt = new QLabel(QStringLiteral("Type last name of first author or select reference from list:"), top);
    forms::setControlName(lblPrompt, QStringLiteral("lblPrompt"));
    txtInput = new QLineEdit(top);
    forms::setControlName(txtInput, QStringLiteral("txtInput"));
    QObject::connect(txtInput, &QLineEdit::textChanged, top, [this] { txtInput_Change(); });

    cmdSearch = new QPushButton(QStringLiteral("&View All"), top);
    forms::setControlName(cmdSearch, QStringLiteral("cmdSearch"));
    QObject::connect(cmdSearch, &QPushButton::clicked, top, [this] { cmdSearch_Click(); });

    auto* search = new QHBoxLayout;
    search->addWidget(txtInput, 1);
    search->addWidget(cmdSearch);
    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(ssCmbSearch, 1);
    layout->addWidget(txtReference);
    layout->addWidget(lblPrompt);
    layout->addLayout(search);
    layout->addWidget(buildFilterFrame(top));
    layout->addWidget(dcReference);
    layout->addWidget(dcSpecies);
    top->resize(720, 520);
}

QWidget* frmSelect_Reference::buildFilterFrame(QWidget* top)
{
    fraFilter = new QGroupBox(QStringLiteral("Filter"), top);
    forms::setControlName(fraFilter, QStringLiteral("fraFilter"));
    chkSpeciesFilter = new QCheckBox(QStringLiteral("Filter by species"), fraFilter);
    forms::setControlName(chkSpeciesFilter, QStringLiteral("chkSpeciesFilter"));
    // Click also fires when code changes the check, as the search box does.
    QObject::connect(chkSpeciesFilter, &QCheckBox::toggled, top, [this] { chkSpeciesFilter_Click(); });

    cboSpecies = new forms::GridCombo(fraFilter);
    forms::setControlName(cboSpecies, QStringLiteral("cboSpecies"));
    cboSpecies->AddColumn(QStringLiteral("SpeciesID"), QStringLiteral("SpeciesID"), 900);
    cboSpecies->AddColumn(QStringLiteral("Common Name"), QStringLiteral("Common"), 3000);
    cboSpecies->setDataSourceList(dcSpecies);
    cboSpecies->setDataFieldList(QStringLiteral("SpeciesID"));
    cboSpecies->setDataFieldToDisplay(QStringLiteral("Common"));
    cboSpecies->setVisible(false);
    QObject::connect(cboSpecies, &forms::GridCombo::Click, top, [this] { cboSpecies_Click(); });

    auto* layout = new QHBoxLayout(fraFilter);
    layout->addWidget(chkSpeciesFilter);
    layout->addWidget(cboSpecies, 1);
    return fraFilter;
}

// ---------------------------------------------------------------------------------------------
// Load

// A failure shows its description and number; the picker then opens with what was loaded.
void frmSelect_Reference::Form_Load()
{
    HelpContextID = kReferenceHelpID;
    forms::Guard(QStringLiteral("Form_Load"), [this] {
        try {
            ListReferences(ListSQL(kByAuthor));
            if (RecordID > 0)
                SelectCurrentReference();
        } catch (const vb::Error& e) {
            forms::MsgBox(e.Description() + QStringLiteral(" ") + QString::number(e.Number()), forms::vbOKOnly);
        }
    });
}

void frmSelect_Reference::ListReferences(const QString& Sql)
{
    gSQL = Sql;
    dcReference->setDatabaseName(gDBPath);
    dcReference->setRecordSource(gSQL);
    dcReference->Refresh();
}

// The caller's present source becomes the list's current and highlighted row.
void frmSelect_Reference::SelectCurrentReference()
{
    forms::DataRecordset rs = dcReference->Recordset();
    rs.FindFirst(QStringLiteral("ReferenceID = ") + QString::number(ReferenceID));
    if (rs.NoMatch())
        return;
    ssCmbSearch->SelBookmarks().RemoveAll();
    ssCmbSearch->SelBookmarks().Add(rs.bookmark());
}

void frmSelect_Reference::RefreshList()
{
    if (isLoaded() && dcReference)
        dcReference->Refresh();
}

// ---------------------------------------------------------------------------------------------
// Handlers

// The typed text is a literal part of the author's name: quotes and wildcard characters in it
// match themselves. A failing search ends silently.
void frmSelect_Reference::txtInput_Change()
{
    try {
        const QString text = txtInput->text();
        if (text.isEmpty())
            return;
        chkSpeciesFilter->setChecked(false);
        ListReferences(AuthorSearchSQL(text));
    } catch (...) {
    }
}

void frmSelect_Reference::cmdSearch_Click()
{
    forms::Guard(QStringLiteral("cmdSearch_Click"), [this] {
        txtInput->clear();
        ListReferences(ListSQL(kByAuthor));
    });
}

void frmSelect_Reference::chkSpeciesFilter_Click()
{
    forms::Guard(QStringLiteral("chkSpeciesFilter_Click"), [this] {
        if (!chkSpeciesFilter->isChecked()) {
            cboSpecies->setVisible(false);
            return;
        }
        txtInput->clear();
        dcSpecies->setDatabaseName(gDBPath);
        dcSpecies->setRecordSource(QStringLiteral("Select SpeciesID, Common From tblSpecies Order By Common"));
        dcSpecies->Refresh();
        cboSpecies->setVisible(true);
    });
}

void frmSelect_Reference::cboSpecies_Click()
{
    forms::Guard(QStringLiteral("cboSpecies_Click"), [this] {
        ListReferences(SpeciesReferencesSQL(vb::CLng(vb::Variant(cboSpecies->Value()))));
    });
}

// The list's columns are all columns of tblReferences; naming the table keeps "ReferenceID",
// which the joined citation query has too, from being ambiguous.
void frmSelect_Reference::ssCmbSearch_HeadClick(int ColIndex)
{
    forms::Guard(QStringLiteral("ssCmbSearch_HeadClick"), [&] {
        ListReferences(ListSQL(QStringLiteral(" Order By tblReferences.") + ssCmbSearch->Columns(ColIndex).DataField()));
    });
}

void frmSelect_Reference::ssCmbSearch_DblClick()
{
    forms::Guard(QStringLiteral("ssCmbSearch_DblClick"), [this] {
        const int32_t key = vb::CLng(dcReference->Recordset().Fields(QStringLiteral("ReferenceID")).Value());
        auto& editor = forms::Default<frmDE_Reference>();
        editor.Filter(key, Mode, QString(), QString());
        editor.Show(forms::vbModal);
    });
}

void frmSelect_Reference::TB_MDI_ButtonClick(int Position)
{
    forms::Guard(QStringLiteral(" frmSelect_Reference.TB_MDI_ButtonClick"), [&] {
        switch (Position) {
        case PosNew: NewReference(); break;
        case PosSelect: SelectIntoCaller(); break;
        case PosClose: Unload(); break;
        case PosHelp: ShowHelpTopic(HelpContextID); break;
        default: break;
        }
    });
}

// The new row exists before the editor shows it.
void frmSelect_Reference::NewReference()
{
    const int32_t key = Utilities::AddNewRecord(QStringLiteral("tblReferences"), QStringLiteral("ReferenceID"),
                                                QString(), 0, 0);
    auto& editor = forms::Default<frmDE_Reference>();
    editor.Filter(key, QStringLiteral("DE"), QString(), QString());
    editor.Show(forms::vbModal);
}

// Writes the current row's source into the caller's row (only its ReferenceID), then closes.
// A caller row that does not exist raises "no current record" and nothing is written.
void frmSelect_Reference::SelectIntoCaller()
{
    const vb::Variant chosen = dcReference->Recordset().Fields(QStringLiteral("ReferenceID")).Value();
    gSQL = QStringLiteral("Select * From ") + Table + QStringLiteral(" WHERE ") + Table + QStringLiteral(".") + KeyField
           + QStringLiteral(" = ") + QString::number(RecordID);
    auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Dynaset);
    rs->Edit();
    rs->Fields(QStringLiteral("ReferenceID")).setValue(chosen);
    rs->Update();
    rs->Close();
    Unload();
}
