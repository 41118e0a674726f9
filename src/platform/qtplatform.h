#pragma once

#include "platform/platform.h"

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
    void openAddress(const QString& address) override;
    void beep() override;
    [[nodiscard]] std::optional<Setting> readMachineSetting(const QString& keyPath, const QString& valueName) override;
    [[nodiscard]] bool isPlainFile(const QString& path) override;

    [[nodiscard]] static QString defaultMachineSettingsFile();

private:
    QString m_machineSettingsFile;
};
