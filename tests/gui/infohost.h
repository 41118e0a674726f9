/*
 * Builds a main window over a temporary program folder, with fake platform and prompts, the real
 * screen catalogue and the welcome screen open, and adds helpers that let tests drive screens and
 * inspect menus and sub-windows. Members are built in declaration order, so the folder exists
 * before the module uses its path. The window is declared last and so is destroyed first, before
 * the module and the fakes that its screens were given.
 */
#pragma once

#include "app/mainwindow.h"
#include "app/screencatalog.h"
#include "app/welcomescreen.h"
#include "data/module1.h"
#include "data/tables.h"
#include "fakes/fakeplatform.h"
#include "fakes/fakeprompts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The main window with the real screen catalogue over fakes, the welcome screen open.
struct InfoHost {
    QTemporaryDir dir;
    Module1 module{QDir(dir.path())};
    FakePlatform platform;
    FakePrompts prompts;
    MainWindow window;

    InfoHost()
    {
        module.names = builtinNameTable();
        // A settings file is written before any screen opens; if it cannot be opened, nothing is
        // written and the screens see no settings file.
        QFile settings(dir.filePath(QStringLiteral("version.dat")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("c:\\program files\\windows media player\\wmplayer.exe \r\n 2 \r\n");
        // The welcome screen is registered here, beside what registerScreens adds.
        window.registerScreen(QStringLiteral("frmWelcome"), [] {
            return ChildScreen{new WelcomeScreen, ChildScreen::Frame::NoControls, true, {}};
        });
        registerScreens(window, module, platform, prompts);
        window.show();
        window.activateWindow();
        window.openOrActivate(QStringLiteral("frmWelcome"));
    }

    // Opens a drill screen and works one question on it: Next Number, an answer, Check Answer.
    QWidget* openDrillWithAnswer(const QString& name)
    {
        QWidget* screen = window.openOrActivate(name);
        if (!screen)
            return nullptr;
        // The answer is typed into txtName and checked only when Check is visible, so screens that
        // hide Check still come back with an answer typed.
        QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
        auto* answer = screen->findChild<QLineEdit*>(QStringLiteral("txtName"));
        QTest::keyClicks(answer, QStringLiteral("one"));
        auto* check = screen->findChild<QPushButton*>(QStringLiteral("cmdCheck"));
        if (check->isVisible())
            QTest::mouseClick(check, Qt::LeftButton);
        return screen;
    }

    [[nodiscard]] QAction* action(QWidget* owner, const QString& name) const
    {
        // A null owner searches the main window's own actions instead of a screen's.
        const QList<QAction*> actions = owner ? owner->actions() : window.mainActions();
        for (QAction* a : actions) {
            if (a->objectName() == name)
                return a;
        }
        return nullptr;
    }
    [[nodiscard]] QStringList menuCaptions() const
    {
        QStringList captions;
        for (QAction* a : window.menuBar()->actions())
            captions.append(a->text());
        return captions;
    }
    [[nodiscard]] int copiesOf(const QString& name) const
    {
        int n = 0;
        // This counts sub-windows whose screen has the given object name, so 0 means the screen is
        // closed and 2 would mean a duplicate.
        for (QMdiSubWindow* sub : window.mdiArea()->subWindowList())
            n += sub->widget() && sub->widget()->objectName() == name ? 1 : 0;
        return n;
    }
    [[nodiscard]] QMdiSubWindow* frameOf(const QString& name) const
    {
        for (QMdiSubWindow* sub : window.mdiArea()->subWindowList()) {
            if (sub->widget() && sub->widget()->objectName() == name)
                return sub;
        }
        return nullptr;
    }
    [[nodiscard]] QWidget* activeScreen() const
    {
        QMdiSubWindow* active = window.mdiArea()->activeSubWindow();
        return active ? active->widget() : nullptr;
    }
};
