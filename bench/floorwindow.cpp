// The floor of the whole-process start-up benchmark (startprocess.cpp): a bare Qt MDI
// window with the main menu's ten commands and one maximised child, shown at full size
// as Tallybird shows its main window. No files, no translations, no icon, no screens.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    window.setCentralWidget(area);
    for (const char* caption : {"Help", "SetUp", "Learn Name and Number", "Learn Name", "Learn Number", "Test Name",
                                "Test Number", "Progress", "About", "Exit"})
        window.menuBar()->addAction(QString::fromLatin1(caption));
    QMdiSubWindow* child = area->addSubWindow(new QWidget);
    child->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    child->setWindowTitle(QStringLiteral("Welcome"));
    child->showMaximized();
    window.setWindowTitle(QStringLiteral("Floor - [Welcome]"));
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
