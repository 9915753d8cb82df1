// The start-up bench's second yardstick, an executable that links Qt and SQLite alone and shows
// what the program's first window shows, written plainly: the bare window (a menu bar of the
// program's five titles, a status bar) with a window inside its area holding a toolbar of the
// project list's four commands over a table of the first 256 projects in name order, read with
// the raw SQLite API from the database named on the command line, every column converted to text
// as the program keeps it, four shown. The table is "ssGrdMain", as the program's grid, so that
// the probe reports the first paint of its rows.
#include <QApplication>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <cstdlib>
#include <sqlite3.h>
#include <vector>

namespace {

class Rows : public QAbstractTableModel {
public:
    Rows(std::vector<std::vector<QString>> rows, std::vector<int> shown, QStringList headings)
        : rows_(std::move(rows)), shown_(std::move(shown)), headings_(std::move(headings))
    {
    }
    int rowCount(const QModelIndex& = QModelIndex()) const override { return int(rows_.size()); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return int(shown_.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || shown_[size_t(index.column())] < 0)
            return QVariant();
        return rows_[size_t(index.row())][size_t(shown_[size_t(index.column())])];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
            return headings_.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    std::vector<std::vector<QString>> rows_;
    std::vector<int> shown_;
    QStringList headings_;
};

// The first 256 projects in name order, each column as text; `shown` gets the places of the
// columns the table shows (-1 for one the file lacks).
std::vector<std::vector<QString>> ReadProjects(const char* path, const QStringList& fields, std::vector<int>& shown)
{
    std::vector<std::vector<QString>> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT * FROM tblProject ORDER BY Name LIMIT 256", -1, &st, nullptr) == SQLITE_OK) {
        const int n = sqlite3_column_count(st);
        for (const QString& field : fields) {
            int at = -1;
            for (int i = 0; i < n; ++i)
                if (field.compare(QString::fromUtf8(sqlite3_column_name(st, i)), Qt::CaseInsensitive) == 0)
                    at = i;
            shown.push_back(at);
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<QString> row;
            row.reserve(size_t(n));
            for (int i = 0; i < n; ++i)
                row.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                                sqlite3_column_bytes(st, i)));
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "Project", "&Data Entry", "Life History", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.statusBar();
    auto* area = new QMdiArea;
    window.setCentralWidget(area);

    auto* list = new QWidget;
    auto* layout = new QVBoxLayout(list);
    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const struct {
        const char* text;
        QStyle::StandardPixmap picture;
    } commands[] = {{"New", QStyle::SP_FileIcon},
                    {"Select", QStyle::SP_DialogApplyButton},
                    {"Close", QStyle::SP_DialogCloseButton},
                    {"Help", QStyle::SP_DialogHelpButton}};
    for (const auto& c : commands)
        bar->addAction(app.style()->standardIcon(c.picture), QString::fromLatin1(c.text));
    layout->addWidget(bar);

    std::vector<int> shown;
    auto rows = ReadProjects(argc > 1 ? argv[1] : "TOV.mdb", {"Name", "Author", "FileName", "LastSaved"}, shown);
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("ssGrdMain"));
    table->setModel(new Rows(std::move(rows), std::move(shown),
                             {QStringLiteral("Project Name"), QStringLiteral("Author"), QStringLiteral("File"),
                              QStringLiteral("Last Saved")}));
    // Laid out as the program's list: its column widths (3000, 2200, 2200 and 2600 twips), one
    // line a row.
    table->setWordWrap(false);
    const int widths[] = {200, 147, 147, 173};
    for (int c = 0; c < 4; ++c)
        table->setColumnWidth(c, widths[c]);
    layout->addWidget(table);
    QMdiSubWindow* child = area->addSubWindow(list);
    child->setWindowTitle(QStringLiteral("Project List"));
    child->setGeometry(0, 0, 767, 386);

    window.resize(argc == 4 ? std::atoi(argv[2]) : 792, argc == 4 ? std::atoi(argv[3]) : 760);
    window.show();
    return QApplication::exec();
}
