#pragma once

#include "app/agreescreen.h"
#include "app/language.h"
#include "infohost.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>

#include <memory>

// Every screen a person meets, in the learner's language: the main window with the
// welcome screen, the set-up screen, the five drill screens after one answered
// question (so feedback, score and answer boxes show), the Progress screen with those
// answers, the seven help screens and About, and the licence screen. The translation is in force while this lives.
struct EveryScreen {
    // The screens by object name, in the order they are opened.
    static QStringList names()
    {
        return {QStringLiteral("frmWelcome"),    QStringLiteral("frmSetUp"),       QStringLiteral("frmLearn"),
                QStringLiteral("frmLearnName"),  QStringLiteral("frmLearnNumber"), QStringLiteral("frmTestName"),
                QStringLiteral("frmTestNumber"), QStringLiteral("frmhelp"),        QStringLiteral("frmHelp2"),
                QStringLiteral("frmHelp3"),      QStringLiteral("frmHelp4"),       QStringLiteral("frmHelp5"),
                QStringLiteral("frmHelp6"),      QStringLiteral("frmProgress"),    QStringLiteral("frmHelp7"),
                QStringLiteral("frmAbout")};
    }

    // `language` as the translation files name it; empty: English.
    explicit EveryScreen(const QString& language)
    {
        if (!language.isEmpty())
            translated = installTranslations(language, &translations);
        host = std::make_unique<InfoHost>();
        for (const QString& name : names()) {
            QWidget* screen = name.startsWith(QLatin1String("frmLearn")) || name.startsWith(QLatin1String("frmTest"))
                                  ? host->openDrillWithAnswer(name)
                                  : host->window.openOrActivate(name);
            screens.append(screen);
        }
        // About closed the welcome screen; it is met again when About's OK brings it back.
        screens.first() = host->window.openOrActivate(QStringLiteral("frmWelcome"));
        agree = std::make_unique<AgreeScreen>(QStringLiteral("Licence text."));
        agree->show();
    }
    ~EveryScreen()
    {
        agree.reset();
        host.reset();
    }

    // Every screen with its name; the licence screen last, as "frmAgree".
    [[nodiscard]] QList<std::pair<QString, QWidget*>> all() const
    {
        QList<std::pair<QString, QWidget*>> list;
        const QStringList screenNames = names();
        for (qsizetype i = 0; i < screenNames.size(); ++i)
            list.append({screenNames[i], screens[i]});
        list.append({QStringLiteral("frmAgree"), agree.get()});
        return list;
    }

    QObject translations;  // owns the translators
    bool translated = false;
    std::unique_ptr<InfoHost> host;
    QList<QWidget*> screens;
    std::unique_ptr<AgreeScreen> agree;
};

// One text a person reads or hears from a screen reader: where it is
// ("frmTestName/cmdCheck text") and what it says.
struct ShownText {
    QString where;
    QString text;
};

// The texts of a screen: its caption, its menu, and each control's text, title,
// accessible name and description. `visibleOnly`: only controls showing now.
inline QList<ShownText> shownTexts(const QString& screenName, QWidget* screen, bool visibleOnly = false)
{
    QList<ShownText> texts;
    const auto add = [&](const QString& what, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts.append({screenName + QLatin1Char('/') + what, text});
    };
    add(QStringLiteral("caption"), screen->windowTitle());
    for (const QAction* action : screen->actions())
        add(action->objectName() + QStringLiteral(" menu"), action->text());
    const QList<QWidget*> controls = screen->findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        // Qt's own parts of a control (a scroll bar's container) carry names of their own.
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")) ||
            (visibleOnly && !control->isVisibleTo(screen)))
            continue;
        const QString name = control->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(control))
            add(name + QStringLiteral(" text"), label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            add(name + QStringLiteral(" text"), button->text());
        if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            add(name + QStringLiteral(" title"), frame->title());
        add(name + QStringLiteral(" accessible name"), control->accessibleName());
        add(name + QStringLiteral(" accessible description"), control->accessibleDescription());
    }
    return texts;
}
