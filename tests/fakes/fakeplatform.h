/*
 * Stands in for Platform by recording each call in a list or counter instead of acting. Both start
 * calls return startSucceeds, so a test can make starts fail. Setting reads are recorded even when
 * nothing is found, and are answered from settings, which setSetting fills. isPlainFile answers
 * from plainFiles.
 */
#pragma once

#include "platform/platform.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// Records starts, addresses, beeps and settings asked for; answers settings and file
// tests from tables.
class FakePlatform final : public Platform {
public:
    struct Start {
        QString program;
        QStringList arguments;
        WindowStyle style;
        bool player = false;  // started by startPlayer: one voice at a time
    };

    bool startDetached(const QString& program, const QStringList& arguments, WindowStyle style) override
    {
        starts.append({program, arguments, style});
        return startSucceeds;
    }
    bool startPlayer(const QString& program, const QStringList& arguments) override
    {
        // Player starts are recorded with a hidden window style and player set.
        starts.append({program, arguments, WindowStyle::Hidden, true});
        return startSucceeds;
    }
    void openAddress(const QString& address) override { addresses.append(address); }
    void beep() override { ++beeps; }
    std::optional<Setting> readMachineSetting(const QString& keyPath, const QString& valueName) override
    {
        settingReads.append(keyPath + QLatin1Char('|') + valueName);
        // Uses the same "key path|value name" join as setSetting, so a value is found only through
        // the same pair.
        const auto it = settings.constFind(keyPath + QLatin1Char('|') + valueName);
        if (it == settings.constEnd())
            return std::nullopt;
        return *it;
    }
    bool isPlainFile(const QString& path) override { return plainFiles.contains(path); }

    void setSetting(const QString& keyPath, const QString& valueName, Setting setting)
    {
        settings.insert(keyPath + QLatin1Char('|') + valueName, std::move(setting));
    }

    QList<Start> starts;
    bool startSucceeds = true;
    QStringList addresses;
    int beeps = 0;
    QHash<QString, Setting> settings;
    QStringList settingReads;  // "key path|value name", in the order asked
    QSet<QString> plainFiles;
};
