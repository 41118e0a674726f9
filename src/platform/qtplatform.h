#pragma once

#include "platform/platform.h"

#include <QTimer>

#include <vector>

// The desktop's own services through Qt. Machine-wide settings come from the registry
// on Windows (read-only) and elsewhere from a system-wide INI file: one section per key
// path, named as in the registry, one entry per value name, names matched without
// regard to case. An entry "dword:" followed by one to eight hex digits is a 32-bit
// number, one beginning "hex:" or "hex(" a value of another type, anything else a text
// (by QSettings' rules: quote a text holding commas, double its backslashes):
//     [SOFTWARE\Microsoft\Shared Tools\MSINFO]
//     PATH=/usr/bin/sysinfo-tool
class QtPlatform final : public Platform {
public:
    explicit QtPlatform(QString machineSettingsFile = defaultMachineSettingsFile());

    [[nodiscard]] bool startDetached(const QString& program, const QStringList& arguments, WindowStyle style) override;
    [[nodiscard]] bool startPlayer(const QString& program, const QStringList& arguments) override;
    void openAddress(const QString& address) override;
    void beep() override;
    [[nodiscard]] std::optional<Setting> readMachineSetting(const QString& keyPath, const QString& valueName) override;
    [[nodiscard]] bool isPlainFile(const QString& path) override;

    [[nodiscard]] static QString defaultMachineSettingsFile();

private:
    // Collects the programs started here that have ended, so that none is left behind
    // as a zombie; polled while any is running, without a thread of its own.
    void reapEnded();

    QString m_machineSettingsFile;
    std::vector<qint64> m_running;  // started here and not collected yet
    qint64 m_player = 0;            // the last player started, while it is not collected
    QTimer m_reaper;
};
