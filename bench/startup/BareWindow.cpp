// The start-up bench's yardstick, an executable that links Qt alone: a QMainWindow of the size
// given on the command line with a menu bar of the program's five titles over an empty central
// widget ("central"), or with "--empty" a 1024 x 720 window without a menu bar that draws no text.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* central = new QWidget(&window);
    central->setObjectName(QStringLiteral("central"));
    window.setCentralWidget(central);
    if (argc == 2 && std::strcmp(argv[1], "--empty") == 0) {
        window.resize(1024, 720);
    } else {
        // The program's titles, so that the bar draws as much text as the program's.
        for (const char* title : {"&File", "Project", "&Data Entry", "Life History", "&Help"})
            window.menuBar()->addMenu(QString::fromLatin1(title));
        window.resize(argc == 3 ? std::atoi(argv[1]) : 792, argc == 3 ? std::atoi(argv[2]) : 760);
    }
    window.show();
    return QApplication::exec();
}
