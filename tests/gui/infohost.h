#pragma once

#include "app/mainwindow.h"
#include "app/screencatalog.h"
#include "app/welcomescreen.h"
#include "data/module1.h"
#include "fakes/fakeplatform.h"
#include "fakes/fakeprompts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

// The main window with the real screen catalogue over fakes, the welcome screen open.
// Stand-in screens take the place of screens another library provides: each has a
// number, an answer box and a score, and a menu whose "Help" opens its help screen.
struct InfoHost {
    QTemporaryDir dir;
    Module1 module{QDir(dir.path())};
    FakePlatform platform;
    FakePrompts prompts;
    MainWindow window;

    InfoHost()
    {
        window.registerScreen(QStringLiteral("frmWelcome"), [] {
            return ChildScreen{new WelcomeScreen, ChildScreen::Frame::NoControls, true, {}};
        });
        registerScreens(window, module, platform, prompts);
        window.show();
        window.activateWindow();
        window.openOrActivate(QStringLiteral("frmWelcome"));
    }

    void registerStandIn(const QString& name, const QString& helpScreen)
    {
        window.registerScreen(name, [this, helpScreen] {
            auto* screen = new QWidget;
            auto* number = new QLabel(screen);
            number->setObjectName(QStringLiteral("Label1"));
            auto* answer = new QLineEdit(screen);
            answer->setObjectName(QStringLiteral("txtAnswer"));
            answer->move(0, 40);
            auto* score = new QLabel(screen);
            score->setObjectName(QStringLiteral("Label9"));
            score->move(0, 80);
            auto* help = new QAction(QStringLiteral("Help"), screen);
            help->setObjectName(QStringLiteral("mnuHelp"));
            QObject::connect(help, &QAction::triggered, screen, [this, helpScreen] { window.openOrActivate(helpScreen); });
            screen->addAction(help);
            screen->resize(300, 200);
            return ChildScreen{screen, ChildScreen::Frame::NoControls, false, {}};
        });
    }

    [[nodiscard]] QAction* action(QWidget* owner, const QString& name) const
    {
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
