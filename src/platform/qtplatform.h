#pragma once

#include "platform/platform.h"

// The desktop's own services through Qt. Machine-wide settings come from a
// system-wide INI file (one group per key path, one entry per value name).
class QtPlatform final : public Platform {
public:
    explicit QtPlatform(QString machineSettingsFile = defaultMachineSettingsFile());

    [[nodiscard]] bool startDetached(const QString& program, const QStringList& arguments,
                                     WindowStyle style) override;
    void openAddress(const QString& address) override;
    void beep() override;
    [[nodiscard]] std::optional<Setting> readMachineSetting(const QString& keyPath,
                                                            const QString& valueName) override;
    [[nodiscard]] bool isPlainFile(const QString& path) override;

    [[nodiscard]] static QString defaultMachineSettingsFile();

private:
    QString m_machineSettingsFile;
};
