// A data combo whose row source is read again: with the same rows it keeps its list and ends
// as a combo filled anew would (the same items, choice, text and next row for Down); rows that
// changed are listed.
#include "DataFixture.h"

#include "platform/forms/DataCombo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

using datactltest::DataFixture;
using forms::DataCombo;
using forms::DataControl;

namespace {

class ComboRefill : public DataFixture {
protected:
    ComboRefill()
    {
        dcTaxon = control(QStringLiteral("Select TaxonID, Description from tstTaxon Order By Description"),
                          QStringLiteral("dcTaxon"));
        for (DataCombo* combo : {&kept, &filled}) {
            combo->setRowSource(dcTaxon.get());
            combo->setListField(QStringLiteral("Description"));
            combo->setBoundColumn(QStringLiteral("TaxonID"));
            combo->show();
        }
    }

    static QStringList Items(const DataCombo& combo)
    {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }

    // What the user sees and what Down does next, in one line.
    static QString State(DataCombo& combo)
    {
        QString state = Items(combo).join(QLatin1Char('|')) + QStringLiteral(" index ") + QString::number(combo.currentIndex())
                        + QStringLiteral(" text '") + combo.Text() + QStringLiteral("' bound '") + combo.BoundText()
                        + QStringLiteral("'");
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(&combo, &down);
        return state + QStringLiteral(" then Down: '") + combo.Text() + QStringLiteral("'");
    }

    std::unique_ptr<DataControl> dcTaxon;
    DataCombo kept;     // its list shows the rows when the source is read again
    DataCombo filled;   // emptied before: filled anew
};

// Each way the text came: chosen from the list, typed in another case, typed naming no row,
// emptied. The combo that kept its list ends exactly as the one filled anew.
TEST_F(ComboRefill, ReadAgainWithTheSameRowsTheComboEndsAsOneFilledAnew)
{
    struct Case {
        const char* name;
        std::function<void(DataCombo&)> before;
    };
    const Case cases[] = {
        {"chosen", [](DataCombo& c) { c.setBoundText(QStringLiteral("2")); }},
        {"first row", [](DataCombo& c) { c.setBoundText(QStringLiteral("1")); }},
        {"typed in another case", [this](DataCombo& c) { ui.typeInto(&c, QStringLiteral("reptiles")); }},
        {"typed, no row", [this](DataCombo& c) { ui.typeInto(&c, QStringLiteral("Fish")); }},
        {"emptied", [](DataCombo& c) { c.setText(QString()); }},
    };
    for (const Case& c : cases) {
        c.before(kept);
        c.before(filled);
        const QString text = filled.Text();
        filled.clear();
        filled.setEditText(text);
        QSignalSpy changes(&kept, &DataCombo::Change);
        dcTaxon->Refresh();
        EXPECT_EQ(Items(kept), QStringList({"Birds", "Mammals", "Reptiles"})) << c.name;
        EXPECT_EQ(changes.count(), 0) << c.name;
        EXPECT_EQ(State(kept), State(filled)) << c.name;
    }
}

// Rows added, renamed or gone since the list was filled are listed; the text stays.
TEST_F(ComboRefill, RowsChangedSinceTheLastReadAreListed)
{
    kept.setBoundText(QStringLiteral("2"));
    struct Case {
        const char* sql;
        QStringList items;
    };
    const Case cases[] = {
        {"INSERT INTO tstTaxon (Description) VALUES ('Amphibians')", {"Amphibians", "Birds", "Mammals", "Reptiles"}},
        {"UPDATE tstTaxon SET Description = 'Fish' WHERE Description = 'Amphibians'", {"Birds", "Fish", "Mammals", "Reptiles"}},
        {"DELETE FROM tstTaxon WHERE Description = 'Reptiles'", {"Birds", "Fish", "Mammals"}},
    };
    for (const Case& c : cases) {
        db.exec(QString::fromLatin1(c.sql));
        dcTaxon->Refresh();
        EXPECT_EQ(Items(kept), c.items) << c.sql;
        EXPECT_EQ(kept.Text(), QStringLiteral("Mammals")) << c.sql;
        EXPECT_EQ(kept.itemText(kept.currentIndex()), QStringLiteral("Mammals")) << c.sql;
        EXPECT_EQ(kept.BoundText(), QStringLiteral("2")) << c.sql;
    }
    // A list changed by other code than the fill is filled again.
    kept.removeItem(0);
    dcTaxon->Refresh();
    EXPECT_EQ(Items(kept), QStringList({"Birds", "Fish", "Mammals"}));
}

} // namespace
