#include "app/mainwindow.h"

#include "ui/appinfo.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace {
struct MenuCommand {
    const char* objectName;
    const char* caption;  // English; shown translated
    const char* screen;   // nullptr: Exit
};
constexpr MenuCommand kMainMenu[] = {
    {"mnuHelp", QT_TRANSLATE_NOOP("MainWindow", "Help"), ScreenName::frmhelp},
    {"mnuSetUp", QT_TRANSLATE_NOOP("MainWindow", "SetUp"), ScreenName::frmSetUp},
    {"mnuLearn", QT_TRANSLATE_NOOP("MainWindow", "Learn Name and Number"), ScreenName::frmLearn},
    {"mnuLearnName", QT_TRANSLATE_NOOP("MainWindow", "Learn Name"), ScreenName::frmLearnName},
    {"mnuLearnNumber", QT_TRANSLATE_NOOP("MainWindow", "Learn Number"), ScreenName::frmLearnNumber},
    {"mnuTestName", QT_TRANSLATE_NOOP("MainWindow", "Test Name"), ScreenName::frmTestName},
    {"mnuTestNumber", QT_TRANSLATE_NOOP("MainWindow", "Test Number"), ScreenName::frmTestNumber},
    {"mnuProgress", QT_TRANSLATE_NOOP("MainWindow", "Progress"), ScreenName::frmProgress},
    {"mnuAbout", QT_TRANSLATE_NOOP("MainWindow", "About"), ScreenName::frmAbout},
    {"mnuExit", QT_TRANSLATE_NOOP("MainWindow", "Exit"), nullptr},
};

Qt::WindowFlags flagsFor(ChildScreen::Frame frame)
{
    switch (frame) {
    case ChildScreen::Frame::Standard:
        return Qt::SubWindow;
    case ChildScreen::Frame::NoControls:
    case ChildScreen::Frame::FixedDialog:
        break;
    }
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIForm"));
    setWindowTitle(m_title);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setBackground(palette().brush(QPalette::Dark));
    // Without this, activating one child restores a maximised sibling.
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A closed child hands over to the one that was active before it, not to the oldest.
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdi);
    createActions();
    showMenuOf(nullptr);
    m_activation = connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        showMenuOf(window);
        showTitle();
    });
}

MainWindow::~MainWindow()
{
    // Children closing during destruction would otherwise call back into a half-destroyed window.
    disconnect(m_activation);
    for (QMdiSubWindow* window : m_mdi->subWindowList())
        window->disconnect(this);
}

void MainWindow::changeEvent(QEvent* event)
{
    // A maximised child with the standard frame sets the title itself, and restores it
    // on its own terms; the title is always the one showTitle() works out.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != m_title)
        setWindowTitle(m_title);
    QMainWindow::changeEvent(event);
}

void MainWindow::showTitle()
{
    // While a modal box is up no child is active; the title keeps naming the child that was.
    const QMdiSubWindow* child = m_mdi->currentSubWindow();
    m_title = child && child->isMaximized() && !child->windowTitle().isEmpty()
                  ? kAppTitle + QStringLiteral(" - [") + child->windowTitle() + QLatin1Char(']')
                  : kAppTitle;
    if (windowTitle() != m_title)
        setWindowTitle(m_title);
}

void MainWindow::createActions()
{
    for (const MenuCommand& command : kMainMenu) {
        auto* action = new QAction(tr(command.caption), this);
        action->setObjectName(QString::fromLatin1(command.objectName));
        if (command.screen) {
            const QString screen = QString::fromLatin1(command.screen);
            connect(action, &QAction::triggered, this, [this, screen] { openOrActivate(screen); });
        } else {
            connect(action, &QAction::triggered, qApp, [] { QCoreApplication::exit(0); });
        }
        m_mainActions.append(action);
    }

    // F10 opens the menu bar for the keyboard, as the Alt key alone does: the same key
    // events that Alt pressed and released give the menu bar, so both behave alike.
    auto* openMenuBar = new QAction(this);
    openMenuBar->setObjectName(QStringLiteral("mnuKeyboard"));
    openMenuBar->setShortcut(Qt::Key_F10);
    openMenuBar->setShortcutContext(Qt::WindowShortcut);
    addAction(openMenuBar);
    connect(openMenuBar, &QAction::triggered, this, [this] {
        QKeyEvent altPressed(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &altPressed);
        QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &altReleased);
    });
}

void MainWindow::showMenuOf(QMdiSubWindow* window)
{
    // While a modal box is up no child is active; keep the menu of the child that was.
    if (!window)
        window = m_mdi->currentSubWindow();
    const QList<QAction*> childActions = window && window->widget() ? window->widget()->actions() : QList<QAction*>{};
    const QList<QAction*>& wanted = childActions.isEmpty() ? m_mainActions : childActions;
    if (menuBar()->actions() == wanted)
        return;
    menuBar()->clear();
    menuBar()->addActions(wanted);
}

void MainWindow::registerScreen(const QString& name, ScreenFactory factory)
{
    m_factories.insert(name, std::move(factory));
}

QMdiSubWindow* MainWindow::subWindowOf(const QString& name) const
{
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    for (QMdiSubWindow* window : windows) {
        if (window->widget() && window->widget()->objectName() == name)
            return window;
    }
    return nullptr;
}

QWidget* MainWindow::findScreen(const QString& name) const
{
    QMdiSubWindow* window = subWindowOf(name);
    return window ? window->widget() : nullptr;
}

QWidget* MainWindow::openOrActivate(const QString& name)
{
    if (QMdiSubWindow* open = subWindowOf(name)) {
        m_mdi->setActiveSubWindow(open);
        return open->widget();
    }
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd()) {
        // A command wired to a name nobody registered is a fault of the program, not of the user.
        qWarning("Tallybird: no screen is registered under the name \"%s\"", qUtf8Printable(name));
        return nullptr;
    }

    ChildScreen child = (*factory)();
    if (!child.widget)
        return nullptr;
    child.widget->setObjectName(name);
    child.widget->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* window = m_mdi->addSubWindow(child.widget, flagsFor(child.frame));
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (child.frame != ChildScreen::Frame::Standard)
        window->setSystemMenu(nullptr);  // else a right-click on the caption still offers Move and Size
    window->setWindowTitle(child.widget->windowTitle());
    // The title names the active child while it is maximised: follow its caption and its state.
    connect(child.widget, &QWidget::windowTitleChanged, window, &QWidget::setWindowTitle);
    connect(window, &QWidget::windowTitleChanged, this, &MainWindow::showTitle);
    connect(window, &QMdiSubWindow::windowStateChanged, this, &MainWindow::showTitle);
    if (child.frame == ChildScreen::Frame::FixedDialog) {
        // A given outer size holds the frame as well; else the widget's own size is its client area.
        if (child.normalGeometry.isEmpty())
            child.widget->setFixedSize(child.widget->size());
        else
            window->setFixedSize(child.normalGeometry.size());
        window->setOption(QMdiSubWindow::RubberBandResize, false);
    }
    window->adjustSize();
    if (child.fitsArea)
        window->resize(window->size().boundedTo(m_mdi->viewport()->size()));
    if (!child.normalGeometry.isEmpty())
        window->setGeometry(child.normalGeometry);
    else
        window->move(0, 0);
    if (child.maximised)
        window->showMaximized();
    else
        window->show();
    m_mdi->setActiveSubWindow(window);
    return child.widget;
}

void MainWindow::closeScreen(const QString& name)
{
    if (QMdiSubWindow* window = subWindowOf(name))
        window->close();
}
