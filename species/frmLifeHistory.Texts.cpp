// The narrative-text topics of the life-history browser and their reference lists.
#include "species/frmLifeHistory.h"

#include "app/Globals.h"
#include "platform/dao/Database.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"

#include <QRadioButton>
#include <QStringList>
#include <cmath>

using LifeHistory::Option;
using LifeHistory::OptionGroup;
using LifeHistory::TextTopicDesign;

namespace {

// Indexed by TextTopicIndex, so the order of entries must match that enum. Within an entry,
// criteria are indexed by the option's value: option 1 of optDietIntakeRate picks 'metabolism'. An
// entry with fixedCriterion has no option group, and TextSQL uses that one type instead.
const TextTopicDesign kTopics[] = {
    {.data = "dcMainGeneral",
     .boxes = "txtGeneralOrder",
     .options = {{"optGeneral", nullptr,
                  {{0, "Order/Family Info"}, {1, "Selected Species/General Info"}, {2, "Similar Species Info"}}, 0}},
     .criteria = {" AND LifeText_Type = 'order/family'", " AND LifeText_Type = 'general'",
                  " AND LifeText_Type = 'simspecies'"}},
    {.data = "dcDietIntakeRate",
     .boxes = "txtDIFoodHabitsGeneral",
     .options = {{"optDietIntakeRate", nullptr, {{0, "Food Habits (General)"}, {1, "Metabolism (General)"}}, 0}},
     .criteria = {" AND LifeText_Type = 'food habit'", " AND LifeText_Type = 'metabolism'"}},
    {.data = "dcPopulationHabitat",
     .boxes = "txtPopulationHabitat",
     .options = {{"optPopulationHabitat", nullptr,
                  {{0, "Pop Dynamics"}, {1, "Pop Density"}, {2, "Habitat"}, {3, "Home Range and Territory"}}, 0}},
     .criteria = {" AND LifeText_Type = 'popdyn'", " AND LifeText_Type = 'popdens'", " AND LifeText_Type = 'habitat'",
                  " AND LifeText_Type = 'home range'"}},
    {.data = "dcSeasonalActivity",
     .boxes = "txtSeasonActivityGeneral",
     .options = {{"optSeasonActivityGeneral", nullptr,
                  {{0, "Molt"}, {1, "Migration"}, {2, "Breed/Social"}, {3, "Temp Reg/Development"}}, 0}},
     .criteria = {" AND LifeText_Type = 'molt'", " AND LifeText_Type = 'migration'",
                  " AND LifeText_Type = 'breed/social'",
                  " AND LifeText_Type  IN ('tempreg/daily activities', 'tempreg/molt')"}},
    {.data = "dcBodySizeGeneral",
     .boxes = "txtBodySize",
     .options = {},
     .criteria = {},
     .fixedCriterion = " AND LifeText_Type = 'body size'"},
};

// The reference keys of a text row: columns prefix1 .. prefixN.
std::vector<vb::Variant> ReferenceKeys(const forms::DataRecordset& row, const QString& prefix, int count)
{
    std::vector<vb::Variant> keys;
    // Columns are numbered from 1: a count of 7 with prefix "GenRef" reads GenRef1 .. GenRef7.
    for (int i = 1; i <= count; ++i)
        keys.push_back(row[prefix + QString::number(i)]);
    return keys;
}

// Ends a part of a reference with one full stop and a blank: ". " unless the text already ends
// with it, and only the blank after a part that ends with its own full stop (an author's
// initial, "Brenner, K. L."), so that no reference reads "L.. 1991".
void Separate(QString& text)
{
    // An empty field after an already separated part leaves the text ending in ". ", so nothing is
    // added and no double stop appears.
    if (text.endsWith(QLatin1String(". ")))
        return;
    // Trace: author "Smith" becomes "Smith. ", while "Brenner, K. L." gets only the blank and
    // becomes "Brenner, K. L. ".
    text += text.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ");
}

} // namespace

QWidget* frmLifeHistory::buildTextPage(QWidget* page, int Topic)
{
    // Hands the topic's fixed design and its runtime slot in topics_ to the shared builder, with
    // two callbacks bound to this topic: one re-queries its rows and the other fills its boxes
    // from the current row.
    LifeHistory::BuildTextTopic(page, kTopics[Topic], topics_[static_cast<size_t>(Topic)], page,
                                [this, Topic] { LoadText(Topic); }, [this, Topic] { ShowText(Topic); });
    return page;
}

QString frmLifeHistory::TextSQL(int Topic, int32_t SpeciesID) const
{
    const TextTopicDesign& design = kTopics[Topic];
    QString sql = QStringLiteral("Select * FROM tblLIFEHISTORYTEXT WHERE SpeciesID = ") + QString::number(SpeciesID);
    // Example: topic TextDietIntake, species 42 and option 1 selected give "Select * FROM
    // tblLIFEHISTORYTEXT WHERE SpeciesID = 42 AND LifeText_Type = 'metabolism' ORDER BY
    // LifeHistoryTextID".
    if (design.fixedCriterion) {
        sql += QString::fromLatin1(design.fixedCriterion);
    } else {
        // Every topic without a fixed criterion carries exactly one option group, so front() is
        // its choice. With none selected (-1), no type filter is added and every text of the
        // species is listed.
        const int chosen = LifeHistory::ChosenOptions(topics_[static_cast<size_t>(Topic)].options).front();
        if (chosen >= 0)
            sql += QString::fromLatin1(design.criteria[static_cast<size_t>(chosen)]);
    }
    return sql + QStringLiteral(" ORDER BY LifeHistoryTextID");
}

void frmLifeHistory::LoadText(int Topic)
{
    LifeHistory::Trap([this, Topic] {
        forms::DataControl* data = topics_[static_cast<size_t>(Topic)].data;
        // With no current species the key is 0, so the statement asks for SpeciesID = 0.
        data->setRecordSource(TextSQL(Topic, CurrentSpeciesID()));
        data->Refresh();
    });
}

// A reference list that cannot be made (a key that is not a number) is reported and left empty;
// the text and the other list are still shown.
void frmLifeHistory::ShowText(int Topic)
{
    LifeHistory::Trap([this, Topic] {
        auto& topic = topics_[static_cast<size_t>(Topic)];
        // All three boxes are emptied first, so a topic with no matching row shows blank boxes
        // rather than the previous species' text.
        for (const auto& [index, box] : topic.boxes)
            box->clear();
        const forms::DataRecordset row = topic.data->Recordset();
        if (row.isSet() && !row.BOF() && !row.EOF_()) {
            topic.boxes(BoxText)->setPlainText(row[QStringLiteral("LIFEHIST_TEXT")].text());
            LifeHistory::Trap([&] {
                // Ref1 .. Ref15 fill the species references box here; GenRef1 .. GenRef7 below
                // fill the general references box.
                topic.boxes(BoxReferences)->setPlainText(BuildReferenceList(ReferenceCriterion(ReferenceKeys(row, QStringLiteral("Ref"), 15))));
            });
            LifeHistory::Trap([&] {
                topic.boxes(BoxGeneralReferences)
                    ->setPlainText(BuildReferenceList(ReferenceCriterion(ReferenceKeys(row, QStringLiteral("GenRef"), 7))));
            });
        }
        // AbsolutePosition is zero-based, so the first of three rows reads "1 of 3". An empty or
        // unpositioned result reads "0 of 0".
        const bool rows = row.isSet() && row.RecordCount() > 0 && !row.BOF() && !row.EOF_();
        topic.data->setCaption(rows ? QString::number(row.AbsolutePosition() + 1) + QStringLiteral(" of ")
                                          + QString::number(row.RecordCount())
                                    : QStringLiteral("0 of 0"));
    });
}

// Only whole numbers are taken as keys: any other value ends the list before a statement is run.
QString frmLifeHistory::ReferenceCriterion(const std::vector<vb::Variant>& keys)
{
    QStringList list;
    for (const vb::Variant& key : keys) {
        // Blank values are skipped, so Ref1 = 12, Ref2 empty and Ref3 = 7 give " IN ( 12, 7 ) ".
        const QString text = key.text().trimmed();
        if (text.isEmpty())
            continue;
        bool whole = false;
        const double value = text.toDouble(&whole);
        // Text that does not parse, has a fraction such as 3.5, or lies beyond the 32-bit range
        // raises error 13. "7.0" passes and is written as 7.
        if (!whole || std::floor(value) != value || std::abs(value) > 2147483647.0)
            vb::Raise(13);
        list << QString::number(static_cast<long long>(value));
    }
    // No usable key gives an empty criterion, which BuildReferenceList turns into an empty list
    // without running a statement.
    if (list.isEmpty())
        return {};
    return QStringLiteral(" IN ( ") + list.join(QStringLiteral(", ")) + QStringLiteral(" ) ");
}

QString frmLifeHistory::BuildReferenceList(const QString& Criterion)
{
    if (Criterion.isEmpty())
        return {};
    // The criterion ends with a blank, so the statement reads "... ReferenceID  IN ( 12, 7 ) order
    // by fldRef_Author".
    auto rs = gDB->OpenRecordset(QStringLiteral("Select * from tblReferences where ReferenceID ") + Criterion
                                     + QStringLiteral("order by fldRef_Author"),
                                 dao::RecordsetType::Snapshot);
    QString list;
    // n advances together with MoveNext, so the numbers follow the author order of the rows.
    for (int n = 1; !rs->EOF_(); ++n, rs->MoveNext()) {
        list += QString::number(n) + QStringLiteral(".  ") + rs->Fields(QStringLiteral("fldRef_Author")).Value().text();
        // Separate runs after author, year and title but not after the source, which ends the line
        // with CRLF instead.
        Separate(list);
        list += rs->Fields(QStringLiteral("fldRef_Year")).Value().text();
        Separate(list);
        list += rs->Fields(QStringLiteral("fldRef_Title")).Value().text();
        Separate(list);
        list += rs->Fields(QStringLiteral("fldRef_Source")).Value().text() + QStringLiteral("\r\n");
    }
    return list;
}
